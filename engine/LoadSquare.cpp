#include "LoadSquare.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "LineSums.h"
#include "Trap.h"
#include "frmMainCalc.h"
#include "modMsCalcs.h"

namespace modMsCalcs {
namespace {

void refuse(Session& s, std::string text) {
    s.st.strMsg = std::move(text);
    s.msgBox.show(s.st.strMsg);
}

}  // namespace

std::string constantText(std::int32_t quotient, std::int32_t remainder, std::int32_t n) {
    if (remainder == 0 || n <= 1) return std::to_string(quotient);
    const std::int64_t total = std::int64_t{quotient} * n + remainder;
    const std::int64_t g = std::gcd(total, std::int64_t{n});
    std::int64_t num = total / g, den = n / g;
    // den's only prime factors 2 and 5: the decimal ends, after as many
    // digits as it takes to scale den up to a power of ten.
    std::int64_t rest = den, scale = 1;
    int digits = 0;
    while (rest % 10 == 0) rest /= 10, scale *= 10, ++digits;
    while (rest % 2 == 0) rest /= 2, scale *= 10, num *= 5, ++digits;
    while (rest % 5 == 0) rest /= 5, scale *= 10, num *= 2, ++digits;
    if (rest != 1) return std::to_string(total / g) + "/" + std::to_string(den);
    // num / scale now equals the quotient, scale a power of ten.
    const bool negative = num < 0;
    const std::int64_t mag = negative ? -num : num;
    std::string frac = std::to_string(mag % scale);
    frac.insert(0, static_cast<std::size_t>(digits) - frac.size(), '0');
    return (negative ? "-" : "") + std::to_string(mag / scale) + "." + frac;
}

void setUserConstant(Session& s, std::int64_t total) {
    State& st = s.st;
    const std::int64_t n = st.intNOrder > 0 ? st.intNOrder : 1;
    st.lngMagConst = static_cast<std::int32_t>(total / n);
    st.constRemainder = static_cast<std::int32_t>(total % n);
    s.win.setCaption(Caption::lblMagConst,
                     constantText(st.lngMagConst, st.constRemainder, st.intNOrder));
}

bool loadSquare(Session& s, std::int32_t n, std::vector<std::int32_t> cells,
                const std::string& method) {
    if (n < 1 || n > kMaxOrder) {
        refuse(s, "A square must have from 1 to " + std::to_string(kMaxOrder) + " rows!");
        return false;
    }
    if (cells.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) {
        refuse(s, "A square of order " + std::to_string(n) + " must hold " +
                      std::to_string(std::int64_t{n} * n) + " numbers!");
        return false;
    }
    const analysis::LineSums sums = analysis::lineSums(cells.data(), n);
    if (const auto line = analysis::firstSumOutOf32(sums)) {
        refuse(s, *line == "total" ? std::string("The total of the square does not fit in 32 bits!")
                                   : "The sum of " + *line + " does not fit in 32 bits!");
        return false;
    }
    State& st = s.st;
    // Allocated before anything is shown, so a square that cannot be had
    // leaves the current one in place.
    SquareArray square;
    square.setCellLimit(st.lngMagicSq.cellLimit());
    if (!trap(s, MsgText::Module, true, [&] { square.redim(n); })) return false;
    std::copy(cells.begin(), cells.end(), square.data());

    st.lngMagicSq = std::move(square);
    st.intNOrder = static_cast<std::int16_t>(n);
    s.win.setText(Field::txtNOrder, std::to_string(n));
    // Before ShowSquare: the grid's columns take their width from this label.
    setUserConstant(s, sums.total);
    s.win.setCaption(Caption::lblMethod, method);
    if (!ShowSquare(s)) return false;
    TestSquare(s);
    frmMainHandlers::resetSelections(s);
    return true;
}

}  // namespace modMsCalcs
