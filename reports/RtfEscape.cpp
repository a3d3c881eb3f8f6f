#include "reports/RtfEscape.h"

#include <cstdint>

namespace rtfEscape {

namespace {

// The code point of the UTF-8 sequence at s[i], its length in `length`;
// -1 for a byte that starts no valid sequence (overlong forms, surrogates and
// values beyond U+10FFFF included).
std::int32_t decode(const std::string& s, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    length = 1;
    if (b < 0x80) return b;
    std::size_t count = 0;
    std::int32_t cp = 0;
    std::int32_t minimum = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        count = 1, cp = b & 0x1F, minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        count = 2, cp = b & 0x0F, minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        count = 3, cp = b & 0x07, minimum = 0x10000;
    } else {
        return -1;
    }
    if (i + count >= s.size()) return -1;  // cut short
    for (std::size_t k = 1; k <= count; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    length = count + 1;
    return cp;
}

void appendHex(std::string& out, std::int32_t value) {
    static const char kDigits[] = "0123456789abcdef";
    out += "\\'";
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

// One UTF-16 unit as RTF wants it: a signed 16-bit number.
void appendUnit(std::string& out, std::int32_t unit) {
    out += "\\u";
    out += std::to_string(unit > 32767 ? unit - 65536 : unit);
    out += '?';
}

}  // namespace

std::string text(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const std::int32_t cp = decode(utf8, i, length);
        i += length;
        if (cp < 0) {
            out += '?';
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp <= 0xFF) {
            // Control characters too: raw, a line break would be lost to the reader.
            appendHex(out, cp);
        } else if (cp <= 0xFFFF) {
            appendUnit(out, cp);
        } else {
            appendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            appendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace rtfEscape
