// "&Translate" and the direction options: the distance check, the distance
// read as a 16-bit number, and the "One Line/Column" box.
#include <gtest/gtest.h>

#include "transforms/tests/TransformFixture.h"
#include "ui/logic/frmMainTransforms.h"

namespace {

using namespace frmMainHandlers;

struct Option {
    Direction d;
    void (*click)(Session&);
    bool straight;
};

const Option kOptions[] = {
    {Direction::optN, optN_Click, true}, {Direction::optNe, optNe_Click, false},
    {Direction::optE, optE_Click, true}, {Direction::optSe, optSe_Click, false},
    {Direction::optS, optS_Click, true}, {Direction::optSw, optSw_Click, false},
    {Direction::optW, optW_Click, true}, {Direction::optNw, optNw_Click, false},
};

class TranslateCommand : public ::testing::Test {
  protected:
    void SetUp() override { setSquare(s, 3, counting(3)); }
    HeadlessRun r;
    Session& s = r.s;
};

TEST_F(TranslateCommand, OptionsEnableTheBoxForStraightDirectionsOnly) {
    for (const std::int16_t value : {0, 1}) {
        r.win.setCheck(CheckBox::chkOneRowCol, value);
        for (const Option& o : kOptions) {
            r.win.selectDirection(o.d);
            o.click(s);
            EXPECT_EQ(r.win.enabled(Control::chkOneRowCol), o.straight);
            EXPECT_EQ(r.win.checkValue(CheckBox::chkOneRowCol), value);
            // The click event of an option that is not the selected one changes nothing.
            r.win.selectDirection(o.straight ? Direction::optNe : Direction::optN);
            o.click(s);
            EXPECT_EQ(r.win.enabled(Control::chkOneRowCol), o.straight);
        }
    }
    EXPECT_EQ(squareOf(s), counting(3));
}

TEST_F(TranslateCommand, ADistanceThatIsNoNumberIsReportedAndNothingElseHappens) {
    for (const std::string text : {"", "abc", "1,5x"}) {
        HeadlessRun fresh;
        setSquare(fresh.s, 3, counting(3));
        fresh.win.setText(Field::txtDistance, text);
        cmdTranslation_Click(fresh.s);
        const std::string expected =
            "Distance: " + text + " is not a number!\r\nInput a number & click [translate]";
        ASSERT_EQ(fresh.msgBox.shown.size(), 1u);
        EXPECT_EQ(fresh.msgBox.shown[0], expected);
        EXPECT_EQ(fresh.s.strFormMsg, expected);
        EXPECT_EQ(fresh.win.focused(), Field::txtDistance);
        EXPECT_EQ(squareOf(fresh.s), counting(3));
        // No translation, no grid rewrite, no test.
        EXPECT_EQ(fresh.pointer.changes, 0);
        EXPECT_EQ(fresh.grid.refreshes(), 0);
        EXPECT_EQ(fresh.grid.cells().rows(), 0);
        EXPECT_FALSE(fresh.s.st.lngTmpSq.allocated());
    }
}

TEST_F(TranslateCommand, TheDistanceIsReadToTheNearestEvenInteger) {
    r.win.setCheck(CheckBox::chkOneRowCol, 0);
    r.win.selectDirection(Direction::optE);
    r.win.setText(Field::txtDistance, " 2.5 ");  // reads 2
    cmdTranslation_Click(s);
    EXPECT_EQ(rowsText(s), "2 3 1 / 5 6 4 / 8 9 7");
    r.win.setText(Field::txtDistance, "-7");  // 7 = 2 * 3 + 1 the other way
    cmdTranslation_Click(s);
    EXPECT_EQ(rowsText(s), "3 1 2 / 6 4 5 / 9 7 8");
    EXPECT_TRUE(r.msgBox.shown.empty());
    // The grid shows the translated square.
    EXPECT_EQ(r.grid.cells().text(1, 1), "3");
}

TEST_F(TranslateCommand, ADistanceBeyond16BitsIsAnOverflowThatMovesNothing) {
    r.win.setText(Field::txtDistance, "40000");
    cmdTranslation_Click(s);
    ASSERT_EQ(r.msgBox.shown.size(), 1u);
    EXPECT_EQ(r.msgBox.shown[0], "Error: 6 - Overflow");
    EXPECT_EQ(s.strFormMsg, "Error: 6 - Overflow");
    EXPECT_EQ(squareOf(s), counting(3));
    // The grid is still rewritten and tested.
    EXPECT_EQ(r.grid.cells().rows(), 4);
    EXPECT_EQ(r.grid.cells().text(0, 1), "12");
}

}  // namespace
