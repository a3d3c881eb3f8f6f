// The system clock of the report's title: the C library's %x and %X under
// the user's LC_TIME, at a fixed moment, in the C locale and in locales made
// for the test.
#include <gtest/gtest.h>

#include "base/ClockPort.h"
#include "testsupport/TestLocale.h"

namespace {

// 18 December 2026, 17:20:18 UTC.
std::time_t fixedMoment() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 18;
    t.tm_hour = 17;
    t.tm_min = 20;
    t.tm_sec = 18;
    return timegm(&t);
}

struct ClockCase {
    const char* name;
    const char* made;  // a locale to make first, or "" for one always there
    std::map<std::string, std::string> env;
    const char* date;
    const char* time;
};

const ClockCase kClockCases[] = {
    {"CUtf8", "", {{"LC_ALL", ""}, {"LC_TIME", "C.UTF-8"}, {"LANG", ""}}, "12/18/26", "17:20:18"},
    {"NoLocaleSet", "", {{"LC_ALL", ""}, {"LC_TIME", ""}, {"LANG", ""}}, "12/18/26", "17:20:18"},
    {"NotInstalledIsC",
     "",
     {{"LC_ALL", ""}, {"LC_TIME", "xx_XX.UTF-8"}, {"LANG", ""}},
     "12/18/26",
     "17:20:18"},
    {"German",
     "de_DE.UTF-8",
     {{"LC_ALL", ""}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", "C"}},
     "18.12.2026",
     "17:20:18"},
    {"BritishFromLang",
     "en_GB.UTF-8",
     {{"LC_ALL", ""}, {"LC_TIME", ""}, {"LANG", "en_GB.UTF-8"}},
     "18/12/26",
     "17:20:18"},
    {"AllOverridesTime",
     "en_GB.UTF-8",
     {{"LC_ALL", "en_GB.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", ""}},
     "18/12/26",
     "17:20:18"},
    // Another character set comes out as UTF-8.
    {"KoreanEucKr",
     "ko_KR.EUC-KR",
     {{"LC_ALL", ""}, {"LC_TIME", "ko_KR.EUC-KR"}, {"LANG", ""}},
     "2026년 12월 18일",
     "17시 20분 18초"},
};

class SystemClockAt : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SystemClockAt, FormatsTheMomentByTheUsersTimeLocale) {
    const ClockCase& c = GetParam();
    if (*c.made && !makeTestLocale(c.made))
        GTEST_SKIP() << c.made << " cannot be made here (localedef and the locales package)";
    std::map<std::string, std::string> env = c.env;
    env["TZ"] = "UTC";
    const LocaleScope scope(env);
    const SystemClock clock(fixedMoment);
    EXPECT_EQ(clock.shortDate(), c.date);
    EXPECT_EQ(clock.timeText(), c.time);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemClockAt, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
