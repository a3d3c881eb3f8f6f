#include <cmath>

#include "base/Numeric.h"
#include "engine/Trap.h"
#include "engine/modMsCalcs.h"

namespace modMsCalcs {

// One line of a square holding a, a + d, ..., a + (n^2 - 1)d. The halving is
// done in double precision before the multiplication by n, so a constant that
// fits in 32 bits is never lost to an intermediate overflow.
std::optional<std::int32_t> CalcMagicConstant(Session& s, std::int16_t n, std::int16_t a,
                                              std::int16_t d) {
    std::int32_t constant = 0;
    const bool ok = trapStep(s, [&] {
        const std::int16_t twoA = num::mul16(2, a);
        const double nSquared = std::pow(static_cast<double>(n), 2.0);
        const double t = (nSquared - 1.0) * d + twoA;
        constant = num::round32(t / 2.0 * n);
    });
    if (!ok) return std::nullopt;
    return constant;
}

}  // namespace modMsCalcs
