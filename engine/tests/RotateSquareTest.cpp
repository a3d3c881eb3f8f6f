#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/modMsCalcs.h"
#include "engine/tests/EngineTestSupport.h"

namespace {

void load(Session& s, std::int16_t n) {
    s.st.intNOrder = n;
    s.st.lngMagicSq.redim(n);
    for (std::int32_t i = 0; i < n * n; ++i) s.st.lngMagicSq.data()[i] = i + 1;
}

TEST(RotateSquare, TurnsAQuarterClockwise) {
    HeadlessRun run;
    load(run.s, 3);
    modMsCalcs::RotateSquare(run.s);
    EXPECT_EQ(rowsOf(run.s.st.lngMagicSq), parseRows("7 4 1 / 8 5 2 / 9 6 3"));
    EXPECT_EQ(run.pointer.value, pointer::Default);
    EXPECT_TRUE(run.msgBox.shown.empty());
}

// Orders around the tile size: (r, c) lands on (c, n + 1 - r), and four turns
// give the square back.
TEST(RotateSquare, MovesEveryCellForAnyOrder) {
    for (std::int16_t n : {1, 2, 63, 64, 65, 130}) {
        HeadlessRun run;
        load(run.s, n);
        modMsCalcs::RotateSquare(run.s);
        bool moved = true;
        for (std::int32_t r = 1; r <= n; ++r)
            for (std::int32_t c = 1; c <= n; ++c)
                moved &= run.s.st.lngMagicSq(c, n + 1 - r) == (r - 1) * n + c;
        EXPECT_TRUE(moved) << n;
        for (int k = 0; k < 3; ++k) modMsCalcs::RotateSquare(run.s);
        bool back = true;
        for (std::int32_t i = 0; i < n * n; ++i) back &= run.s.st.lngMagicSq.data()[i] == i + 1;
        EXPECT_TRUE(back) << n;
    }
}

TEST(RotateSquare, WithoutASquareMakesOneReport) {
    HeadlessRun run;
    run.s.st.intNOrder = 50;
    modMsCalcs::RotateSquare(run.s);
    EXPECT_EQ(run.msgBox.shown, std::vector<std::string>{"Error: 9 - Subscript out of range"});
    EXPECT_EQ(run.pointer.value, pointer::Default);
}

}  // namespace
