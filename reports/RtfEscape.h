#pragma once
// Texts that come from outside the document (the locale's date and time) put
// into RTF as text: printable ASCII as it is, "\", "{" and "}" as control
// symbols, everything else as \'hh (up to U+00FF) or \uN? (beyond, UTF-16
// units as signed 16-bit numbers, '?' the fallback for readers without
// Unicode). Bytes that are not UTF-8 become '?'.
#include <string>

namespace rtfEscape {

std::string text(const std::string& utf8);

}  // namespace rtfEscape
