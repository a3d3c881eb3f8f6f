#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Numeric.h"
#include "base/RuntimeError.h"
#include "testsupport/TestNames.h"

namespace {

struct NumericCase {
    const char* text;
    bool numeric;
};

class CheckNumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(CheckNumericTest, AcceptsNumbersOnly) {
    EXPECT_EQ(CheckNumeric(GetParam().text), GetParam().numeric ? 1 : 0) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckNumericTest,
    ::testing::Values(NumericCase{"", false}, NumericCase{"abc", false}, NumericCase{"   ", false},
                      NumericCase{"3", true}, NumericCase{"  12  ", true}, NumericCase{"-7", true},
                      NumericCase{"+7", true}, NumericCase{"4.5", true}, NumericCase{".5", true},
                      NumericCase{"5.", true}, NumericCase{"9e3", true}, NumericCase{"1E-2", true},
                      NumericCase{"2d2", true}, NumericCase{"1e400", true},
                      NumericCase{"1e", false}, NumericCase{"-", false}, NumericCase{".", false},
                      NumericCase{"3x", false}, NumericCase{"1 2", false},
                      NumericCase{"--1", false}, NumericCase{"0x10", false}),
    [](const auto& info) { return testName(info.param.text); });

struct ReadCase {
    const char* text;
    int expected;  // the value, or -100000 - error number
};

class ReadInt16Test : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadInt16Test, RoundsHalvesToEvenAndChecksRange) {
    const auto& c = GetParam();
    if (c.expected <= -100000) {
        try {
            num::readInt16(c.text);
            FAIL() << c.text << " should fail";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), -100000 - c.expected) << c.text;
        }
    } else {
        EXPECT_EQ(num::readInt16(c.text), c.expected) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadInt16Test,
                         ::testing::Values(ReadCase{"4.5", 4}, ReadCase{"5.5", 6},
                                           ReadCase{"2.5", 2}, ReadCase{"3.5", 4},
                                           ReadCase{"-2.5", -2}, ReadCase{"9e3", 9000},
                                           ReadCase{"32767", 32767}, ReadCase{"-32768", -32768},
                                           ReadCase{"32767.4", 32767}, ReadCase{"32767.5", -100006},
                                           ReadCase{"40000", -100006}, ReadCase{"1e400", -100006},
                                           ReadCase{"-1e400", -100006}, ReadCase{"abc", -100013},
                                           ReadCase{"", -100013}),
                         [](const auto& info) { return testName(info.param.text); });

// Beyond a double's range a number is too large or too small by where its
// first significant digit stands, whatever the sign of its exponent.
TEST(ParseNumber, BeyondADoublesRangeIsInfinityOrZeroByMagnitude) {
    const std::string ones(400, '1');
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0.0},
        {ones + "e-5", HUGE_VAL},
        {"0." + zeros + "1e5", 0.0},
        {"0." + zeros + "1", 0.0},
        {zeros + ones, HUGE_VAL},
        {"1e99999999999999999999", HUGE_VAL},
        {"1e-99999999999999999999", 0.0},
    };
    for (const auto& c : cases) {
        const auto v = num::parseNumber(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

TEST(CheckedArithmetic, RaisesOverflowInsteadOfWrapping) {
    EXPECT_EQ(num::add16(32766, 1), 32767);
    EXPECT_THROW(num::add16(32767, 1), RuntimeError);
    EXPECT_THROW(num::mul16(200, 200), RuntimeError);
    EXPECT_EQ(num::sub16(-32767, 1), -32768);
    EXPECT_THROW(num::add32(2147483647, 1), RuntimeError);
    EXPECT_THROW(num::mul32(65536, 65536), RuntimeError);
    EXPECT_EQ(num::mul32(-65536, 32768), -2147483647 - 1);
    EXPECT_EQ(num::round32(2147483647.4), 2147483647);
    EXPECT_THROW(num::round32(2147483647.5), RuntimeError);
    try {
        num::add32(2147483647, 1);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(errorReportText(e), "Error: 6 - Overflow");
    }
}

}  // namespace
