// The order field of "Make &Report": a whole number from 1 to 32767, or our message.
#include <gtest/gtest.h>

#include "reports/ReportOrder.h"

namespace {

struct OrderCase {
    const char* text;
    int order;  // 0: refused
};

const OrderCase kCases[] = {
    {"3", 3},     {"32767", 32767}, {" 12 ", 12}, {"+7", 7},  {"7.0", 7},   {"1e1", 10},
    {"1", 1},     {"0", 0},         {"-3", 0},    {"7.5", 0}, {"4.5", 0},   {"32768", 0},
    {"99999", 0}, {"", 0},          {"abc", 0},   {"3x", 0},  {"1e400", 0}, {"0.9999", 0},
};

TEST(ReportOrder, WholeNumbersFromOneTo32767AndNothingElse) {
    for (const OrderCase& c : kCases) {
        const auto order = reportOrder::parse(c.text);
        if (c.order == 0) {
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
