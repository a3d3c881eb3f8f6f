#include "analysis/SquareForms.h"

#include <array>
#include <cstddef>

namespace analysis {

namespace {

std::size_t at(std::int32_t n, std::int32_t r, std::int32_t c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c);
}

}  // namespace

std::int32_t formCell(const std::int32_t* cells, std::int32_t n, SquareForm form, std::int32_t row,
                      std::int32_t col) {
    // The reflection is applied last, so it is undone first.
    if (form.reflected) col = n - 1 - col;
    // A clockwise quarter turn moves (r, c) to (c, n-1-r).
    switch (form.rotations & 3) {
        case 1:
            return cells[at(n, n - 1 - col, row)];
        case 2:
            return cells[at(n, n - 1 - row, n - 1 - col)];
        case 3:
            return cells[at(n, col, n - 1 - row)];
        default:
            return cells[at(n, row, col)];
    }
}

std::vector<std::int32_t> applyForm(const std::int32_t* cells, std::int32_t n, SquareForm form) {
    std::vector<std::int32_t> out(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    std::size_t k = 0;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c) out[k++] = formCell(cells, n, form, r, c);
    return out;
}

SquareForm frenicleForm(const std::int32_t* cells, std::int32_t n) {
    // Read the eight forms side by side, cell by cell, dropping every form
    // that reads larger than the smallest one so far. With distinct numbers
    // the first two cells decide: they are a corner and its neighbour.
    std::array<SquareForm, 8> alive{};
    int count = 0;
    for (int rot = 0; rot < 4; ++rot)
        for (bool refl : {false, true}) alive[static_cast<std::size_t>(count++)] = {rot, refl};
    for (std::int32_t r = 0; r < n && count > 1; ++r) {
        for (std::int32_t c = 0; c < n && count > 1; ++c) {
            std::int32_t least = formCell(cells, n, alive[0], r, c);
            for (int i = 1; i < count; ++i) {
                const std::int32_t v = formCell(cells, n, alive[static_cast<std::size_t>(i)], r, c);
                if (v < least) least = v;
            }
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                const SquareForm f = alive[static_cast<std::size_t>(i)];
                if (formCell(cells, n, f, r, c) == least)
                    alive[static_cast<std::size_t>(kept++)] = f;
            }
            count = kept;
        }
    }
    return alive[0];
}

std::vector<std::int32_t> frenicleSquare(const std::int32_t* cells, std::int32_t n) {
    return applyForm(cells, n, frenicleForm(cells, n));
}

}  // namespace analysis
