// Texts of the locale written into the report as RTF, and read back by our
// reader as the same characters.
#include <gtest/gtest.h>

#include <ostream>

#include "reports/RtfEscape.h"
#include "reports/RtfModel.h"

namespace {

struct EscapeCase {
    const char* name;
    std::string in;  // UTF-8, or not
    std::string rtf;
    bool readsBack;  // false where the input was not UTF-8
};

const EscapeCase kCases[] = {
    {"AsciiUnchanged", "05/06/2024 - 14:03:07 AM", "05/06/2024 - 14:03:07 AM", true},
    {"BracesAndBackslash", "{a}\\b", "\\{a\\}\\\\b", true},
    {"Latin1",
     "18 d\xc3\xa9"
     "c.",
     "18 d\\'e9c.", true},
    {"TopOfLatin1", "\xc3\xbf", "\\'ff", true},
    {"ControlCharacter", "a\tb", "a\\'09b", true},
    {"Chinese", "下午3:24:45", "\\u19979?\\u21320?3:24:45", true},
    {"AboveSignedRange", "\xef\xbc\x9a", "\\u-230?", true},  // U+FF1A, fullwidth colon
    {"EmojiAsSurrogatePair", "\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?", true},
    {"StrayContinuationByte", "a\x80z", "a?z", false},
    {"CutShortSequence", "1\xe4\xb8", "1??", false},
    {"Overlong", "\xc0\xaf", "??", false},
    {"Surrogate", "\xed\xa0\x80", "???", false},
    {"BeyondUnicode", "\xf4\x90\x80\x80", "????", false},
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscape, WritesAndReadsBack) {
    const EscapeCase& c = GetParam();
    const std::string rtf = rtfEscape::text(c.in);
    EXPECT_EQ(rtf, c.rtf);
    const rtf::Document d = rtf::parse("{\\rtf1\\ansi " + rtf + "\\par }");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 1u);
    const std::string back = d.paragraphs[0].runs[0].text;
    if (c.readsBack)
        EXPECT_EQ(back, c.in);
    else
        EXPECT_EQ(back, c.rtf);  // only '?' and ASCII left
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfEscape, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
