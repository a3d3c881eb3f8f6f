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

namespace {

namespace fs = std::filesystem;

bool haveOffice() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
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

}  // namespace
