// A transformation that meets a state it cannot work on makes one report,
// puts the pointer back and leaves the square as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/RuntimeError.h"
#include "transforms/modMsCalcsTransforms.h"
#include "transforms/tests/TransformFixture.h"
#include "ui/logic/frmMainCalc.h"
#include "ui/logic/frmMainTransforms.h"

namespace {

using namespace modMsCalcs;

struct Broken {
    const char* name;
    std::function<void(HeadlessRun&)> breakIt;
    std::function<void(Session&)> run;
};

void shift(Session& s, void (*p)(Session&, std::int16_t&, std::int16_t&, std::int16_t&),
           std::int16_t rowStep, std::int16_t colStep) {
    std::int16_t d = 1;
    p(s, d, rowStep, colStep);
}

const auto kEast = [](Session& s) { shift(s, TranslateHoriz, 0, 1); };
const auto kSouth = [](Session& s) { shift(s, TranslateVert, 1, 0); };
const auto kNe = [](Session& s) { shift(s, TranslateDiag, -1, 1); };
const auto kNoSquare = [](HeadlessRun& r) { r.s.st.lngMagicSq.release(); };
const auto kOtherOrder = [](HeadlessRun& r) { r.s.st.intNOrder = 4; };

const Broken kBroken[] = {
    {"ReflectHorizWithoutSquare", kNoSquare, ReflectHoriz},
    {"ReflectVertOfAnotherOrder", kOtherOrder, ReflectVert},
    {"DiagonalWithoutSquare", kNoSquare, kNe},
    {"EastOnRowZero", [](HeadlessRun& r) { r.s.st.intRowPos = 0; }, kEast},
    {"SouthOnColumnFour", [](HeadlessRun& r) { r.s.st.intColPos = 4; }, kSouth},
    {"ExchangeCellOutside",
     [](HeadlessRun& r) {
         r.win.setCheck(CheckBox::chkOneRowColIntCh, 0);
         r.s.st.intColPosB = 4;
     },
     InterchangeCells},
    {"ExchangeColumnOutside",
     [](HeadlessRun& r) {
         r.win.setCheck(CheckBox::chkOneRowColIntCh, 1);
         r.s.st.intRowPosB = 1;
         r.s.st.intColPosB = -3;
     },
     InterchangeCells},
    {"ExchangeRowOutside",
     [](HeadlessRun& r) {
         r.win.setCheck(CheckBox::chkOneRowColIntCh, 1);
         r.s.st.intColPosB = 1;
         r.s.st.intRowPosB = 9;
     },
     InterchangeCells},
};

class Failure : public ::testing::TestWithParam<Broken> {};

TEST_P(Failure, OneReportAndTheSquareUnchanged) {
    HeadlessRun r;
    setSquare(r.s, 3, counting(3));
    r.s.st.intRowPosB = 2;  // two different cells to exchange
    GetParam().breakIt(r);
    const Cells before = squareOf(r.s);
    GetParam().run(r.s);
    const std::string report = errorReportText(RuntimeError(err::SubscriptOutOfRange));
    ASSERT_EQ(r.msgBox.shown.size(), 1u);
    EXPECT_EQ(r.msgBox.shown[0], report);
    EXPECT_EQ(r.s.st.strMsg, report);
    EXPECT_EQ(r.pointer.value, pointer::Default);
    EXPECT_EQ(squareOf(r.s), before);
}

INSTANTIATE_TEST_SUITE_P(States, Failure, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// After a calculation whose grid could not be allocated there is no square:
// each command says so once, and rewriting the grid does not say it again.
TEST(FailureAfterOutOfMemory, EachCommandMakesOneReport) {
    using namespace frmMainHandlers;
    HeadlessRun r;
    loadFirstSquare(r.s);
    r.grid.cells().setCellLimit(2000);
    r.win.setText(Field::txtNOrder, "51");
    cmdCalcConst_Click(r.s);
    ASSERT_EQ(r.msgBox.shown.size(), 1u);
    ASSERT_FALSE(r.s.st.lngMagicSq.allocated());
    for (void (*command)(Session&) : {cmdRotate_Click, cmdReflectH_Click, cmdReflectV_Click,
                                      cmdTranslation_Click, cmdInterchange_Click}) {
        r.msgBox.shown.clear();
        command(r.s);
        EXPECT_EQ(r.msgBox.shown, std::vector<std::string>{
                                      errorReportText(RuntimeError(err::SubscriptOutOfRange))});
        EXPECT_EQ(r.pointer.value, pointer::Default);
        EXPECT_EQ(r.grid.cells().rows(), 3);
    }
}

}  // namespace
