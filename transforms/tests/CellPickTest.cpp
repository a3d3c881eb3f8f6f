// A mouse release on the grid: the alternation of the two exchange cells, and
// that no click ever records a row or column outside the square.
#include <gtest/gtest.h>

#include "transforms/tests/TransformFixture.h"
#include "ui/logic/frmMainCalc.h"
#include "ui/logic/frmMainTransforms.h"

namespace {

using frmMainHandlers::flxgrdMagicSq_MouseUp;

struct Recorded {
    std::int16_t row, col, rowA, colA, rowB, colB;
};

Recorded recorded(const Session& s) {
    return {s.st.intRowPos,  s.st.intColPos,  s.st.intRowPosA,
            s.st.intColPosA, s.st.intRowPosB, s.st.intColPosB};
}

class CellPick : public ::testing::Test {
  protected:
    void SetUp() override { setSquare(s, 3, counting(3)); }
    void click(std::int32_t row, std::int32_t col) {
        r.grid.select(row, col);
        flxgrdMagicSq_MouseUp(s);
    }
    // The six labels show the six selections.
    void expectLabels() {
        const Recorded v = recorded(s);
        EXPECT_EQ(r.win.caption(Caption::lblRowPos), std::to_string(v.row));
        EXPECT_EQ(r.win.caption(Caption::lblColPos), std::to_string(v.col));
        EXPECT_EQ(r.win.caption(Caption::lblRowPosA), std::to_string(v.rowA));
        EXPECT_EQ(r.win.caption(Caption::lblColPosA), std::to_string(v.colA));
        EXPECT_EQ(r.win.caption(Caption::lblRowPosB), std::to_string(v.rowB));
        EXPECT_EQ(r.win.caption(Caption::lblColPosB), std::to_string(v.colB));
    }

    HeadlessRun r;
    Session& s = r.s;
};

TEST_F(CellPick, ClicksSetAThenBThenAAndAlwaysTheTranslationCell) {
    click(2, 3);
    EXPECT_TRUE(s.intFlagClk);
    click(3, 1);
    EXPECT_FALSE(s.intFlagClk);
    click(1, 2);
    const Recorded v = recorded(s);
    EXPECT_EQ(v.row, 1);
    EXPECT_EQ(v.col, 2);
    EXPECT_EQ(v.rowA, 1);
    EXPECT_EQ(v.colA, 2);
    EXPECT_EQ(v.rowB, 3);
    EXPECT_EQ(v.colB, 1);
    EXPECT_TRUE(s.intFlagClk);
    expectLabels();
}

// What a release records, by where the grid's selection ended.
struct Click {
    const char* name;
    std::int32_t rowSel, colSel;
    std::int16_t row, col;
    std::int32_t colSelAfter;
};

const Click kClicks[] = {
    {"InsideTheSquare", 2, 3, 2, 3, 3},
    // The column right of the square counts as column n, the selection moves there.
    {"ColumnRightOfTheSquare", 2, 4, 2, 3, 3},
    {"BeyondTheLastColumn", 1, 40, 1, 3, 3},
    // The fixed row and column hold sums: they count as row or column 1.
    {"FixedRow", 0, 2, 1, 2, 2},
    {"FixedColumn", 3, 0, 3, 1, 1},
    {"FixedCorner", 0, 0, 1, 1, 1},
    {"SecondDiagonalSum", 0, 4, 1, 3, 3},
    {"BelowTheGrid", 9, 2, 3, 2, 2},
};

class ClickAt : public CellPick, public ::testing::WithParamInterface<Click> {};

TEST_P(ClickAt, RecordsACellOfTheSquare) {
    const Click& c = GetParam();
    click(c.rowSel, c.colSel);
    const Recorded v = recorded(s);
    EXPECT_EQ(v.row, c.row);
    EXPECT_EQ(v.col, c.col);
    EXPECT_EQ(v.rowA, c.row);
    EXPECT_EQ(v.colA, c.col);
    EXPECT_EQ(r.grid.colSel(), c.colSelAfter);
    expectLabels();
    // The second click sets B, with the same rule.
    click(c.rowSel, c.colSel);
    EXPECT_EQ(recorded(s).rowB, c.row);
    EXPECT_EQ(recorded(s).colB, c.col);
    expectLabels();
}

INSTANTIATE_TEST_SUITE_P(Cells, ClickAt, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// A release over no cell, or on a window with no square, records nothing and
// keeps the A/B turn.
TEST_F(CellPick, NothingIsRecordedWithoutACellOrASquare) {
    click(2, 2);
    const Recorded before = recorded(s);
    click(-1, 2);
    click(2, -1);
    s.st.intNOrder = 0;
    click(3, 3);
    const Recorded after = recorded(s);
    EXPECT_EQ(after.row, before.row);
    EXPECT_EQ(after.col, before.col);
    EXPECT_EQ(after.rowB, before.rowB);
    EXPECT_EQ(after.colB, before.colB);
    EXPECT_TRUE(s.intFlagClk);
    expectLabels();
}

// A calculation puts the positions and labels back to 1 but not the turn.
TEST_F(CellPick, TheAlternationContinuesAcrossACalculation) {
    frmMainHandlers::loadFirstSquare(s);
    click(2, 2);
    click(3, 3);
    click(1, 3);  // the third click: the next one would set B
    frmMainHandlers::cmdCalcConst_Click(s);
    ASSERT_TRUE(r.msgBox.shown.empty()) << r.msgBox.shown[0];
    EXPECT_EQ(recorded(s).rowA, 1);
    EXPECT_EQ(recorded(s).colA, 1);
    EXPECT_EQ(recorded(s).rowB, 1);
    for (const Caption c : {Caption::lblRowPos, Caption::lblColPos, Caption::lblRowPosA,
                            Caption::lblColPosA, Caption::lblRowPosB, Caption::lblColPosB}) {
        EXPECT_EQ(r.win.caption(c), "1");
    }
    EXPECT_TRUE(s.intFlagClk);
    click(3, 2);
    EXPECT_EQ(recorded(s).rowB, 3);
    EXPECT_EQ(recorded(s).colB, 2);
    EXPECT_EQ(recorded(s).rowA, 1);
    EXPECT_EQ(recorded(s).colA, 1);
    expectLabels();
}

}  // namespace
