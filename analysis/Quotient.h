#pragma once
// An exact quotient of two whole numbers as text, for constants and
// differences that need not be whole: "34", "34.25", "-0.25", "10/3".
#include <cstdint>
#include <string>

namespace analysis {

// A whole number as it stands, a quotient whose decimal ends as that decimal,
// any other as the reduced fraction. den > 0.
std::string quotientText(std::int64_t num, std::int64_t den);

// The same as a JSON number: the decimal when it ends, else the nearest
// double in its shortest form.
std::string quotientJson(std::int64_t num, std::int64_t den);

}  // namespace analysis
