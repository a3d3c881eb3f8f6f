#pragma once
// The order typed in the report window's order field (or given to
// kolvane-cli report): a whole number from 1 to 32767. Anything else gets
// one message of ours instead of a report.
#include <cstdint>
#include <optional>
#include <string>

namespace reportOrder {

// The order of a text that is a number (blanks around it allowed, "7", "7.0",
// "+7") with a whole value in 1..32767; empty otherwise ("7.5", "0", "abc", "").
std::optional<std::int16_t> parse(const std::string& text);

// "The n-Order must be a whole number from 1 to 32767, not "abc"."
std::string invalidMessage(const std::string& text);

}  // namespace reportOrder
