// Built magic squares through the window's commands: rotation and reflection
// keep them magic, an exchange of two cells does not, exchanging back does.
#include <gtest/gtest.h>

#include "transforms/tests/TransformFixture.h"
#include "ui/logic/frmMainCalc.h"
#include "ui/logic/frmMainTransforms.h"

namespace {

using namespace frmMainHandlers;

class Magic : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        r.win.setText(Field::txtNOrder, std::to_string(GetParam()));
        frmMainHandlers::loadFirstSquare(s);
        ASSERT_TRUE(isMagic());
    }
    bool isMagic() const {
        const bool magic = r.win.visible(Picture::imgMagic);
        EXPECT_NE(magic, r.win.visible(Picture::imgNotMagic));
        EXPECT_EQ(magic, r.win.enabled(Control::cmdSaveSq));
        return magic;
    }

    HeadlessRun r;
    Session& s = r.s;
};

TEST_P(Magic, RotationAndReflectionsKeepItMagic) {
    const std::int32_t constant = s.st.lngMagConst;
    for (void (*command)(Session&) : {cmdRotate_Click, cmdReflectH_Click, cmdReflectV_Click}) {
        const Cells before = squareOf(s);
        command(s);
        EXPECT_TRUE(isMagic());
        if (GetParam() > 1) {
            EXPECT_NE(squareOf(s), before);
        }
    }
    EXPECT_EQ(s.st.lngMagConst, constant);
    EXPECT_TRUE(r.msgBox.shown.empty());
}

TEST_P(Magic, ExchangingTwoCellsBreaksItAndExchangingBackMends) {
    r.win.setCheck(CheckBox::chkOneRowColIntCh, 0);
    const std::int16_t n = s.st.intNOrder;
    // Picked with the mouse: the top-left cell, then the one beside it.
    for (const std::int32_t col : {1, 2}) {
        r.grid.select(1, col);
        flxgrdMagicSq_MouseUp(s);
    }
    cmdInterchange_Click(s);
    EXPECT_FALSE(isMagic());
    EXPECT_EQ(r.grid.cells().text(1, 1), std::to_string(s.st.lngMagicSq(1, 1)));
    cmdInterchange_Click(s);
    EXPECT_TRUE(isMagic());
    EXPECT_EQ(n, s.st.intNOrder);
}

INSTANTIATE_TEST_SUITE_P(Orders, Magic, ::testing::Values(3, 4, 5, 6, 8, 10),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

}  // namespace
