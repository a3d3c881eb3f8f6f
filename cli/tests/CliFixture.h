#pragma once
// Running kolvane-cli as a script does: one command line, its standard output,
// standard error and exit status, in a fresh folder with an empty database.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace clitest {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// The square rows after the four header lines.
inline std::string body(const std::string& out) {
    std::size_t pos = 0;
    for (int i = 0; i < 4 && pos != std::string::npos; ++i) pos = out.find('\n', pos) + 1;
    return pos == 0 ? std::string() : out.substr(pos);
}

inline std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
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

    Result run(const std::string& args) {
        const auto out = dir_ / "out.txt";
        const auto err = dir_ / "err.txt";
        const std::string cmd =
            std::string(KV_CLI) + " " + args + " >" + out.string() + " 2>" + err.string();
        Result r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }
    std::string db() const { return db_.string(); }
    // A file of the test's folder holding text, as a path for the command line.
    std::string file(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    fs::path dir_;
    fs::path db_;
};

}  // namespace clitest
