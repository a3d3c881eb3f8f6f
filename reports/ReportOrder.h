#pragma once
// The order typed in the report window's order field (or given to
// kolvane-cli report): a whole 16-bit number. Anything else gets one message
// of ours instead of a report. An order of 0 or below is taken: no table
// exists for it, and the report says so as for any order without a table.
#include <cstdint>
#include <optional>
#include <string>

namespace reportOrder {

// The order of a text that is a number (blanks around it allowed, "7", "7.0",
// "+7", "-3") with a whole value in -32768..32767; empty otherwise ("7.5",
// "32768", "abc", "").
std::optional<std::int16_t> parse(const std::string& text);

// "The n-Order must be a whole number from 1 to 32767, not "abc"." (the orders
// a table can exist for)"
std::string invalidMessage(const std::string& text);

}  // namespace reportOrder
