// The reader of the report's RTF: what it makes of groups, control words,
// destinations, paragraphs and table rows.
#include <gtest/gtest.h>

#include "reports/RtfModel.h"
#include "reports/tests/GoldenReports.h"

namespace {

std::string runText(const rtf::Paragraph& p) {
    std::string out;
    for (const rtf::Run& r : p.runs) out += r.text;
    return out;
}

std::vector<std::string> cellTexts(const rtf::Paragraph& p) {
    std::vector<std::string> out;
    for (const rtf::Cell& c : p.cells) out.push_back(c.text);
    return out;
}

TEST(RtfModel, ReadsTheReportOfOrderThree) {
    const rtf::Document d = rtf::parse(kReport3);
    // Two empty paragraphs of the head, four title lines with their empty
    // lines, three rows, the band's end, the two closing paragraphs.
    ASSERT_EQ(d.paragraphs.size(), 2u + 8u + 3u + 1u + 2u);
    EXPECT_EQ(d.defaultTab, 550);
    const rtf::Paragraph& title = d.paragraphs[2];
    EXPECT_EQ(runText(title), "Magic Squares of Order 3 ");
    EXPECT_EQ(title.align, rtf::Align::Center);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_TRUE(title.runs[0].format.bold);
    EXPECT_EQ(title.runs[0].format.halfPoints, 24);
    EXPECT_EQ(title.tabStops.size(), 14u);
    EXPECT_EQ(title.tabStops.front(), 550);
    EXPECT_EQ(runText(d.paragraphs[3]), "Magic Constant:  15");
    EXPECT_EQ(runText(d.paragraphs[5]), "1 Registered");
    EXPECT_EQ(runText(d.paragraphs[7]), "05/06/2024 - 14:03:07 ");

    const rtf::Paragraph& row = d.paragraphs[10];
    ASSERT_TRUE(row.isRow);
    EXPECT_EQ(cellTexts(row), (std::vector<std::string>{"8", "1", "6", "|", "0", "0", "0", "|", "0",
                                                        "0", "0", "|"}));
    EXPECT_FALSE(row.cells[0].format.bold);
    EXPECT_EQ(row.cells[0].format.halfPoints, 20);
    EXPECT_EQ(row.align, rtf::Align::Left);
    EXPECT_EQ(cellTexts(d.paragraphs[12])[2], "2");
    EXPECT_FALSE(d.paragraphs[13].isRow);
    EXPECT_TRUE(d.paragraphs[13].runs.empty());
    EXPECT_EQ(d.paragraphs[13].mark.halfPoints, 20);
    EXPECT_TRUE(d.paragraphs.back().tabStops.empty());  // after \pard
    EXPECT_EQ(d.longestCell, 1u);
}

TEST(RtfModel, RowsWithDefinitionsReadAsWithout) {
    const rtf::Document plain = rtf::parse(R"({\rtf1 \intbl 12\cell \intbl -3\cell \row \par})");
    const rtf::Document defined =
        rtf::parse(R"({\rtf1 \trowd\cellx600\cellx1200 \intbl 12\cell \intbl -3\cell \row \par})");
    for (const rtf::Document* d : {&plain, &defined}) {
        ASSERT_EQ(d->paragraphs.size(), 2u);
        EXPECT_EQ(cellTexts(d->paragraphs[0]), (std::vector<std::string>{"12", "-3"}));
        EXPECT_EQ(d->longestCell, 2u);
    }
}

TEST(RtfModel, GroupsScopeFormattingAndDestinationsAreSkipped) {
    const rtf::Document d =
        rtf::parse(R"({\rtf1{\fonttbl{\f0 Courier;}}{\*\generator x;}{\info{\title T}})"
                   R"(a{\b b\fs40 c}d\b0 e\unknownword12 f\'e9\{\}\\\par})");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& runs = d.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].format.halfPoints, 40);
    EXPECT_EQ(runs[3].text, "def\xc3\xa9{}\\");  // the blank after 12 ends the word
    EXPECT_FALSE(runs[3].format.bold);
    EXPECT_EQ(runs[3].format.halfPoints, 24);
}

