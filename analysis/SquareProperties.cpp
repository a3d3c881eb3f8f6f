#include "analysis/SquareProperties.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "analysis/Quotient.h"

namespace analysis {
namespace {

// Squares of 32-bit numbers, n of them, need more than 64 bits.
__extension__ typedef __int128 Wide;

using Index = std::size_t;

bool allEqual(const std::vector<std::int64_t>& v, std::int64_t x) {
    return std::all_of(v.begin(), v.end(), [x](std::int64_t e) { return e == x; });
}

// The numbers are min, min + d, ..., min + (n^2 - 1)d with d > 0, each once;
// one pass and a bit per term instead of a sort.
bool isNormal(const std::int32_t* cells, Index count) {
    if (count == 1) return true;
    const auto [lo, hi] = std::minmax_element(cells, cells + count);
    const std::int64_t span = std::int64_t{*hi} - *lo;
    const auto steps = static_cast<std::int64_t>(count - 1);
    if (span == 0 || span % steps != 0) return false;
    const std::int64_t d = span / steps;
    std::vector<bool> seen(count, false);
    for (Index i = 0; i < count; ++i) {
        const std::int64_t off = std::int64_t{cells[i]} - *lo;
        if (off % d != 0) return false;
        const auto k = static_cast<Index>(off / d);
        if (seen[k]) return false;
        seen[k] = true;
    }
    return true;
}

// All n broken diagonals in each direction on `line`; the main ones are among them.
bool brokenDiagonalsOn(const std::int32_t* cells, Index n, std::int64_t line) {
    std::vector<std::int64_t> down(n, 0), up(n, 0);
    for (Index i = 0; i < n; ++i) {
        const std::int32_t* row = cells + i * n;
        // Cell (i, j) lies on down-diagonal (j - i) mod n and up-diagonal (i + j) mod n.
        Index d = (n - i) % n, u = i;
        for (Index j = 0; j < n; ++j) {
            down[d] += row[j];
            up[u] += row[j];
            if (++d == n) d = 0;
            if (++u == n) u = 0;
        }
    }
    return allEqual(down, line) && allEqual(up, line);
}

// Every cell and its mirror through the centre add up to 2 total / n^2.
bool isAssociative(const std::int32_t* cells, Index n, std::int64_t total) {
    const Index count = n * n;
    const auto area = static_cast<std::int64_t>(count);
    for (Index k = 0; k < (count + 1) / 2; ++k)
        if ((std::int64_t{cells[k]} + cells[count - 1 - k]) * area != 2 * total) return false;
    return true;
}

bool isMostPerfectPattern(const std::int32_t* cells, Index n, std::int64_t total) {
    const auto area = static_cast<std::int64_t>(n * n);
    const Index half = n / 2;
    auto at = [&](Index r, Index c) { return std::int64_t{cells[(r % n) * n + (c % n)]}; };
    for (Index r = 0; r < n; ++r) {
        for (Index c = 0; c < n; ++c) {
            const std::int64_t block = at(r, c) + at(r, c + 1) + at(r + 1, c) + at(r + 1, c + 1);
            if (block * area != 4 * total) return false;
            if ((at(r, c) + at(r + half, c + half)) * area != 2 * total) return false;
        }
    }
    return true;
}

// The squares of the numbers: every row, column and main diagonal on one sum.
bool squaresMagic(const std::int32_t* cells, Index n) {
    std::vector<Wide> rows(n, 0), cols(n, 0);
    Wide diag = 0, anti = 0;
    for (Index i = 0; i < n; ++i) {
        for (Index j = 0; j < n; ++j) {
            const Wide v = cells[i * n + j];
            rows[i] += v * v;
            cols[j] += v * v;
            if (i == j) diag += v * v;
            if (i + j == n - 1) anti += v * v;
        }
    }
    const Wide line = rows[0];
    for (Index i = 0; i < n; ++i)
        if (rows[i] != line || cols[i] != line) return false;
    return diag == line && anti == line;
}

}  // namespace

bool Properties::operator==(const Properties& o) const {
    return normal == o.normal && semiMagic == o.semiMagic && magic == o.magic &&
           pandiagonal == o.pandiagonal && associative == o.associative &&
           ultramagic == o.ultramagic && mostPerfect == o.mostPerfect && bimagic == o.bimagic;
}

Properties squareProperties(const std::int32_t* cells, std::int32_t order, const LineSums& sums) {
    Properties p;
    if (order < 1) return p;
    const auto n = static_cast<Index>(order);
    // All rows on one sum make that sum the constant: n of them are the total.
    const std::int64_t line = sums.rows[0];
    p.normal = isNormal(cells, n * n);
    p.semiMagic = allEqual(sums.rows, line) && allEqual(sums.cols, line);
    p.magic = p.semiMagic && sums.diagonal == line && sums.antiDiagonal == line;
    p.pandiagonal = p.magic && brokenDiagonalsOn(cells, n, line);
    p.associative = isAssociative(cells, n, sums.total);
    p.ultramagic = p.pandiagonal && p.associative;
    p.mostPerfect =
        p.normal && p.pandiagonal && n % 4 == 0 && isMostPerfectPattern(cells, n, sums.total);
    p.bimagic = p.magic && squaresMagic(cells, n);
    return p;
}

std::vector<FailingLine> failingLines(const LineSums& sums) {
    std::vector<FailingLine> out;
    const auto n = static_cast<std::int64_t>(sums.rows.size());
    auto check = [&](std::string name, std::int64_t sum) {
        const std::int64_t diff = sum * n - sums.total;
        if (diff != 0) out.push_back({std::move(name), sum, diff});
    };
    for (std::size_t i = 0; i < sums.rows.size(); ++i)
        check("row " + std::to_string(i + 1), sums.rows[i]);
    for (std::size_t j = 0; j < sums.cols.size(); ++j)
        check("column " + std::to_string(j + 1), sums.cols[j]);
    check("diagonal", sums.diagonal);
    check("antidiagonal", sums.antiDiagonal);
    return out;
}

Classification classify(const std::int32_t* cells, std::int32_t n) {
    Classification c;
    c.n = n;
    if (n < 1) return c;
    const LineSums sums = lineSums(cells, n);
    c.total = sums.total;
    c.properties = squareProperties(cells, n, sums);
    c.failingLines = failingLines(sums);
    c.frenicle = frenicleForm(cells, n);
    return c;
}

std::string constantText(const Classification& c) {
    return quotientText(c.total, c.n < 1 ? 1 : c.n);
}

std::string differenceText(const Classification& c, const FailingLine& f) {
    return quotientText(f.differenceTimesN, c.n < 1 ? 1 : c.n);
}

}  // namespace analysis
