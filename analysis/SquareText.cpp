#include "analysis/SquareText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace analysis {
namespace {

bool isSeparator(char c) {
    return c == '\t' || c == ',' || c == ';';
}

std::string lineText(std::size_t line) {
    return std::string("Line ") + std::to_string(line);
}

// "1 number", "3 numbers".
std::string counted(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A number as the user wrote it, cut short when it is long.
std::string shown(std::string_view token) {
    constexpr std::size_t kMax = 24;
    if (token.size() <= kMax) return std::string("\"") + std::string(token) + "\"";
    return std::string("\"") + std::string(token.substr(0, kMax)) + "...\"";
}

}  // namespace

NumberRead readWholeNumber(std::string_view t, std::int32_t& out) {
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    std::size_t i = 0;
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) negative = t[0] == '-', i = 1;
    if (i == t.size()) return NumberRead::NotWhole;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return NumberRead::NotWhole;
    // Leading zeros aside, more than ten digits can never fit.
    while (i + 1 < t.size() && t[i] == '0') ++i;
    if (t.size() - i > 10) return NumberRead::OutOfRange;
    std::int64_t v = 0;
    std::from_chars(t.data() + i, t.data() + t.size(), v);
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return NumberRead::OutOfRange;
    out = static_cast<std::int32_t>(v);
    return NumberRead::Ok;
}

std::string numberMessage(NumberRead result, std::string_view text) {
    if (result == NumberRead::OutOfRange)
        return shown(text) + " is out of range (-2147483648 to 2147483647)!";
    return shown(text) + " is not a whole number!";
}

namespace {

// Reads the numbers of one line onto cells; the count read, or an error.
std::string readLine(std::string_view line, std::size_t lineNo, std::vector<std::int32_t>& cells,
                     std::size_t& count) {
    count = 0;
    std::size_t p = 0;
    auto skipBlanks = [&] {
        while (p < line.size() && line[p] == ' ') ++p;
    };
    skipBlanks();
    while (p < line.size()) {
        const std::size_t start = p;
        while (p < line.size() && line[p] != ' ' && !isSeparator(line[p])) ++p;
        const std::string_view token = line.substr(start, p - start);
        if (token.empty())
            return lineText(lineNo) + ": number " + std::to_string(count + 1) + " is missing!";
        std::int32_t v = 0;
        const NumberRead read = readWholeNumber(token, v);
        if (read != NumberRead::Ok) return lineText(lineNo) + ": " + numberMessage(read, token);
        if (++count > static_cast<std::size_t>(kMaxTextOrder))
            return lineText(lineNo) + " has more than " + std::to_string(kMaxTextOrder) +
                   " numbers: a square can have at most " + std::to_string(kMaxTextOrder) + "!";
        cells.push_back(v);
        skipBlanks();
        if (p < line.size() && isSeparator(line[p])) {
            ++p;
            skipBlanks();
        }
    }
    return {};
}

ParsedSquare parse(std::string_view text, const std::string& emptyMessage) {
    ParsedSquare out;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t width = 0, rows = 0, firstBlank = 0, lineNo = 0, firstLine = 0, lastLine = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line ends at "\n", "\r\n" or a lone "\r".
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (pos < text.size())
            pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        ++lineNo;

        const bool blank =
            std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (blank) {
            if (rows > 0 && firstBlank == 0) firstBlank = lineNo;
            continue;
        }
        if (firstBlank != 0) {
            out.error = lineText(firstBlank) + " is empty!";
            return out;
        }
        if (rows == static_cast<std::size_t>(kMaxTextOrder)) {
            out.error = lineText(lineNo) + ": a square can have at most " +
                        std::to_string(kMaxTextOrder) + " lines!";
            return out;
        }
        std::size_t count = 0;
        out.error = readLine(line, lineNo, out.cells, count);
        if (!out.error.empty()) return out;
        if (rows == 0) {
            width = count;
            firstLine = lineNo;
            out.cells.reserve(width * width);
        } else if (count != width) {
            out.error = lineText(lineNo) + " has " + counted(count, "number") + ", but line " +
                        std::to_string(firstLine) + " has " + std::to_string(width) + "!";
            return out;
        }
        if (++rows > width) {
            out.error = lineText(lineNo) + ": a square of " + counted(width, "number") +
                        " a line has only " + counted(width, "line") + "!";
            return out;
        }
        lastLine = lineNo;
    }
    if (rows == 0) {
        out.error = emptyMessage;
    } else if (rows < width) {
        out.error = lineText(lastLine) + " is the last, but a square of " +
                    counted(width, "number") + " a line needs " + counted(width, "line") + "!";
    }
    if (out.ok()) out.n = static_cast<std::int32_t>(width);
    return out;
}

}  // namespace

ParsedSquare parseSquareText(std::string_view text, const std::string& emptyMessage) {
    ParsedSquare out = parse(text, emptyMessage);
    // A refused text gives no numbers at all, not the ones before the fault.
    if (!out.ok()) out.cells = {};
    return out;
}

std::string writeSquareText(const std::int32_t* cells, std::int32_t rows, std::int32_t cols,
                            TextFormat format) {
    std::string out;
    out.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) * 8 + 32);
    char buf[16];
    auto number = [&](std::int32_t v) {
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, res.ptr);
    };
    const bool json = format == TextFormat::Json;
    const char sep = format == TextFormat::Tsv ? '\t' : ',';
    if (json) out += std::string("{\"order\":") + std::to_string(rows) + ",\"square\":[";
    for (std::int32_t r = 0; r < rows; ++r) {
        if (json) out += r > 0 ? ",[" : "[";
        for (std::int32_t c = 0; c < cols; ++c) {
            if (c > 0) out += sep;
            number(cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                         static_cast<std::size_t>(c)]);
        }
        out += json ? ']' : '\n';
    }
    if (json) out += "]}\n";
    return out;
}

TextFormat formatForFileName(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "json") return TextFormat::Json;
    if (ext == "csv") return TextFormat::Csv;
    return TextFormat::Tsv;
}

}  // namespace analysis
