#pragma once
// Inside the square-file reader: one whole number of a file, read with the
// reason it is refused, shared by the CSV, text and JSON readers.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace squareFile::detail {

// The number the text spells, or the reason it cannot be a cell.
inline std::optional<std::int32_t> wholeNumber(std::string_view text, std::string& why) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    const bool whole = !digits.empty() && end == digits.data() + digits.size() &&
                       (ec == std::errc() || ec == std::errc::result_out_of_range);
    if (!whole) {
        // Appended: GCC 12 at -O3 warns falsely on "\"" + text (-Wrestrict).
        why = '"';
        why += text;
        why += "\" is not a whole number";
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max()) {
        why = std::string(text) + " is outside the range of a cell (-2147483648 to 2147483647)";
        return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

inline std::string lineText(std::int32_t line) {
    return "line " + std::to_string(line);
}

}  // namespace squareFile::detail
