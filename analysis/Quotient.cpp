#include "analysis/Quotient.h"

#include <charconv>
#include <numeric>
#include <optional>

namespace analysis {
namespace {

// num / den as a decimal when den has no prime factor but 2 and 5; the
// digits come by long division, so nothing grows beyond num.
std::optional<std::string> endingDecimal(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    std::int64_t rest = den;
    while (rest % 2 == 0) rest /= 2;
    while (rest % 5 == 0) rest /= 5;
    if (rest != 1) return std::nullopt;
    const bool negative = num < 0;
    const std::int64_t mag = negative ? -num : num;
    std::string text = std::string(negative ? "-" : "") + std::to_string(mag / den);
    std::int64_t r = mag % den;
    if (r != 0) text += '.';
    while (r != 0) {
        r *= 10;
        text += static_cast<char>('0' + r / den);
        r %= den;
    }
    return text;
}

}  // namespace

std::string quotientText(std::int64_t num, std::int64_t den) {
    if (auto d = endingDecimal(num, den)) return *d;
    const std::int64_t g = std::gcd(num, den);
    return std::to_string(num / g) + "/" + std::to_string(den / g);
}

std::string quotientJson(std::int64_t num, std::int64_t den) {
    if (auto d = endingDecimal(num, den)) return *d;
    char buf[32];
    const double v = static_cast<double>(num) / static_cast<double>(den);
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace analysis
