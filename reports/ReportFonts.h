#pragma once
// The report box's font, Courier New 12 pt with a stand-in where the system
// lacks it. The window's own font is the program's Arial (qtcommon/UiFont.h).
#include <QFont>

namespace reportFonts {

// Courier New, else Liberation Mono (same metrics), else the system's
// fixed-pitch font; 12 pt.
QFont boxFont();

}  // namespace reportFonts
