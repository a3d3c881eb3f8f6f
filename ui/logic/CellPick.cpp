// A mouse release on the grid records the cell it ended on: the row and column
// of a limited translation, and alternately the first (A) and the second (B)
// cell of an exchange.
#include <algorithm>
#include <string>

#include "ui/logic/frmMainTransforms.h"

namespace frmMainHandlers {

void flxgrdMagicSq_MouseUp(Session& s) {
    const std::int32_t n = s.st.intNOrder;
    // No square, no cell to record (and the flag keeps its turn).
    if (n < 1) return;
    const std::int32_t rowSel = s.grid.rowSel();
    const std::int32_t colSel = s.grid.colSel();
    // A selection end outside the grid (a view reports -1 when the mouse was
    // over no cell) names nothing to record.
    if (rowSel < 0 || colSel < 0) return;
    // Every recorded position must be a subscript of the square. The column
    // right of the square counts as column n. A release on the fixed row 0 or
    // column 0 (the sums) counts as row or column 1: a grid with fixed cells
    // never ends its selection on them but on the first cell of the square,
    // and this keeps every click on a cell a recorded click, so the A/B turn
    // the user counts on is not skipped. A row below the grid (a grid out of
    // step with the square) counts as row n. The grid's selection end moves
    // with the column it records.
    const auto row = static_cast<std::int16_t>(std::clamp(rowSel, std::int32_t{1}, n));
    const auto col = static_cast<std::int16_t>(std::clamp(colSel, std::int32_t{1}, n));
    if (col != colSel) s.grid.setColSel(col);

    auto& st = s.st;
    s.win.setCaption(Caption::lblRowPos, std::to_string(row));
    st.intRowPos = row;
    s.win.setCaption(Caption::lblColPos, std::to_string(col));
    st.intColPos = col;
    if (!s.intFlagClk) {
        st.intRowPosA = row;
        st.intColPosA = col;
    } else {
        st.intRowPosB = row;
        st.intColPosB = col;
    }
    s.intFlagClk = !s.intFlagClk;
    s.win.setCaption(Caption::lblRowPosA, std::to_string(st.intRowPosA));
    s.win.setCaption(Caption::lblColPosA, std::to_string(st.intColPosA));
    s.win.setCaption(Caption::lblRowPosB, std::to_string(st.intRowPosB));
    s.win.setCaption(Caption::lblColPosB, std::to_string(st.intColPosB));
}

}  // namespace frmMainHandlers
