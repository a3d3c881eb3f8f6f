// Stores this program did not write, or may not write: a table of another
// layout is used as it is, a cell that is no 32-bit number costs only its
// own square, and a store the user may not write can still be reported.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reports/ReportBuilder.h"
#include "reports/tests/GoldenReports.h"
#include "store/modDbManip.h"
#include "testsupport/GoldenStore.h"
#include "testsupport/RecordingPorts.h"
#include "ui/logic/frmMainCalc.h"
#include "ui/logic/frmMainSave.h"

namespace {

const std::string kNoWholeNumber = "Error: 3110 - The square in record ";
const std::string kRegistered = "This magic square was registered successfully!";
const std::string kAlready =
    "This magic square is already registered!\r\nIt will not be added again.";

class ForeignTable : public ::testing::Test {
  protected:
    TempStore store;
    RecordingMessageBox msgBox;
    RecordingPointer pointer;
    FixedClock clock{"05/06/2024", "14:03:07"};

    std::optional<std::string> report(std::int16_t order) {
        msgBox.shown.clear();
        reportBuilder::Context c(msgBox, pointer, clock);
        c.dbFile = store.db();
        c.intNOrderRel = order;
        return reportBuilder::buildReport(c);
    }

    // Calculate with `order` in the field, then the Save button: the messages.
    std::vector<std::string> calculateAndSave(const std::string& order) {
        HeadlessRun run;
        run.s.dbFile = store.db();
        run.win.setText(Field::txtNOrder, order);
        frmMainHandlers::cmdCalcConst_Click(run.s);
        run.msgBox.shown.clear();
        frmMainHandlers::cmdSaveSq_Click(run.s);
        return run.msgBox.shown;
    }
};

// Cells last to first, none required, and two columns of the table's own
// (one required with a default) among them.
TEST_F(ForeignTable, ColumnsInAnyOrderNullableAndExtraAreSavedIntoAndReported) {
    std::string create = "CREATE TABLE Ord3 (note TEXT NOT NULL DEFAULT 'kept'";
    for (int i = 3; i >= 1; --i)
        for (int j = 3; j >= 1; --j) {
            create += ", r" + std::to_string(i) + "c" + std::to_string(j) + " INTEGER";
            if (i == 2 && j == 2) create += ", added REAL";
        }
    store.exec(create + ", nOrd INTEGER)");
    store.exec(
        "INSERT INTO Ord3 (nOrd, r1c1, r1c2, r1c3, r2c1, r2c2, r2c3, r3c1, r3c2, r3c3) "
        "VALUES (3, 1, 2, 3, 4, 5, 6, 7, 8, 9)");

    EXPECT_EQ(calculateAndSave("3"), std::vector<std::string>{kRegistered});
    EXPECT_EQ(calculateAndSave("3"), std::vector<std::string>{kAlready});

    const std::optional<std::string> doc = report(3);
    EXPECT_TRUE(msgBox.shown.empty()) << ::testing::PrintToString(msgBox.shown);
    ASSERT_TRUE(doc.has_value());
    EXPECT_NE(doc->find("2 Registered"), std::string::npos);
    // Read by name: the stored square first, then the saved one, in their rows.
    EXPECT_NE(doc->find("\\intbl 1\\cell \\intbl 2\\cell \\intbl 3\\cell \\intbl | \\cell "
                        "\\intbl 8\\cell \\intbl 1\\cell \\intbl 6\\cell \\intbl | \\cell "),
              std::string::npos);
    EXPECT_NE(doc->find("\\intbl 7\\cell \\intbl 8\\cell \\intbl 9\\cell \\intbl | \\cell "
                        "\\intbl 4\\cell \\intbl 9\\cell \\intbl 2\\cell \\intbl | \\cell "),
              std::string::npos);
}

// The save and the report each refuse it with one message naming the column.
TEST_F(ForeignTable, TableLackingACellColumnIsRefusedOnce) {
    std::string create = "CREATE TABLE Ord3 (nOrd SMALLINT";
    for (const char* c : {"r1c1", "r1c2", "r1c3", "r2c1", "r2c3", "r3c1", "r3c2", "r3c3"})
        create += std::string(", ") + c + " INTEGER";
    store.exec(create + ")");
    store.exec("INSERT INTO Ord3 VALUES (3, 1, 2, 3, 4, 6, 7, 8, 9)");

    for (const std::vector<std::string>& shown :
         {calculateAndSave("3"), (report(3), msgBox.shown)}) {
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        EXPECT_EQ(shown[0].rfind("Error: 3105 - ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find("lacks the column r2c2"), std::string::npos) << shown[0];
    }
    EXPECT_FALSE(report(3).has_value());
}

struct BadCell {
    const char* name;
    const char* value;  // SQL
    const char* why;
};

const BadCell kBadCells[] = {
    {"Text", "'seven'", "The field \"r2c3\" holds no whole number"},
    {"Empty", "NULL", "The field \"r2c3\" holds no value"},
    {"Fraction", "2.5", "The field \"r2c3\" holds no whole number"},
    {"BeyondThirtyTwoBits", "2147483648",
     "The field \"r2c3\" holds 2147483648, which is not a 32-bit number"},
};

class UnreadableCell : public ForeignTable, public ::testing::WithParamInterface<BadCell> {};

// Four squares of order 4 (three to a band); the second has the bad cell, so
// the report shows the first, third and fourth in one band.
TEST_P(UnreadableCell, OneMessageAndEverySquareThatCanBeRead) {
    store.addTable(4, fixtureSquares(4));
    // The same table as another program might make it, without NOT NULL.
    store.exec(
        "ALTER TABLE Ord4 RENAME TO made; CREATE TABLE Ord4 AS SELECT * FROM made ORDER BY rowid; "
        "DROP TABLE made");
    store.exec(std::string("UPDATE Ord4 SET r2c3 = ") + GetParam().value + " WHERE rowid = 2");

    const std::optional<std::string> doc = report(4);
    ASSERT_EQ(msgBox.shown.size(), 1u) << ::testing::PrintToString(msgBox.shown);
    EXPECT_EQ(msgBox.shown[0], kNoWholeNumber + "2 of table \"Ord4\" cannot be read: " +
                                   GetParam().why + ". The report shows the others.");
    ASSERT_TRUE(doc.has_value());
    EXPECT_NE(doc->find("3 Registered"), std::string::npos);
    EXPECT_NE(doc->find("\\intbl 111\\cell \\intbl 112\\cell \\intbl 113\\cell \\intbl 114\\cell "
                        "\\intbl | \\cell \\intbl -311\\cell "),
              std::string::npos);
    EXPECT_NE(doc->find("\\intbl -314\\cell \\intbl | \\cell \\intbl 411\\cell "),
              std::string::npos);
    EXPECT_EQ(doc->find("\\intbl 211\\cell"), std::string::npos);
    // One band: the fourth square no longer starts a second one.
    EXPECT_EQ(doc->find("\\intbl 0\\cell"), std::string::npos);
    EXPECT_EQ(pointer.value, pointer::Default);
}

INSTANTIATE_TEST_SUITE_P(Cells, UnreadableCell, ::testing::ValuesIn(kBadCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Several unreadable squares still make one message, which counts the others.
TEST_F(ForeignTable, ManyUnreadableSquaresAreOneMessage) {
    store.addTable(4, fixtureSquares(4));
    store.exec("UPDATE Ord4 SET r1c1 = 'x' WHERE rowid IN (1, 3, 4)");
    const std::optional<std::string> doc = report(4);
    ASSERT_EQ(msgBox.shown.size(), 1u);
    EXPECT_EQ(msgBox.shown[0], kNoWholeNumber +
                                   "1 of table \"Ord4\" cannot be read: The field \"r1c1\" holds "
                                   "no whole number. 2 more squares of the table cannot be read "
                                   "either. The report shows the others.");
    ASSERT_TRUE(doc.has_value());
    EXPECT_NE(doc->find("1 Registered"), std::string::npos);
    EXPECT_NE(doc->find("\\intbl 211\\cell"), std::string::npos);
}

// A store the user may not write (nor its folder). Root may write anything,
// so as root the report runs in a child process that has given up root.
TEST_F(ForeignTable, ReadOnlyStoreIsReported) {
    addFixture(store);
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::path(store.db()).parent_path() / ("kv-readonly-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path db = folder / "kx.mdb";
    fs::copy_file(store.db(), db, fs::copy_options::overwrite_existing);
    fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    std::ifstream in(db, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        RecordingMessageBox box;
        RecordingPointer busy;
        reportBuilder::Context c(box, busy, clock);
        c.dbFile = db.string();
        c.intNOrderRel = 3;
        const std::optional<std::string> doc = reportBuilder::buildReport(c);
        std::string out;
        for (const std::string& m : box.shown) out += m + '\n';
        out += doc ? *doc : std::string("no report");
        const ssize_t written = write(fds[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, buf + n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(folder, fs::perms::owner_all);
    std::ifstream again(db, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(again), {}};
    fs::remove_all(folder);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(got, kReport3);
    EXPECT_EQ(after, before);
}

}  // namespace
