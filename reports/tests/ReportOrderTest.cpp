// The order field of "Make &Report": a whole 16-bit number, or our message.
#include <gtest/gtest.h>

#include "reports/ReportOrder.h"

namespace {

struct OrderCase {
    const char* text;
    std::optional<int> order;  // empty: refused
};

const OrderCase kCases[] = {
    {"3", 3},    {"32767", 32767}, {" 12 ", 12},  {"+7", 7},      {"7.0", 7},
    {"1e1", 10}, {"1", 1},         {"0", 0},      {"-3", -3},     {"-32768", -32768},
    {"7.5", {}}, {"4.5", {}},      {"32768", {}}, {"-32769", {}}, {"99999", {}},
    {"", {}},    {"abc", {}},      {"3x", {}},    {"1e400", {}},  {"0.9999", {}},
};

// Orders of 0 and below are taken: the report then finds no table for them.
TEST(ReportOrder, WholeSixteenBitNumbersAndNothingElse) {
    for (const OrderCase& c : kCases) {
        const auto order = reportOrder::parse(c.text);
        if (!c.order) {
            EXPECT_FALSE(order.has_value()) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(order.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(*order, c.order) << '"' << c.text << '"';
        }
    }
}

TEST(ReportOrder, MessageQuotesTheText) {
    EXPECT_EQ(reportOrder::invalidMessage("4.5"),
              "The n-Order must be a whole number from 1 to 32767, not \"4.5\".");
}

}  // namespace
