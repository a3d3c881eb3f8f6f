#pragma once
// Whether the window program can reach a display, and what it says when it
// cannot: on a machine without one it points to kolvane-cli instead of
// failing with the toolkit's error.
#include <string>

// True when DISPLAY or WAYLAND_DISPLAY is set (not empty), or QT_QPA_PLATFORM
// names a platform of its own (offscreen, vnc, ...).
bool displayAvailable(const char* display, const char* waylandDisplay, const char* qpaPlatform);
bool displayAvailable();

extern const char* const kNoDisplayText;
