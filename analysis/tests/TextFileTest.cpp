#include "analysis/TextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string tempPath(const char* name) {
    return ::testing::TempDir() + name;
}

TEST(TextFile, ReadsAWholeFile) {
    const std::string path = tempPath("kv-text-file-whole.txt");
    std::ofstream(path, std::ios::binary) << "8 1 6\r\n3 5 7\n";
    const analysis::TextFileRead r = analysis::readTextFile(path);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, "8 1 6\r\n3 5 7\n");
    std::remove(path.c_str());
}

TEST(TextFile, RefusesWhatCannotBeReadWithOneMessage) {
    const analysis::TextFileRead missing = analysis::readTextFile("/nonexistent/kv/square.txt");
    EXPECT_EQ(missing.error,
              "Cannot open the file /nonexistent/kv/square.txt: No such file or directory!");
    const analysis::TextFileRead folder = analysis::readTextFile("/");
    EXPECT_EQ(folder.error, "Cannot read the file /: Is a directory!");

    const std::string path = tempPath("kv-text-file-large.txt");
    std::ofstream(path, std::ios::binary) << std::string(100, '7');
    const analysis::TextFileRead large = analysis::readTextFile(path, 99);
    EXPECT_EQ(large.error, "Cannot read the file " + path + ": it is too large to hold a square!");
    EXPECT_TRUE(large.text.empty());
    std::remove(path.c_str());
}

}  // namespace
