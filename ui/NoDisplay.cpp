#include "ui/NoDisplay.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

bool set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The socket of a local X display: ":0", ":0.1" and "unix:0" name
// /tmp/.X11-unix/X0. Empty for a display on another host.
std::string localXSocket(const std::string& display) {
    std::string rest;
    if (display.rfind(':', 0) == 0)
        rest = display.substr(1);
    else if (display.rfind("unix:", 0) == 0)
        rest = display.substr(5);
    else
        return {};
    const std::string number = rest.substr(0, rest.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return {};
    return "/tmp/.X11-unix/X" + number;
}

}  // namespace

std::string noDisplayReason(const char* display, const char* waylandDisplay,
                            const char* qpaPlatform, const char* runtimeDir,
                            const std::function<bool(const std::string&)>& socketExists) {
    if (set(qpaPlatform)) return {};
    if (set(display)) {
        const std::string socket = localXSocket(display);
        if (socket.empty() || socketExists(socket)) return {};
        if (!set(waylandDisplay))
            return std::string("DISPLAY is ") + display + ", but no X server runs there";
    }
    if (set(waylandDisplay)) {
        const std::string name = waylandDisplay;
        const std::string socket =
            name.front() == '/' ? name
                                : std::string(set(runtimeDir) ? runtimeDir : "") + "/" + name;
        if (socketExists(socket)) return {};
        return std::string("WAYLAND_DISPLAY is ") + waylandDisplay +
               ", but no Wayland compositor runs there";
    }
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string noDisplayReason() {
    return noDisplayReason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_RUNTIME_DIR"),
                           [](const std::string& path) {
                               struct stat st {};
                               return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
                           });
}

std::string noDisplayText(const std::string& reason) {
    return "kolvane: there is no display to open the window on (" + reason +
           ").\n"
           "\n"
           "Without a display, use kolvane-cli, which runs the same commands in the terminal:\n"
           "  kolvane-cli square 5                      the magic square of order 5\n"
           "  kolvane-cli square 4 --rotate --json      rotated once, as JSON\n"
           "  kolvane-cli square 5 --save               saved into kx.mdb\n"
           "  kolvane-cli report 5                      the RTF report of the saved squares\n"
           "  kolvane-cli --help                        every command and option\n";
}
