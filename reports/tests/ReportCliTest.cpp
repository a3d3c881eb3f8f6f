// kolvane-cli report, run as a program: the document on standard output or
// in a file, the messages on standard error, the exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "reports/SavedForm.h"
#include "reports/tests/GoldenReports.h"
#include "testsupport/CliRunner.h"
#include "testsupport/GoldenStore.h"

namespace {

namespace fs = std::filesystem;

using Result = CliResult;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReportCli : public ::testing::Test {
  protected:
    ReportCli() {
        addFixture(store);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ReportCli() override { fs::remove_all(dir); }

    // kolvane-cli report with these arguments.
    static Result run(std::vector<std::string> args) {
        args.insert(args.begin(), "report");
        return runCli(KV_CLI, args);
    }
    // The same on the test's store.
    Result runOnStore(std::vector<std::string> args) const {
        args.insert(args.end(), {"--db", store.db()});
        return run(std::move(args));
    }

    // The clock is the system's: put the fixed date and time of the golden
    // documents in its place.
    static std::string fixedMoment(const std::string& doc) {
        static const std::regex moment(R"(Registered\\par\\par .* - .* \\par\\par\\par )");
        return std::regex_replace(doc, moment,
                                  R"(Registered\par\par 05/06/2024 - 14:03:07 \par\par\par )",
                                  std::regex_constants::format_first_only);
    }

    TempStore store;
    fs::path dir = fs::temp_directory_path() /
                   (std::string("kv-reports-cli-") + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ReportCli, RawIsTheDocumentAsBuilt) {
    const Result r = runOnStore({"7", "--raw"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(fixedMoment(r.out), kReport7);
}

TEST_F(ReportCli, SavedFormToStandardOutputOrAFile) {
    const Result toStdout = runOnStore({"9"});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(fixedMoment(toStdout.out), savedForm::withRowDefinitions(kReport9));

    const fs::path file = dir / "Ord3.rtf";
    std::ofstream(file) << "old";
    const Result toFile = runOnStore({"3", "-o", file.string()});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(fixedMoment(readFile(file)), kSaved3);
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1u);  // the report alone: no temporary file left
}

TEST_F(ReportCli, MessagesAndExitStatus) {
    store.addTable(6, {});
    struct Case {
        std::vector<std::string> args;  // the store's --db follows
        int status;
        std::string err;  // the start of standard error
    };
    const Case cases[] = {
        {{"5"},
         1,
         "Error: 3011\r\nNo table exists for n-Order 5!\r\n"
         "You will need to save a magic square to create it,\r\nthen try again.\r\n\n"},
        {{"6"}, 1, "There are no magic squares recorded for order 6\n"},
        {{"3", "-o", (dir / "no/such/folder.rtf").string()}, 1, "kolvane-cli: cannot write "},
        {{"4.5"},
         2,
         "kolvane-cli: report: The n-Order must be a whole number from 1 to 32767, not \"4.5\"."},
        {{"0"}, 2, "kolvane-cli: report: The n-Order must be"},
        {{}, 2, "kolvane-cli: report needs an ORDER"},
        {{"3", "4"}, 2, "kolvane-cli: report takes one ORDER"},
        {{"3", "--colour"}, 2, "kolvane-cli: report: unknown option --colour"},
        {{"3", "-o", store.db()}, 2, "kolvane-cli: report: -o "},
    };
    for (const Case& c : cases) {
        const Result r = runOnStore(c.args);
        EXPECT_EQ(r.status, c.status) << joinArgs(c.args);
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << joinArgs(c.args);
        EXPECT_EQ(r.out, "") << joinArgs(c.args);
    }
    // Without the store.
    const Case alone[] = {
        {{"3", "--db", (dir / "none.mdb").string()}, 1, "Error: 3100 - "},
        {{"3", "--db"}, 2, "kolvane-cli: --db needs a value"},
    };
    for (const Case& c : alone) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << joinArgs(c.args);
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << joinArgs(c.args);
        EXPECT_EQ(r.out, "") << joinArgs(c.args);
    }
    EXPECT_FALSE(fs::exists(dir / "none.mdb"));
    // -o naming the database is refused: the store is still there.
    EXPECT_EQ(readFile(store.db()).substr(0, 16), std::string("SQLite format 3\0", 16));
}

}  // namespace
