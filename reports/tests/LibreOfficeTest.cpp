// A saved report opened by a word processor: LibreOffice, converting it to
// text, finds the title lines and every number of every square, in order.
// Skipped where LibreOffice is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "reports/SavedForm.h"
#include "reports/tests/GoldenReports.h"
#include "reports/tests/SampleReports.h"

namespace {

namespace fs = std::filesystem;

bool haveOffice() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

bool havePdfText() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Blank runs (LibreOffice writes some blanks as U+2006) become one space.
std::string squeezeBlanks(const std::string& text) {
    std::string s = std::regex_replace(text, std::regex("\xE2\x80\x86"), " ");
    return std::regex_replace(s, std::regex("[ \\t]+"), " ");
}

std::vector<std::string> numbersIn(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

struct Converted {
    const char* name;
    const std::string* document;
    const char* titleLines[4];
};

TEST(LibreOffice, ReadsEveryNumberOfASavedReport) {
    if (!haveOffice()) GTEST_SKIP() << "soffice is not installed";
    // A folder of this run's own: two test runs at once must not share one.
    const fs::path dir =
        fs::temp_directory_path() / ("kv-reports-office-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");

    const Converted cases[] = {
        {"Ord4",
         &kReport4,
         {"Magic Squares of Order 4", "Magic Constant: 34", "4 Registered",
          "05/06/2024 - 14:03:07"}},
        {"Ord9",
         &kReport9,
         {"Magic Squares of Order 9", "Magic Constant: 369", "2 Registered",
          "05/06/2024 - 14:03:07"}},
    };
    std::string files;
    for (const Converted& c : cases) {
        std::ofstream(dir / (std::string(c.name) + ".rtf"), std::ios::binary)
            << savedForm::withRowDefinitions(*c.document);
        files += " '" + (dir / (std::string(c.name) + ".rtf")).string() + "'";
    }
    // A profile of its own, so a LibreOffice already running does not take the job.
    const std::string command = "timeout 180 soffice -env:UserInstallation=file://" +
                                (dir / "profile").string() +
                                " --headless --convert-to txt:Text --outdir '" +
                                (dir / "out").string() + "'" + files + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::regex cell("\\\\intbl (-?[0-9]+)\\\\cell ");
    const std::regex number("(?:^|[^0-9-])(-?[0-9]+)");
    for (const Converted& c : cases) {
        const std::string text =
            squeezeBlanks(readFile(dir / "out" / (std::string(c.name) + ".txt")));
        ASSERT_FALSE(text.empty()) << c.name;
        for (const char* line : c.titleLines)
            EXPECT_NE(text.find(line), std::string::npos) << c.name << ": " << line;
        const std::size_t bodyStart = text.find("14:03:07") + 8;
        EXPECT_EQ(numbersIn(text.substr(bodyStart), number), numbersIn(*c.document, cell))
            << c.name;
    }
    fs::remove_all(dir);
}

// The saved report as a word processor lays it out on paper: each row of a
// band is one line holding its numbers in order, a blank line separates the
// bands, and every number lies inside the page, up to order 44.
struct Paper {
    const char* name;
    int order;
    int squares;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A page break is a break between lines too.
        std::size_t ff;
        while ((ff = line.find('\f')) != std::string::npos) {
            out.push_back(line.substr(0, ff));
            line = line.substr(ff + 1);
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> numberWords(const std::string& line) {
    return numbersIn(line, std::regex("(?:^|[^0-9-])(-?[0-9]+)"));
}

TEST(LibreOffice, LaysOutEveryBandOnThePage) {
    if (!haveOffice() || !havePdfText()) GTEST_SKIP() << "soffice or pdftotext is not installed";
    const fs::path dir =
        fs::temp_directory_path() / ("kv-reports-paper-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    const Paper cases[] = {{"Ord3", 3, 4}, {"Ord4", 4, 4}, {"Ord44", 44, 2}};
    std::string files;
    for (const Paper& c : cases) {
        std::ofstream(dir / (std::string(c.name) + ".rtf"), std::ios::binary)
            << savedForm::withRowDefinitions(sampleReport(c.order, c.squares));
        files += " '" + (dir / (std::string(c.name) + ".rtf")).string() + "'";
    }
    const std::string command = "timeout 180 soffice -env:UserInstallation=file://" +
                                (dir / "profile").string() +
                                " --headless --convert-to pdf --outdir '" + (dir / "out").string() +
                                "'" + files + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const Paper& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = dir / "out" / (std::string(c.name) + ".pdf");
        const std::string pdfName = "'" + pdf.string() + "'";
        ASSERT_EQ(std::system(("pdftotext -layout " + pdfName + " " + pdfName + ".txt").c_str()),
                  0);
        ASSERT_EQ(std::system(("pdftotext -bbox " + pdfName + " " + pdfName + ".html").c_str()), 0);
        const auto expected = rowNumbers(sampleReport(c.order, c.squares));
        const auto all = lines(readFile(pdf.string() + ".txt"));

        // The body starts after the title's date and time.
        std::size_t at = 0;
        while (at < all.size() && all[at].find("14:03:07") == std::string::npos) ++at;
        ASSERT_LT(at, all.size());
        ++at;
        for (std::size_t row = 0; row < expected.size(); ++row) {
            const bool firstOfBand = row > 0 && row % static_cast<std::size_t>(c.order) == 0;
            bool blank = false;
            while (at < all.size() && numberWords(all[at]).empty()) {
                blank = blank || squeezeBlanks(all[at]).find_first_not_of(' ') == std::string::npos;
                ++at;
            }
            ASSERT_LT(at, all.size()) << "row " << row << " is missing";
            EXPECT_EQ(numberWords(all[at]), expected[row]) << "row " << row << ": " << all[at];
            if (firstOfBand) {
                EXPECT_TRUE(blank) << "no blank line before row " << row;
            }
            ++at;
        }

        // Every word's box inside its page.
        const std::string boxes = readFile(pdf.string() + ".html");
        const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
        const std::regex word(
            "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" "
            "yMax=\"([0-9.-]+)\">");
        double width = 0, height = 0;
        std::size_t words = 0;
        const std::regex either("<page [^>]*>|<word [^>]*>");
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), either);
             it != std::sregex_iterator(); ++it) {
            const std::string tag = it->str();
            std::smatch m;
            if (std::regex_search(tag, m, page)) {
                width = std::stod(m[1]);
                height = std::stod(m[2]);
            } else if (std::regex_search(tag, m, word)) {
                ++words;
                EXPECT_GE(std::stod(m[1]), 0) << tag;
                EXPECT_GE(std::stod(m[2]), 0) << tag;
                EXPECT_LE(std::stod(m[3]), width) << tag;
                EXPECT_LE(std::stod(m[4]), height) << tag;
            }
        }
        EXPECT_GT(words, expected.size());
    }
    fs::remove_all(dir);
}

}  // namespace
