// Making a given square the current one: what the window shows afterwards,
// the constant of a square that is not one of Calculate's, and refusals that
// leave everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LoadSquare.h"
#include "engine/modMsCalcs.h"
#include "engine/tests/EngineTestSupport.h"
#include "ui/logic/frmMainCalc.h"

namespace {

using Cells = std::vector<std::int32_t>;
using modMsCalcs::loadSquare;

// Everything a load may change, as text, so a failure shows what moved.
std::vector<std::string> everything(HeadlessRun& run) {
    const auto& st = run.s.st;
    std::vector<std::string> out{std::to_string(st.intNOrder), std::to_string(st.lngMagConst),
                                 std::to_string(st.constRemainder), run.win.text(Field::txtNOrder)};
    for (int c = 0; c <= static_cast<int>(Caption::lblColPosB); ++c)
        out.push_back(run.win.caption(static_cast<Caption>(c)));
    out.push_back(run.win.visible(Picture::imgMagic) ? "magic" : "not magic");
    out.push_back(run.win.enabled(Control::cmdSaveSq) ? "save" : "no save");
    for (std::int32_t i = 0; i < st.lngMagicSq.order() * st.lngMagicSq.order(); ++i)
        out.push_back(std::to_string(st.lngMagicSq.data()[i]));
    const GridCells& g = run.grid.cells();
    for (std::int32_t r = 0; r < g.rows(); ++r)
        for (std::int32_t c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
}

class LoadSquare : public ::testing::Test {
  protected:
    void SetUp() override {
        frmMainHandlers::loadFirstSquare(run.s);
        run.s.st.intRowPosA = 3;
        run.s.st.intColPosB = 2;
    }
    HeadlessRun run;
};

TEST_F(LoadSquare, ShowsAndTestsTheSquareAsCalculateWould) {
    ASSERT_TRUE(
        loadSquare(run.s, 4, {16, 3, 2, 13, 5, 10, 11, 8, 9, 6, 7, 12, 4, 15, 14, 1}, "Opened"));
    const auto& st = run.s.st;
    EXPECT_TRUE(run.msgBox.shown.empty());
    EXPECT_EQ(st.intNOrder, 4);
    EXPECT_EQ(run.win.text(Field::txtNOrder), "4");
    EXPECT_EQ(st.lngMagConst, 34);
    EXPECT_EQ(run.win.caption(Caption::lblMagConst), "34");
    EXPECT_EQ(run.win.caption(Caption::lblMethod), "Opened");
    EXPECT_EQ(rowsOf(st.lngMagicSq), parseRows("16 3 2 13 / 5 10 11 8 / 9 6 7 12 / 4 15 14 1"));
    EXPECT_EQ(run.grid.cells().rows(), 5);
    EXPECT_EQ(run.grid.cells().cols(), 6);
    EXPECT_EQ(run.grid.cells().text(0, 5), "34");
    EXPECT_TRUE(run.win.visible(Picture::imgMagic));
    EXPECT_TRUE(run.win.enabled(Control::cmdSaveSq));
    EXPECT_EQ(st.intRowPosA, 1);
    EXPECT_EQ(st.intColPosB, 1);
    EXPECT_EQ(run.pointer.value, pointer::Default);
}

// The constant of every built square is its total over n, so judging a built
// square as a user's square changes nothing.
TEST_F(LoadSquare, ABuiltSquareKeepsItsConstant) {
    for (int n = 1; n <= 14; ++n) {
        run.win.setText(Field::txtNOrder, std::to_string(n));
        frmMainHandlers::cmdCalcConst_Click(run.s);
        const auto& sq = run.s.st.lngMagicSq;
        const std::vector<std::string> built = everything(run);
        ASSERT_TRUE(loadSquare(run.s, n, Cells(sq.data(), sq.data() + n * n),
                               run.win.caption(Caption::lblMethod)));
        EXPECT_EQ(everything(run), built) << "order " << n;
    }
}

TEST_F(LoadSquare, ATotalThatIsNoMultipleOfNIsNeverMagic) {
    // Lo Shu with one 1 made 2: every row sums to 15 but one.
    ASSERT_TRUE(loadSquare(run.s, 3, {8, 2, 6, 3, 5, 7, 4, 9, 2}, "Pasted"));
    EXPECT_EQ(run.win.caption(Caption::lblMagConst), "46/3");
    EXPECT_FALSE(run.win.visible(Picture::imgMagic));
    EXPECT_FALSE(run.win.enabled(Control::cmdSaveSq));
    EXPECT_TRUE(modMsCalcs::missesConstant(run.s.st, 15));
    EXPECT_TRUE(modMsCalcs::missesConstant(run.s.st, 16));
}

// Only the lines must fit in 32 bits: the total of a large square is far
// beyond them, and its constant still fits.
TEST_F(LoadSquare, ATotalBeyond32BitsIsTaken) {
    const std::int32_t big = 2'000'000'000;
    ASSERT_TRUE(loadSquare(run.s, 3, {big, 0, 0, 0, 0, big, 0, big, 0}, "Pasted"));
    EXPECT_TRUE(run.msgBox.shown.empty());
    EXPECT_EQ(run.win.caption(Caption::lblMagConst), "2000000000");
    EXPECT_EQ(run.grid.cells().text(0, 0), "2000000000");
    EXPECT_FALSE(run.win.visible(Picture::imgMagic));  // the antidiagonal holds 0
}

struct Quotient {
    std::int64_t total;
    std::int32_t n;
    const char* text;
};

TEST(MagConstCaption, IsTheExactQuotient) {
    const Quotient cases[] = {{137, 4, "34.25"},    {-137, 4, "-34.25"},
                              {-1, 4, "-0.25"},     {136, 4, "34"},
                              {10, 3, "10/3"},      {4, 6, "2/3"},
                              {-7, 6, "-7/6"},      {1, 1024, "0.0009765625"},
                              {21, 20, "1.05"},     {3, 8, "0.375"},
                              {5, 1, "5"},          {-2147483648, 1, "-2147483648"},
                              {1001, 1000, "1.001"}};
    for (const Quotient& q : cases) {
        const auto quotient = static_cast<std::int32_t>(q.total / q.n);
        const auto rest = static_cast<std::int32_t>(q.total % q.n);
        EXPECT_EQ(modMsCalcs::magConstCaption(quotient, rest, q.n), q.text)
            << q.total << " / " << q.n;
    }
}

struct Refusal {
    const char* name;
    std::int32_t n;
    Cells cells;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class LoadSquareRefusals : public LoadSquare, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LoadSquareRefusals, OneMessageAndNothingChanged) {
    const std::vector<std::string> before = everything(run);
    const Refusal& r = GetParam();
    EXPECT_FALSE(loadSquare(run.s, r.n, r.cells, "Pasted"));
    EXPECT_EQ(run.msgBox.shown, std::vector<std::string>{r.message});
    EXPECT_EQ(everything(run), before);
}

constexpr std::int32_t kBig = 2'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    Squares, LoadSquareRefusals,
    ::testing::Values(
        Refusal{"OrderZero", 0, {}, "A square must have from 1 to 1625 rows!"},
        Refusal{"OrderTooLarge", 1626, {}, "A square must have from 1 to 1625 rows!"},
        Refusal{"TooFewNumbers", 2, {1, 2, 3}, "A square of order 2 must hold 4 numbers!"},
        Refusal{"RowSum", 2, {kBig, kBig, -kBig, 0}, "The sum of row 1 does not fit in 32 bits!"},
        Refusal{
            "ColumnSum", 2, {kBig, -kBig, kBig, 0}, "The sum of column 1 does not fit in 32 bits!"},
        Refusal{"Diagonal",
                2,
                {kBig, -kBig, -kBig, kBig},
                "The sum of the diagonal does not fit in 32 bits!"},
        Refusal{"AntiDiagonal",
                2,
                {-kBig, kBig, kBig, 0},
                "The sum of the antidiagonal does not fit in 32 bits!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
