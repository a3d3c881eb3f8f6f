// Whether the window program finds a display, and the advice it gives when not.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/NoDisplay.h"

namespace {

TEST(NoDisplay, ReasonNamesWhatIsMissing) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        const char* reason;  // empty: a window can be opened
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"", "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {":0", nullptr, nullptr, ""},
        {":0.1", nullptr, nullptr, ""},
        {"unix:0", nullptr, nullptr, ""},
        {":7", nullptr, nullptr, "DISPLAY is :7, but no X server runs there"},
        {"otherhost:7", nullptr, nullptr, ""},
        {nullptr, "wayland-0", nullptr, ""},
        {nullptr, "wayland-9", nullptr,
         "WAYLAND_DISPLAY is wayland-9, but no Wayland compositor runs there"},
        {":7", "wayland-0", nullptr, ""},
        {":7", nullptr, "offscreen", ""},
        {"", nullptr, "xcb", ""},
    };
    const std::set<std::string> sockets = {"/tmp/.X11-unix/X0", "/run/user/1000/wayland-0"};
    const auto exists = [&](const std::string& p) { return sockets.count(p) > 0; };
    for (const Case& c : cases)
        EXPECT_EQ(noDisplayReason(c.display, c.wayland, c.platform, "/run/user/1000", exists),
                  c.reason)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-");
}

TEST(NoDisplay, TheMessageSaysSoAndShowsKolvaneCli) {
    const std::string text = noDisplayText("DISPLAY is :7, but no X server runs there");
    EXPECT_EQ(text.rfind("kolvane: there is no display to open the window on (DISPLAY is :7, ", 0),
              0u);
    EXPECT_NE(text.find("kolvane-cli square 5"), std::string::npos);
}

}  // namespace
