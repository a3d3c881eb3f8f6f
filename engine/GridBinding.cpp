#include <algorithm>
#include <string>

#include "Numeric.h"
#include "OutOfMemory.h"
#include "Trap.h"
#include "modMsCalcs.h"

namespace modMsCalcs {
namespace {

std::size_t decimalLength(std::int64_t v) {
    return std::to_string(v).size();
}

}  // namespace

// The constant's label fits its text; columns are half as wide again. A
// square of the user's may hold numbers longer than its constant (a constant
// of 0, say): the columns then grow with the longest number, so that every
// number shows whole. A built square's numbers are never longer than its
// constant, so its columns stay as the label makes them.
std::int16_t gridColumnWidth(Session& s) {
    std::int16_t width = 0;
    trap(s, MsgText::Module, true, [&] { width = num::round16(s.win.magConstWidth() * 1.5); });
    const SquareArray& sq = s.st.lngMagicSq;
    const std::size_t caption = s.win.caption(Caption::lblMagConst).size();
    if (!sq.allocated() || caption == 0) return width;
    const std::int32_t* cells = sq.data();
    const std::size_t count =
        static_cast<std::size_t>(sq.order()) * static_cast<std::size_t>(sq.order());
    // A plain loop: it vectorizes, where minmax_element does not.
    std::int32_t lo = cells[0], hi = cells[0];
    for (std::size_t i = 1; i < count; ++i)
        lo = std::min(lo, cells[i]), hi = std::max(hi, cells[i]);
    const std::size_t longest = std::max(decimalLength(lo), decimalLength(hi));
    if (longest <= caption) return width;
    trap(s, MsgText::Module, true, [&] {
        width = num::round16(s.win.magConstWidth() * 1.5 * static_cast<double>(longest) /
                             static_cast<double>(caption));
    });
    return width;
}

// Sizes the grid once for n (rows 0..n, columns 0..n + 1), then writes the
// square into rows and columns 1..n as numbers; column n + 1 below row 0 is
// left empty. The border sums are TestSquare's.
bool ShowSquare(Session& s) {
    const State& st = s.st;
    s.pointer.set(pointer::Hourglass);
    const std::int16_t n = st.intNOrder;
    // Without a square of the current order every cell would fail on its own;
    // one report says it.
    if (!st.lngMagicSq.allocated() || st.lngMagicSq.order() != n) {
        reportError(s, MsgText::Module, RuntimeError(err::SubscriptOutOfRange));
        s.pointer.set(pointer::Default);
        return false;
    }
    std::int16_t rows = 0, cols = 0;
    if (!trap(s, MsgText::Module, true, [&] {
            rows = num::add16(n, 1);
            cols = num::add16(n, 2);
        }))
        return false;

    GridCells& cells = s.grid.cells();
    try {
        cells.resize(rows, cols);
    } catch (const RuntimeError& e) {
        if (e.number() == err::GridOutOfMemory) {
            showOutOfMemory(s, e, n);
        } else {
            reportError(s, MsgText::Module, e);
            s.pointer.set(pointer::Default);
        }
        return false;
    }
    s.grid.refresh();

    const std::int16_t width = gridColumnWidth(s);
    for (std::int32_t c = 0; c <= n + 1; ++c)
        trap(s, MsgText::Module, true, [&] { s.grid.setColWidth(c, width); });

    for (std::int32_t r = 1; r <= n; ++r) cells.putEmpty(r, n + 1);
    const std::int32_t* row = st.lngMagicSq.data();
    for (std::int32_t r = 1; r <= n; ++r, row += n) cells.putNumbers(r, 1, row, n);
    s.pointer.set(pointer::Default);
    return true;
}

}  // namespace modMsCalcs
