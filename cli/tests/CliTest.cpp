// kolvane-cli as a script sees it: the exact output, the messages on standard
// error and the exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/CliFixture.h"
#include "testsupport/CliRunner.h"

#include "Version.h"
#include "testsupport/TestNames.h"

namespace fs = std::filesystem;

namespace {

using clitest::body;
using clitest::Cli;
using clitest::Result;

TEST_F(Cli, PrintsTheOrderThreeSquare) {
    const Result r = run({"square", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "n-Order: 3\nMagic Constant: 15\nMethod: de la Loubère\nMagic: yes\n"
              "8 1 6\n3 5 7\n4 9 2\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Cli, PrintsJsonWithTheSums) {
    const Result r = run({"square", "2", "--json"});
    EXPECT_EQ(r.status, 0);  // not magic is not an error
    EXPECT_EQ(r.out,
              "{\"order\":2,\"constant\":5,\"method\":\"Strachey\",\"magic\":false,"
              "\"square\":[[1,3],[4,2]],\"rowSums\":[4,6],\"colSums\":[5,5],"
              "\"diagonal\":3,\"antiDiagonal\":7}\n");
}

TEST_F(Cli, SummaryLeavesTheSquareOut) {
    EXPECT_EQ(run({"square", "1625", "--summary"}).out,
              "n-Order: 1625\nMagic Constant: 2145508625\nMethod: de la Loubère\nMagic: yes\n");
    const Result j = run({"square", "4", "--json", "--summary"});
    EXPECT_EQ(j.out.find("\"square\""), std::string::npos);
    EXPECT_NE(j.out.find("\"rowSums\":[34,34,34,34]"), std::string::npos);
}

struct Refusal {
    const char* order;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "order '" << r.order << "'";
}

class CliRefusal : public Cli, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CliRefusal, ShowsOneMessageAndPrintsNothing) {
    const Result r = run({"square", GetParam().order});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(GetParam().message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CliRefusal,
    ::testing::Values(Refusal{"abc", "At least one of the fields does not contain a number!"},
                      Refusal{"", "At least one of the fields does not contain a number!"},
                      Refusal{"40000", "Error: 6 - Overflow"},
                      Refusal{"1e400", "Error: 6 - Overflow"},
                      Refusal{"2e3", "Error: 6 - Overflow"}),
    [](const auto& info) { return testName(info.param.order); });

TEST_F(Cli, OrdersBelowOneAreRefusedWithTheRange) {
    for (const char* order : {"0", "-3", "-4"}) {
        const Result r = run({"square", order});
        EXPECT_EQ(r.status, 1) << order;
        EXPECT_EQ(r.out, "") << order;
        EXPECT_NE(r.err.find("1625"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one message: " << r.err;
    }
}

TEST_F(Cli, BadUsageExitsTwo) {
    const std::vector<std::vector<std::string>> usages = {
        {},
        {"square"},
        {"cube", "3"},
        {"square", "3", "--direction", "up"},
        {"square", "3", "--one-line", "maybe"},
        {"square", "3", "--pick", "1"},
        {"square", "3", "--pick", "9,9"},
        {"square", "3", "--frobnicate"},
        {"--versions"},
        {"--version", "extra"},
        {"--paths", "--db", "x"},
    };
    for (const std::vector<std::string>& args : usages) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2) << joinArgs(args);
        EXPECT_EQ(r.out, "") << joinArgs(args);
        // What was wrong, then the usage.
        EXPECT_NE(r.err.find("usage: kolvane-cli square ORDER"), std::string::npos)
            << joinArgs(args);
    }
}

// The conventions of a command-line tool: asked-for information goes to
// standard output with status 0; a slip gets the usage on standard error.
TEST_F(Cli, HelpVersionAndPathsPrintToStandardOutput) {
    const std::string folder = fs::path(KV_CLI).parent_path().string();
    const std::pair<const char*, std::string> cases[] = {
        {"--help", "usage: kolvane-cli square ORDER"},
        {"-h", "usage: kolvane-cli square ORDER"},
        {"--version", "kolvane-cli " KV_VERSION_TEXT "\n"},
        // The build folder holds kx.mdb and vlr.hlp beside the program.
        {"--paths", "database: " + folder + "/kx.mdb\nhelp: " + folder + "/vlr.hlp\n"},
    };
    for (const auto& [args, start] : cases) {
        const Result r = run({args});
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out.rfind(start, 0), 0u) << args << ": " << r.out;
        EXPECT_EQ(r.err, "") << args;
    }
    const Result slip = run({"sqaure", "3"});
    EXPECT_EQ(slip.status, 2);
    EXPECT_EQ(slip.out, "");
    EXPECT_EQ(slip.err.rfind("usage: kolvane-cli", 0), 0u) << slip.err;
}

TEST_F(Cli, ABadPickIsRefusedBeforeAnyActionRuns) {
    const Result r = run({"square", "3", "--save", "--pick", "4,1", "--summary", "--db", db()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find("registered"), std::string::npos) << r.err;
    EXPECT_EQ(fs::file_size(db_), 0u) << "nothing may be saved";
}

TEST_F(Cli, RunsActionsInOrder) {
    EXPECT_EQ(run({"square", "3", "--rotate", "--summary"}).status, 0);
    EXPECT_EQ(body(run({"square", "3", "--rotate"}).out), "4 3 8\n9 5 1\n2 7 6\n");
    // The start-up state: north, one column (column 1).
    EXPECT_EQ(body(run({"square", "3", "--translate"}).out), "3 1 6\n4 5 7\n8 9 2\n");
    EXPECT_EQ(
        body(run({"square", "3", "--one-line", "off", "--direction", "w", "--translate"}).out),
        "1 6 8\n5 7 3\n9 2 4\n");
    // Two picks in one row with whole lines: the two columns change places.
    EXPECT_EQ(body(run({"square", "3", "--pick", "2,1", "--pick", "2,3", "--exchange"}).out),
              "6 1 8\n7 5 3\n2 9 4\n");
    const Result cells =
        run({"square", "3", "--entire", "off", "--pick", "1,1", "--pick", "3,3", "--exchange"});
    EXPECT_EQ(cells.out,
              "n-Order: 3\nMagic Constant: 15\nMethod: de la Loubère\nMagic: no\n"
              "2 1 6\n3 5 7\n4 9 8\n");
}

TEST_F(Cli, PrintWritesThePrintoutInsteadOfTheResult) {
    const Result r = run({"square", "3", "--rotate", "--print"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "\n\n   Magic Square of 3-Order\n   ============================\n"
              "         4       3       8 \n         9       5       1 \n"
              "         2       7       6 \n");
}

TEST_F(Cli, RefusedWholeLineExchangeIsAMessage) {
    const Result r = run({"square", "3", "--pick", "1,1", "--pick", "2,2", "--exchange"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "Para trocar linhas ou colunas inteiras,\r\n"
              "precisa escolha a mesma linha ou mesma coluna\r\n"
              "para as duas posições!\r\n\n");
    EXPECT_NE(r.out.find("8 1 6\n3 5 7\n4 9 2\n"), std::string::npos);
}

TEST_F(Cli, SavesOnceIntoTheGivenDatabase) {
    const Result first = run({"square", "4", "--save", "--summary", "--db", db()});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "This magic square was registered successfully!\n");
    const Result again = run({"square", "4", "--save", "--summary", "--db", db()});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err,
              "This magic square is already registered!\r\nIt will not be added again.\n");
    EXPECT_EQ(run({"square", "4", "--rotate", "--save", "--summary", "--db", db()}).status, 0);

    const Result missing =
        run({"square", "4", "--save", "--summary", "--db", (dir_ / "none.mdb").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.find("successfully"), std::string::npos);
}

}  // namespace