TEST(RtfModel, ParagraphPropertiesAndTheirReset) {
    const rtf::Document d =
        rtf::parse(R"({\rtf1\qc\tx100\tx200 a\tab b\par\qr r\par\pard l\line m\par\qj j})");
    ASSERT_EQ(d.paragraphs.size(), 4u);
    EXPECT_EQ(d.paragraphs[0].align, rtf::Align::Center);
    EXPECT_EQ(d.paragraphs[0].tabStops, (std::vector<int>{100, 200}));
    EXPECT_EQ(runText(d.paragraphs[0]), "a\tb");
    EXPECT_EQ(d.paragraphs[1].align, rtf::Align::Right);
    EXPECT_EQ(d.paragraphs[2].align, rtf::Align::Left);
    EXPECT_TRUE(d.paragraphs[2].tabStops.empty());
    EXPECT_EQ(runText(d.paragraphs[2]), "l\nm");
    // The last paragraph has no \par and still shows.
    EXPECT_EQ(runText(d.paragraphs[3]), "j");
    EXPECT_EQ(d.paragraphs[3].align, rtf::Align::Justify);
}

// Runs and cells hold UTF-8 whatever the document wrote: \'hh and raw 8-bit
// bytes as Latin-1, \uN as the code point, its fallback skipped per \ucN.
TEST(RtfModel, CharactersBeyondAsciiReadAsUtf8) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"\\'e9t\\'E9", "\xc3\xa9t\xc3\xa9"},
        {"caf\xe9", "caf\xc3\xa9"},  // raw 8-bit text
        {"\\~", "\xc2\xa0"},
        {"\\u19979?\\u21320?3", "下午3"},
        {"\\u19979 ?x", "下x"},         // the blank ends the word; '?' is the fallback
        {"\\u65306?", "\xef\xbc\x9a"},  // unsigned, as some writers give it
        {"\\u-10179?\\u-8704?!", "\xf0\x9f\x98\x80!"},
        {"\\u-10179?x", "\xef\xbf\xbdx"},  // a lone half
        {"\\u-8704?x", "\xef\xbf\xbdx"},
        {"\\uc2\\u19979\\'3f\\'3fx", "下x"},  // two fallback characters, \'hh one each
        {"\\uc0\\u19979 x", "下x"},
        {"\\u19979\\'80\\u21320\\par 2", "下午2"},  // any control is one character
        {"{\\uc0}\\u19979?", "下"},                 // \uc is scoped to its group
        {"\\u19979{x}", "下x"},                     // a group ends the fallback
        {"\\u99999?z", "z"},                        // out of range: nothing, fallback skipped
    };
    for (const Case& c : cases) {
        const rtf::Document d = rtf::parse(std::string("{\\rtf1\\ansi ") + c.rtf + "}");
        ASSERT_EQ(d.paragraphs.size(), 1u) << c.rtf;
        EXPECT_EQ(runText(d.paragraphs[0]), c.text) << c.rtf;
    }
    // Columns are as wide as the longest cell in characters, not bytes.
    const rtf::Document row =
        rtf::parse("{\\rtf1 \\intbl \\u19979?\\'e9\\cell \\intbl 7\\cell \\row }");
    ASSERT_EQ(row.paragraphs.size(), 1u);
    EXPECT_EQ(cellTexts(row.paragraphs[0]), (std::vector<std::string>{"下\xc3\xa9", "7"}));
    EXPECT_EQ(row.longestCell, 2u);
}

TEST(RtfModel, BrokenInputReadsWithoutFailing) {
    for (const char* text :
         {"", "{", "}", "}}}{{{", "\\", "{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\fs99999999999999 x}",
          "{\\rtf1 \\intbl 1\\cell 2", "\\intbl \\row", "{\\*"}) {
        const rtf::Document d = rtf::parse(text);
        for (const rtf::Paragraph& p : d.paragraphs)
            for (const rtf::Run& r : p.runs) EXPECT_LE(r.format.halfPoints, 3276) << text;
    }
    const rtf::Document open = rtf::parse("{\\rtf1 \\intbl 1\\cell 2");
    ASSERT_EQ(open.paragraphs.size(), 1u);
    EXPECT_EQ(cellTexts(open.paragraphs[0]), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
