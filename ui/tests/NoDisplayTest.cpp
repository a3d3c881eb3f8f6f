// Whether the window program finds a display, and the advice it gives when not.
#include <gtest/gtest.h>

#include <string>

#include "NoDisplay.h"

namespace {

TEST(NoDisplay, ADisplayIsAnyOfTheThreeSettingsNotEmpty) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        bool available;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},    {"", "", "", false},
        {":0", nullptr, nullptr, true},        {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "offscreen", true}, {"", nullptr, "xcb", true}};
    for (const Case& c : cases)
        EXPECT_EQ(displayAvailable(c.display, c.wayland, c.platform), c.available)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-");
}

TEST(NoDisplay, TheMessageSaysSoAndShowsKolvaneCli) {
    const std::string text = kNoDisplayText;
    EXPECT_NE(text.find("no display"), std::string::npos);
    EXPECT_NE(text.find("kolvane-cli square 5"), std::string::npos);
}

}  // namespace
