#include "analysis/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace analysis {

TextFileRead readTextFile(const std::string& path, std::size_t maxBytes) {
    TextFileRead out;
    const bool isStdin = path == "-";
    const std::string name = isStdin ? std::string("the standard input") : "the file " + path;
    std::FILE* f = isStdin ? stdin : std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        out.error = std::string("Cannot open ") + name + ": " + std::strerror(errno) + "!";
        return out;
    }
    char buf[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (out.text.size() + got > maxBytes) {
            out.error = std::string("Cannot read ") + name + ": it is too large to hold a square!";
            break;
        }
        out.text.append(buf, got);
    }
    if (out.error.empty() && std::ferror(f))
        out.error = std::string("Cannot read ") + name + ": " + std::strerror(errno) + "!";
    if (!isStdin) std::fclose(f);
    if (!out.ok()) out.text.clear();
    return out;
}

}  // namespace analysis
