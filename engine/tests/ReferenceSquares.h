#pragma once
// The constructions exactly as they are described, step by step and with
// arrays of their own, for comparing with the engine's faster ways to the
// same squares.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using Grid = std::vector<std::vector<std::int64_t>>;  // subscripts 1..n

inline Grid newGrid(int n) {
    return Grid(static_cast<std::size_t>(n) + 1, std::vector<std::int64_t>(n + 1, 0));
}

// The up-and-right walk from the middle of the top row, one down after every
// n-th number.
inline Grid referenceLoubere(int n, std::int64_t a, std::int64_t d) {
    Grid sq = newGrid(n);
    const int mid = static_cast<int>(std::nearbyint(n / 2.0 + 0.5));
    std::int64_t value = a - d;
    int row = 2, col = mid - 1, down = 0;
    for (std::int64_t k = 1; k <= std::int64_t{n} * n; ++k) {
        value += d;
        row -= 1;
        col += 1;
        if (down == 1) row += 2, col -= 1;
        down = k % n == 0 ? 1 : 0;
        if (row < 1) row = n;
        if (col > n) col = 1;
        sq[row][col] = value;
    }
    return sq;
}

// Primary square of row forms A and B, middle columns exchanged through a
// scratch array, quarter turn clockwise, then P + n(R - 1).
inline Grid referenceDeLaHire(int n) {
    Grid p = newGrid(n);
    auto formA = [&](int i) {
        p[i][1] = 1;
        for (int j = 2; j <= n - 1; ++j) p[i][j] = n + 1 - j;
        p[i][n] = n;
    };
    auto formB = [&](int i) {
        p[i][1] = n;
        for (int j = 2; j <= n - 1; ++j) p[i][j] = j;
        p[i][n] = 1;
    };
    const int h = n / 2;
    formA(1);
    formA(n);
    for (int k = 1; k <= h - 1; ++k) {
        if (k % 2 == 1) {
            formB(2 * k), formB(2 * k + 1);
        } else {
            formA(2 * k), formA(2 * k + 1);
        }
    }
    Grid tmp = newGrid(n);
    for (int i = 1; i <= n; ++i) tmp[i][h] = p[i][h], tmp[i][h + 1] = p[i][h + 1];
    for (int i = 1; i <= n; ++i) p[i][h] = tmp[i][h + 1], p[i][h + 1] = tmp[i][h];
    const Grid primary = p;
    Grid rotated = newGrid(n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) rotated[c][n + 1 - r] = p[r][c];
    Grid scaled = newGrid(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) scaled[i][j] = n * (rotated[i][j] - 1);
    Grid result = newGrid(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) result[i][j] = primary[i][j] + scaled[i][j];
    return result;
}

// Four odd blocks, then the exchanges written through an n x n scratch square.
inline Grid referenceStrachey(int n, std::int64_t a, std::int64_t d) {
    Grid sq = newGrid(n);
    const int m = n / 2;
    const std::int64_t span = std::int64_t{m} * m * d;
    const std::int64_t starts[] = {a, a + span, a + 2 * span, a + 3 * span};
    const std::pair<int, int> offsets[] = {{0, 0}, {m, m}, {0, m}, {m, 0}};
    for (int b = 0; b < 4; ++b) {
        const Grid block = referenceLoubere(m, starts[b], d);
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= m; ++j)
                sq[i + offsets[b].first][j + offsets[b].second] = block[i][j];
    }
    const int k = static_cast<int>(std::nearbyint((n - 2) / 4.0));
    const int mid = m / 2 + 1;
    Grid tmp = newGrid(n);
    std::vector<std::pair<int, int>> cells;
    for (int i = 1; i <= m; ++i) {
        if (i != mid)
            for (int j = 1; j <= k; ++j) cells.emplace_back(i, j);
        else
            for (int j = 2; j <= k + 1; ++j) cells.emplace_back(i, j);
        for (int j = n - k + 2; j <= n; ++j) cells.emplace_back(i, j);
    }
    for (auto [i, j] : cells) tmp[i][j] = sq[i + m][j], tmp[i + m][j] = sq[i][j];
    for (auto [i, j] : cells) sq[i][j] = tmp[i][j], sq[i + m][j] = tmp[i + m][j];
    return sq;
}

inline std::vector<std::vector<std::int64_t>> withoutPadding(const Grid& g) {
    std::vector<std::vector<std::int64_t>> rows;
    for (std::size_t i = 1; i < g.size(); ++i) rows.emplace_back(g[i].begin() + 1, g[i].end());
    return rows;
}
