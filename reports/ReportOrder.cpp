#include "reports/ReportOrder.h"

#include <cmath>

#include "base/Numeric.h"

namespace reportOrder {

std::optional<std::int16_t> parse(const std::string& text) {
    const std::optional<double> value = num::parseNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    if (*value != std::floor(*value) || *value < -32768 || *value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::string invalidMessage(const std::string& text) {
    return "The n-Order must be a whole number from 1 to 32767, not \"" + text + "\".";
}

}  // namespace reportOrder
