#pragma once
// Readable names for value-parameterized tests: GoogleTest allows letters,
// digits and underscores only, so a case's text is spelled with those
// ("4.5" -> "4Point5", "-3" -> "Minus3", " 7 " -> "_7_", "" -> "Empty").
#include <string>

inline std::string testName(const std::string& text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else if (c == '-')
            name += "Minus";
        else if (c == '+')
            name += "Plus";
        else if (c == '.')
            name += "Point";
        else
            name += '_';
    }
    return name;
}
