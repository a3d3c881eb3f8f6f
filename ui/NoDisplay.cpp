#include "NoDisplay.h"

#include <cstdlib>

const char* const kNoDisplayText =
    "kolvane: there is no display to open the window on (neither DISPLAY nor\n"
    "WAYLAND_DISPLAY is set).\n"
    "\n"
    "Without a display, use kolvane-cli, which runs the same commands in the terminal:\n"
    "  kolvane-cli square 5                      the magic square of order 5\n"
    "  kolvane-cli square 4 --rotate --json      rotated once, as JSON\n"
    "  kolvane-cli square 5 --save               saved into kx.mdb\n"
    "  kolvane-cli report 5                      the RTF report of the saved squares\n"
    "  kolvane-cli --help                        every command and option\n";

namespace {
bool set(const char* value) {
    return value != nullptr && *value != '\0';
}
}  // namespace

bool displayAvailable(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
    return set(display) || set(waylandDisplay) || set(qpaPlatform);
}

bool displayAvailable() {
    return displayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                            std::getenv("QT_QPA_PLATFORM"));
}
