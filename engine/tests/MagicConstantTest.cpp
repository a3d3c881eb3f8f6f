#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/modMsCalcs.h"
#include "testsupport/RecordingPorts.h"
#include "testsupport/TestNames.h"

namespace {

struct ConstantCase {
    std::int16_t n, a = 1, d = 1;
    std::int32_t constant = 0;
    bool overflow = false;
};

class MagicConstant : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(MagicConstant, IsOneLineOfTheProgression) {
    const ConstantCase& c = GetParam();
    HeadlessRun run;
    const std::optional<std::int32_t> constant =
        modMsCalcs::CalcMagicConstant(run.s, c.n, c.a, c.d);
    EXPECT_EQ(constant.has_value(), !c.overflow);
    EXPECT_EQ(constant.value_or(0), c.constant);
    if (c.overflow) {
        EXPECT_EQ(run.msgBox.shown, std::vector<std::string>{"Error: 6 - Overflow"});
        EXPECT_EQ(run.s.st.strMsg, "Error: 6 - Overflow");
    } else {
        EXPECT_TRUE(run.msgBox.shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MagicConstant,
    ::testing::Values(ConstantCase{.n = 1, .constant = 1}, ConstantCase{.n = 2, .constant = 5},
                      ConstantCase{.n = 3, .constant = 15}, ConstantCase{.n = 4, .constant = 34},
                      ConstantCase{.n = 5, .constant = 65}, ConstantCase{.n = 6, .constant = 111},
                      ConstantCase{.n = 7, .constant = 175}, ConstantCase{.n = 8, .constant = 260},
                      ConstantCase{.n = 9, .constant = 369}, ConstantCase{.n = 10, .constant = 505},
                      ConstantCase{.n = 3, .a = 5, .d = 2, .constant = 39},
                      ConstantCase{.n = 4, .d = 3, .constant = 94},
                      ConstantCase{.n = 6, .a = -10, .constant = 45},
                      ConstantCase{.n = 1625, .constant = 2145508625},
                      ConstantCase{.n = 1626, .overflow = true},
                      // 2a leaves 16 bits.
                      ConstantCase{.n = 3, .a = 16384, .overflow = true},
                      ConstantCase{.n = 3, .a = -16385, .overflow = true},
                      ConstantCase{.n = 3, .a = 16383, .constant = 49161},
                      // A genuine constant of 0 is not an overflow.
                      ConstantCase{.n = 3, .a = -4, .constant = 0}),
    [](const auto& info) {
        const ConstantCase& c = info.param;
        return "n" + std::to_string(c.n) + "a" + testName(std::to_string(c.a)) + "d" +
               testName(std::to_string(c.d));
    });

TEST(MagicConstant, AnOverflowIsReportedOnceAndGivesNoConstant) {
    HeadlessRun run;
    EXPECT_EQ(modMsCalcs::CalcMagicConstant(run.s, 2000, 1, 1), std::nullopt);
    EXPECT_EQ(run.msgBox.shown.size(), 1u);
}

}  // namespace
