#include "base/Numeric.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/RuntimeError.h"

namespace num {

std::int16_t to16(std::int64_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

std::int32_t to32(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(err::Overflow);
    return static_cast<std::int32_t>(v);
}

// Operands are at most 32 bits wide, so the products and sums below fit in 64.
std::int16_t add16(std::int32_t a, std::int32_t b) {
    return to16(std::int64_t{a} + b);
}
std::int16_t sub16(std::int32_t a, std::int32_t b) {
    return to16(std::int64_t{a} - b);
}
std::int16_t mul16(std::int32_t a, std::int32_t b) {
    return to16(std::int64_t{a} * b);
}

std::int32_t add32(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw RuntimeError(err::Overflow);
    return to32(r);
}
std::int32_t sub32(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw RuntimeError(err::Overflow);
    return to32(r);
}
std::int32_t mul32(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw RuntimeError(err::Overflow);
    return to32(r);
}

namespace {
// std::nearbyint under the default rounding mode rounds halves to even.
double nearestEven(double v) {
    if (!std::isfinite(v)) throw RuntimeError(err::Overflow);
    return std::nearbyint(v);
}
}  // namespace

std::int16_t round16(double v) {
    const double r = nearestEven(v);
    if (r < -32768.0 || r > 32767.0) throw RuntimeError(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t round32(double v) {
    const double r = nearestEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) throw RuntimeError(err::Overflow);
    return static_cast<std::int32_t>(r);
}

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a number outside a double's range: whether it is too large (else it is
// too small). Its first significant digit then stands hundreds of places left
// or right of the units, so the sign of that place decides. `first` is where
// the digits begin, `expAt` where the exponent marker stands (or the end).
bool tooLarge(const std::string& s, std::size_t first, std::size_t expAt) {
    std::int64_t intDigits = 0, leadingZeros = 0;
    bool point = false, significant = false;
    for (std::size_t i = first; i < expAt; ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (significant || s[i] != '0') {
            significant = true;
            if (!point) ++intDigits;
        } else if (point) {
            ++leadingZeros;
        }
    }
    std::int64_t exponent = 0;
    if (expAt < s.size()) {
        std::size_t i = expAt + 1;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-') ++i;
        // Saturates: any exponent this large decides on its own.
        for (; i < s.size() && exponent < 1'000'000; ++i) exponent = exponent * 10 + (s[i] - '0');
        if (negative) exponent = -exponent;
    }
    return (intDigits > 0 ? intDigits : -leadingZeros) + exponent > 0;
}
}  // namespace

std::optional<double> parseNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string s = text.substr(b, e - b);
    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    const std::size_t expAt = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        s[i++] = 'e';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // from_chars refuses a leading '+' and reports out-of-range values; those
    // are numbers all the same, too large or too small for a double.
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    double value = 0;
    const auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range) {
        value = tooLarge(s, start, expAt) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc() || res.ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::int16_t readInt16(const std::string& text) {
    const auto v = parseNumber(text);
    if (!v) throw RuntimeError(err::TypeMismatch);
    return round16(*v);
}

}  // namespace num

std::int16_t CheckNumeric(const std::string& text) {
    return num::parseNumber(text) ? 1 : 0;
}
