#pragma once
// The whole visible state of a headless session as one comparable value:
// the square's state, the window's fields and labels, every grid cell and
// column width, the pictures and Save. Two sessions that compare equal look
// the same to a user.
#include <string>
#include <vector>

#include "testsupport/RecordingPorts.h"
#include "ui/logic/History.h"

struct VisibleState {
    history::SquareSnapshot square;
    std::vector<std::string> captions;  // the constant and the method
    std::vector<std::string> grid;
    std::vector<std::int16_t> widths;
    std::vector<std::string> picks;  // the six picks and their labels
    bool magic = false, notMagic = false, save = false;

    bool operator==(const VisibleState& o) const {
        return square == o.square && captions == o.captions && grid == o.grid &&
               widths == o.widths && picks == o.picks && magic == o.magic &&
               notMagic == o.notMagic && save == o.save;
    }
};

inline VisibleState visibleState(HeadlessRun& run) {
    VisibleState v;
    v.square = history::takeSnapshot(run.s);
    v.captions = {run.win.caption(Caption::lblMagConst), run.win.caption(Caption::lblMethod)};
    const GridCells& g = run.grid.cells();
    for (std::int32_t r = 0; r < g.rows(); ++r)
        for (std::int32_t c = 0; c < g.cols(); ++c) v.grid.push_back(g.text(r, c));
    for (std::int32_t c = 0; c < g.cols(); ++c) v.widths.push_back(run.grid.colWidth(c));
    const auto& st = run.s.st;
    for (std::int16_t pick :
         {st.intRowPos, st.intColPos, st.intRowPosA, st.intColPosA, st.intRowPosB, st.intColPosB})
        v.picks.push_back(std::to_string(pick));
    for (Caption c : {Caption::lblRowPos, Caption::lblColPos, Caption::lblRowPosA,
                      Caption::lblColPosA, Caption::lblRowPosB, Caption::lblColPosB})
        v.picks.push_back(run.win.caption(c));
    v.magic = run.win.visible(Picture::imgMagic);
    v.notMagic = run.win.visible(Picture::imgNotMagic);
    v.save = run.win.enabled(Control::cmdSaveSq);
    return v;
}

// What a failed expectation prints: the square's order, method and first
// cells, the order field, then the grid and the column widths.
inline void PrintTo(const VisibleState& v, std::ostream* os) {
    *os << "order " << v.square.n << " (field \"" << v.square.orderText << "\"), "
        << v.square.method << ", constant " << v.square.constantCaption << ", cells";
    for (std::size_t i = 0; i < v.square.cells.size() && i < 9; ++i)
        *os << ' ' << v.square.cells[i];
    *os << (v.magic ? ", magic" : ", not magic") << (v.save ? ", save" : ", no save") << "; grid";
    for (const std::string& t : v.grid) *os << ' ' << (t.empty() ? "_" : t);
    *os << "; widths";
    for (std::int16_t w : v.widths) *os << ' ' << w;
}
