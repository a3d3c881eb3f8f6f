#pragma once
// A temporary folder for a benchmark program's fixture files, made on first
// use and removed at exit.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

inline const std::filesystem::path& benchFolder() {
    static const BenchFolder folder;
    return folder.path;
}
