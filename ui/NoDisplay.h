#pragma once
// Whether the window program can reach a display, and what it says when it
// cannot: on a machine without one it points to kolvane-cli instead of
// failing with the toolkit's error.
#include <functional>
#include <string>

// Why no window can be opened, or empty when one can: neither DISPLAY nor
// WAYLAND_DISPLAY set, or a local X display (":0", "unix:0.0") or Wayland
// socket that does not exist. A QT_QPA_PLATFORM of its own (offscreen, vnc,
// ...) and remote X displays ("host:0") are taken on trust. socketExists tells
// whether a socket file is there (the real file system, or a test's stand-in).
std::string noDisplayReason(const char* display, const char* waylandDisplay,
                            const char* qpaPlatform, const char* runtimeDir,
                            const std::function<bool(const std::string&)>& socketExists);
std::string noDisplayReason();

// The advice for a machine without a display, with the reason in its first line.
std::string noDisplayText(const std::string& reason);
