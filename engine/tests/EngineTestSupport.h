#pragma once
// Helpers for the engine tests: squares as rows of numbers, written as
// "8 1 6 / 3 5 7 / 4 9 2", and a session primed for calling a procedure
// directly, as the Calculate command would have set it up.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SquareArray.h"
#include "testsupport/RecordingPorts.h"

using Rows = std::vector<std::vector<std::int64_t>>;

inline Rows parseRows(const std::string& text) {
    Rows rows(1);
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "/") {
            rows.emplace_back();
        } else {
            rows.back().push_back(std::stoll(word));
        }
    }
    return rows;
}

inline Rows rowsOf(const SquareArray& a) {
    Rows rows(static_cast<std::size_t>(a.order()));
    for (std::int32_t r = 1; r <= a.order(); ++r)
        for (std::int32_t c = 1; c <= a.order(); ++c) rows[r - 1].push_back(a(r, c));
    return rows;
}

// The constant n(2a + (n^2 - 1)d)/2, exactly.
inline std::int64_t lineSum(std::int64_t n, std::int64_t a, std::int64_t d) {
    return n * (2 * a + (n * n - 1) * d) / 2;
}

inline void prime(Session& s, std::int16_t n, std::int16_t a = 1, std::int16_t d = 1) {
    s.st.intNOrder = n;
    s.st.intStartNum = a;
    s.st.intArithDiff = d;
    s.st.lngMagConst = static_cast<std::int32_t>(lineSum(n, a, d));
}

// Every row, column and both diagonals of the square equal `sum`.
inline bool linesSumTo(const SquareArray& a, std::int64_t sum) {
    const std::int32_t n = a.order();
    std::int64_t d1 = 0, d2 = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int64_t row = 0, col = 0;
        for (std::int32_t j = 1; j <= n; ++j) row += a(i, j), col += a(j, i);
        if (row != sum || col != sum) return false;
        d1 += a(i, i);
        d2 += a(i, n + 1 - i);
    }
    return d1 == sum && d2 == sum;
}

// The square holds first, first + step, ..., each exactly once.
inline bool holdsProgressionOnce(const SquareArray& a, std::int64_t first, std::int64_t step) {
    const std::int64_t count = std::int64_t{a.order()} * a.order();
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t k = (a.data()[i] - first) / step;
        if ((a.data()[i] - first) % step != 0 || k < 0 || k >= count || seen[k]) return false;
        seen[static_cast<std::size_t>(k)] = true;
    }
    return true;
}
