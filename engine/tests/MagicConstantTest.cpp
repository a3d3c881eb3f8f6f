#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPorts.h"
#include "TestNames.h"
#include "modMsCalcs.h"

namespace {

struct ConstantCase {
    std::int16_t n, a, d;
    std::int32_t constant;
    bool overflow;
};

class MagicConstant : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(MagicConstant, IsOneLineOfTheProgression) {
    const ConstantCase& c = GetParam();
    HeadlessRun run;
    bool overflowed = !c.overflow;
    EXPECT_EQ(modMsCalcs::CalcMagicConstant(run.s, c.n, c.a, c.d, &overflowed), c.constant);
    EXPECT_EQ(overflowed, c.overflow);
    if (c.overflow) {
        EXPECT_EQ(run.msgBox.shown, std::vector<std::string>{"Error: 6 - Overflow"});
        EXPECT_EQ(run.s.st.strMsg, "Error: 6 - Overflow");
    } else {
        EXPECT_TRUE(run.msgBox.shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MagicConstant,
    ::testing::Values(ConstantCase{1, 1, 1, 1, false}, ConstantCase{2, 1, 1, 5, false},
                      ConstantCase{3, 1, 1, 15, false}, ConstantCase{4, 1, 1, 34, false},
                      ConstantCase{5, 1, 1, 65, false}, ConstantCase{6, 1, 1, 111, false},
                      ConstantCase{7, 1, 1, 175, false}, ConstantCase{8, 1, 1, 260, false},
                      ConstantCase{9, 1, 1, 369, false}, ConstantCase{10, 1, 1, 505, false},
                      ConstantCase{3, 5, 2, 39, false}, ConstantCase{4, 1, 3, 94, false},
                      ConstantCase{6, -10, 1, 45, false},
                      ConstantCase{1625, 1, 1, 2145508625, false},
                      ConstantCase{1626, 1, 1, 0, true},
                      // 2a leaves 16 bits.
                      ConstantCase{3, 16384, 1, 0, true}, ConstantCase{3, -16385, 1, 0, true},
                      ConstantCase{3, 16383, 1, 49161, false},
                      // A genuine constant of 0 is not an overflow.
                      ConstantCase{3, -4, 1, 0, false}),
    [](const auto& info) {
        const ConstantCase& c = info.param;
        return "n" + std::to_string(c.n) + "a" + testName(std::to_string(c.a)) + "d" +
               testName(std::to_string(c.d));
    });

TEST(MagicConstant, WithoutTheFlagStillReportsAndReturnsZero) {
    HeadlessRun run;
    EXPECT_EQ(modMsCalcs::CalcMagicConstant(run.s, 2000, 1, 1), 0);
    EXPECT_EQ(run.msgBox.shown.size(), 1u);
}

}  // namespace
