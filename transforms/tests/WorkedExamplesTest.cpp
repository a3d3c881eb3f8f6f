// Every worked example of rotation, reflection, translation and exchange, from
// 1 2 3 / 4 5 6 / 7 8 9, run through the window's handlers.
#include <gtest/gtest.h>

#include <functional>

#include "transforms/tests/TransformFixture.h"
#include "ui/logic/frmMainTransforms.h"

namespace {

using namespace frmMainHandlers;

constexpr const char* kRefused =
    "Para trocar linhas ou colunas inteiras,\r\n"
    "precisa escolha a mesma linha ou mesma coluna\r\n"
    "para as duas posi\xC3\xA7\xC3\xB5"
    "es!\r\n";

struct Example {
    const char* name;
    std::function<void(HeadlessRun&)> act;
    const char* after;
    const char* message = nullptr;
};

void translate(HeadlessRun& r, Direction d, void (*click)(Session&), std::int16_t oneLine) {
    r.win.setCheck(CheckBox::chkOneRowCol, oneLine);
    r.win.selectDirection(d);
    click(r.s);
    cmdTranslation_Click(r.s);
}

void exchange(HeadlessRun& r, std::int16_t entire, std::int16_t ra, std::int16_t ca,
              std::int16_t rb, std::int16_t cb) {
    r.win.setCheck(CheckBox::chkOneRowColIntCh, entire);
    r.s.st.intRowPosA = ra, r.s.st.intColPosA = ca;
    r.s.st.intRowPosB = rb, r.s.st.intColPosB = cb;
    cmdInterchange_Click(r.s);
}

auto whole(Direction d, void (*click)(Session&)) {
    return [=](HeadlessRun& r) { translate(r, d, click, 0); };
}

const Example kExamples[] = {
    {"Rotate", [](HeadlessRun& r) { cmdRotate_Click(r.s); }, "7 4 1 / 8 5 2 / 9 6 3"},
    {"ReflectHoriz", [](HeadlessRun& r) { cmdReflectH_Click(r.s); }, "3 2 1 / 6 5 4 / 9 8 7"},
    {"ReflectVert", [](HeadlessRun& r) { cmdReflectV_Click(r.s); }, "7 8 9 / 4 5 6 / 1 2 3"},
    {"North", whole(Direction::optN, optN_Click), "4 5 6 / 7 8 9 / 1 2 3"},
    {"NorthEast", whole(Direction::optNe, optNe_Click), "6 4 5 / 9 7 8 / 3 1 2"},
    {"East", whole(Direction::optE, optE_Click), "3 1 2 / 6 4 5 / 9 7 8"},
    {"SouthEast", whole(Direction::optSe, optSe_Click), "9 7 8 / 3 1 2 / 6 4 5"},
    {"South", whole(Direction::optS, optS_Click), "7 8 9 / 1 2 3 / 4 5 6"},
    {"SouthWest", whole(Direction::optSw, optSw_Click), "8 9 7 / 2 3 1 / 5 6 4"},
    {"West", whole(Direction::optW, optW_Click), "2 3 1 / 5 6 4 / 8 9 7"},
    {"NorthWest", whole(Direction::optNw, optNw_Click), "5 6 4 / 8 9 7 / 2 3 1"},
    // The start-up state: north, the box ticked, column 1.
    {"NorthColumn1", [](HeadlessRun& r) { cmdTranslation_Click(r.s); }, "4 2 3 / 7 5 6 / 1 8 9"},
    {"WestRow3",
     [](HeadlessRun& r) {
         r.s.st.intRowPos = 3;
         translate(r, Direction::optW, optW_Click, 1);
     },
     "1 2 3 / 4 5 6 / 8 9 7"},
    {"ExchangeCells", [](HeadlessRun& r) { exchange(r, 0, 1, 1, 3, 3); }, "9 2 3 / 4 5 6 / 7 8 1"},
    {"ExchangeColumns", [](HeadlessRun& r) { exchange(r, 1, 2, 1, 2, 3); },
     "3 2 1 / 6 5 4 / 9 8 7"},
    {"ExchangeRows", [](HeadlessRun& r) { exchange(r, 1, 1, 2, 3, 2); }, "7 8 9 / 4 5 6 / 1 2 3"},
    {"ExchangeRefused", [](HeadlessRun& r) { exchange(r, 1, 1, 1, 2, 2); }, "1 2 3 / 4 5 6 / 7 8 9",
     kRefused},
    {"SameCellAsCells", [](HeadlessRun& r) { exchange(r, 0, 2, 3, 2, 3); },
     "1 2 3 / 4 5 6 / 7 8 9"},
    {"SameCellAsLines", [](HeadlessRun& r) { exchange(r, 1, 2, 3, 2, 3); },
     "1 2 3 / 4 5 6 / 7 8 9"},
};

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, GivesTheSquareAndOnlyItsMessage) {
    HeadlessRun r;
    setSquare(r.s, 3, counting(3));
    GetParam().act(r);
    EXPECT_EQ(rowsText(r.s), GetParam().after);
    if (GetParam().message) {
        ASSERT_EQ(r.msgBox.shown.size(), 1u);
        EXPECT_EQ(r.msgBox.shown[0], GetParam().message);
        EXPECT_EQ(r.s.st.strMsg, GetParam().message);
    } else {
        EXPECT_TRUE(r.msgBox.shown.empty()) << r.msgBox.shown[0];
    }
    EXPECT_EQ(r.pointer.value, pointer::Default);
    // The picked positions are grid positions: no transformation moves them.
    EXPECT_EQ(r.win.caption(Caption::lblRowPos), "1");
    EXPECT_EQ(r.win.caption(Caption::lblColPosB), "1");
}

INSTANTIATE_TEST_SUITE_P(FromOneToNine, WorkedExample, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
