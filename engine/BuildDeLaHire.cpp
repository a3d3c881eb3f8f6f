#include <cstdint>
#include <vector>

#include "base/BusyPointer.h"
#include "base/RuntimeError.h"
#include "engine/OutOfMemory.h"
#include "engine/Trap.h"
#include "engine/modMsCalcs.h"

namespace modMsCalcs {

// The construction is P + n(R - 1): P the primary square (rows of the forms
// A = 1, n-1, ..., 2, n and B = n, 2, ..., n-1, 1, in the order A, B B, A A,
// ..., A) with its columns h and h + 1 exchanged, R that square turned a
// quarter clockwise. R(i, j) = P(n + 1 - j, i), so each cell is computed
// directly from the two exchanged row forms, without building P, R or n(R - 1)
// as arrays of their own. Order 4: 1 14 15 4 / 8 11 10 5 / 12 7 6 9 / 13 2 3 16.
namespace {

// The construction into lngMagicSq, with the busy pointer; false after the report.
bool fillDeLaHire(Session& s, std::int16_t n) {
    BusyPointer busy(s.pointer);
    // The row forms and the pairing need an even order.
    if (n % 2 != 0) {
        reportStepError(s, RuntimeError(err::InvalidCall));
        return false;
    }
    if (!redimForOrder(s, s.st.lngMagicSq, n, n)) return false;
    const std::int32_t h = n / 2;

    // Row forms after the column exchange, subscripts 1..n.
    std::vector<std::int32_t> formA(static_cast<std::size_t>(n) + 1);
    std::vector<std::int32_t> formB(formA.size());
    formA[1] = 1, formA[n] = n;
    formB[1] = n, formB[n] = 1;
    for (std::int32_t j = 2; j < n; ++j) formA[j] = n + 1 - j, formB[j] = j;
    std::swap(formA[h], formA[h + 1]);
    std::swap(formB[h], formB[h + 1]);

    // isA[i]: row i of P has form A. Rows 1 and n do; rows 2k and 2k + 1 have
    // form B for odd k and form A for even k.
    std::vector<std::uint8_t> isA(formA.size(), 1);
    for (std::int32_t i = 2; i < n; ++i) isA[i] = (i / 2) % 2 == 0;
    // rotA[j]: the row of P that column j of R comes from, n + 1 - j, has form A.
    std::vector<std::int32_t> rotA(formA.size());
    for (std::int32_t j = 1; j <= n; ++j) rotA[j] = isA[n + 1 - j];

    std::int32_t* out = s.st.lngMagicSq.data();
    for (std::int32_t i = 1; i <= n; ++i, out += n) {
        const std::int32_t* p = isA[i] ? formA.data() : formB.data();
        // n(R(i, j) - 1) with R(i, j) = P(n + 1 - j, i): one of two values per row.
        const std::int32_t scaledA = n * (formA[i] - 1);
        const std::int32_t scaledB = n * (formB[i] - 1);
        for (std::int32_t j = 1; j <= n; ++j) out[j - 1] = p[j] + (rotA[j] ? scaledA : scaledB);
    }
    return true;
}

}  // namespace

bool BuildDeLaHire(Session& s, std::int16_t n) {
    return fillDeLaHire(s, n) && ShowSquare(s);
}

}  // namespace modMsCalcs
