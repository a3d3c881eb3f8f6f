#pragma once
// The report as the report window saves it: the built document with every
// table row opened by its row definition ("\trowd" and one "\cellx" per cell),
// and otherwise unchanged. Without row definitions word processors drop the
// cells, and with them every number of the squares.
//
//   \intbl 8\cell \intbl 1\cell \row
// becomes
//   \trowd\cellx360\cellx720 \intbl 8\cell \intbl 1\cell \row
#include <string>

namespace savedForm {

// Every cell of the document gets the same width: the longest cell text plus
// two characters of the body's 10-point fixed-pitch font.
std::string withRowDefinitions(const std::string& document);

// What "&Save" writes when the box holds no report yet: an empty document.
inline constexpr const char* kEmptyDocument = "{\\rtf1\\ansi\\deff0\\par }";

}  // namespace savedForm
