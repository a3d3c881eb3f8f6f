#pragma once
// The report window's fonts: Arial 8.25 pt for the window, Courier New 12 pt
// for the report box, each with a stand-in where the system lacks it.
#include <QFont>

namespace reportFonts {

// Arial, else Liberation Sans (same metrics), else the application's font; 8.25 pt.
QFont windowFont();

// Courier New, else Liberation Mono (same metrics), else the system's
// fixed-pitch font; 12 pt.
QFont boxFont();

}  // namespace reportFonts
