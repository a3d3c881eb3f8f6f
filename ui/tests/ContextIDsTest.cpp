// ContextIDs: the help file path rule and what each call hands the viewer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "base/AppPath.h"
#include "base/ContextIDs.h"
#include "testsupport/TestNames.h"

namespace {

struct PathCase {
    std::string folder;
    std::string helpFile;
};

class HelpFilePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(HelpFilePathTest, JoinsTheFolderAndTheFileName) {
    EXPECT_EQ(ContextIDs::helpFilePath(GetParam().folder), GetParam().helpFile);
}

INSTANTIATE_TEST_SUITE_P(Folders, HelpFilePathTest,
                         ::testing::Values(
                             // A folder: one separator between it and the name.
                             PathCase{"/opt/kolvane", "/opt/kolvane/vlr.hlp"},
                             // The root folder already ends with the separator.
                             PathCase{"/", "/vlr.hlp"},
                             // Spaces count only for the test, the path keeps them.
                             PathCase{"/ ", "/ vlr.hlp"},
                             PathCase{"/opt/my tools ", "/opt/my tools /vlr.hlp"}),
                         [](const auto& info) { return testName(info.param.folder); });

// The help file in use: beside the program first, then the installed one
// under share/, else the place beside the program that the viewer will name.
struct HelpFileCase {
    const char* name;
    bool beside;     // bin/vlr.hlp exists
    bool installed;  // share/kolvane/vlr.hlp exists
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const HelpFileCase& c) {
    return os << c.name;
}

class HelpFileForTest : public ::testing::TestWithParam<HelpFileCase> {};

TEST_P(HelpFileForTest, PrefersTheFileBesideTheProgram) {
    namespace fs = std::filesystem;
    const HelpFileCase& c = GetParam();
    const fs::path root =
        fs::temp_directory_path() / ("kv-helpfile-" + std::to_string(::getpid()) + c.name);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share" / "kolvane");
    if (c.beside) std::ofstream(root / "bin" / "vlr.hlp") << "<html></html>";
    if (c.installed) std::ofstream(root / "share" / "kolvane" / "vlr.hlp") << "<html></html>";
    EXPECT_EQ(ContextIDs::helpFileFor((root / "bin").string()), (root / c.expected).string());
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HelpFileForTest,
                         ::testing::Values(HelpFileCase{"Both", true, true, "bin/vlr.hlp"},
                                           HelpFileCase{"BuildFolder", true, false, "bin/vlr.hlp"},
                                           HelpFileCase{"Installed", false, true,
                                                        "share/kolvane/vlr.hlp"},
                                           HelpFileCase{"Neither", false, false, "bin/vlr.hlp"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Call {
    std::string what;
    std::string file;
    std::int32_t id;
};

class RecordingViewer : public HelpViewerPort {
  public:
    std::vector<Call> calls;
    void showContents(const std::string& f) override { calls.push_back({"contents", f, 0}); }
    void showFinder(const std::string& f) override { calls.push_back({"finder", f, 0}); }
    void showContext(const std::string& f, std::int32_t id) override {
        calls.push_back({"context", f, id});
    }
    void quit(const std::string& f) override { calls.push_back({"quit", f, 0}); }
};

class ContextIDsCalls : public ::testing::Test {
  protected:
    RecordingViewer viewer;
    void SetUp() override { ContextIDs::setViewer(&viewer); }
    void TearDown() override {
        ContextIDs::setViewer(nullptr);
        ContextIDs::setHelpFile("");
    }
};

TEST_F(ContextIDsCalls, InitHelpNamesTheHelpFileInUse) {
    ContextIDs::InitHelp(0x1234);
    EXPECT_EQ(ContextIDs::windowHandle(), 0x1234);
    EXPECT_EQ(ContextIDs::HelpFile(), ContextIDs::helpFileFor(applicationFolder()));
    EXPECT_TRUE(viewer.calls.empty());
}

TEST_F(ContextIDsCalls, EachCallReachesTheViewerWithTheCurrentFile) {
    ContextIDs::setHelpFile("/a/vlr.hlp");
    ContextIDs::ShowHelpContents();
    ContextIDs::ShowHelpFinder();
    ContextIDs::setHelpFile("/b/vlr.hlp");  // read at each call, not once
    ContextIDs::ShowHelpContext(ContextIDs::HelpTransform);
    ContextIDs::QuitHelp();

    ASSERT_EQ(viewer.calls.size(), 4u);
    EXPECT_EQ(viewer.calls[0].what, "contents");
    EXPECT_EQ(viewer.calls[1].what, "finder");
    EXPECT_EQ(viewer.calls[1].file, "/a/vlr.hlp");
    EXPECT_EQ(viewer.calls[2].what, "context");
    EXPECT_EQ(viewer.calls[2].id, 250);
    EXPECT_EQ(viewer.calls[2].file, "/b/vlr.hlp");
    EXPECT_EQ(viewer.calls[3].what, "quit");
}

TEST_F(ContextIDsCalls, WithoutAViewerNothingHappens) {
    ContextIDs::setViewer(nullptr);
    ContextIDs::ShowHelpContents();
    ContextIDs::ShowHelpFinder();
    ContextIDs::ShowHelpContext(10);
    ContextIDs::QuitHelp();
    EXPECT_TRUE(viewer.calls.empty());
}

}  // namespace
