#pragma once
// kolvane-cli run as a script runs it (testsupport/CliRunner.h), in a fresh
// folder with an empty database; files of that folder for input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testsupport/CliRunner.h"

namespace clitest {

namespace fs = std::filesystem;

using Result = CliResult;

// The square rows after the four header lines.
inline std::string body(const std::string& out) {
    std::size_t pos = 0;
    for (int i = 0; i < 4 && pos != std::string::npos; ++i) pos = out.find('\n', pos) + 1;
    return pos == 0 ? std::string() : out.substr(pos);
}

class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kv-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        db_ = dir_ / "kx.mdb";
        std::ofstream(db_).flush();  // an empty database, as the build provides
    }
    void TearDown() override { fs::remove_all(dir_); }

    Result run(const std::vector<std::string>& args) { return runCli(KV_CLI, args); }
    // The same with standard input read from the file `input`.
    Result runWithInput(const std::vector<std::string>& args, const std::string& input) {
        return runCli(KV_CLI, args, input);
    }
    // A file of the test's folder holding text; its path.
    std::string file(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::string db() const { return db_.string(); }

    fs::path dir_;
    fs::path db_;
};

}  // namespace clitest
