#pragma once
// Reading the whole of a square's text file, or of standard input, with a
// cap so that a wrong file cannot take all the memory.
#include <cstddef>
#include <string>

namespace analysis {

// Far more than the largest square's text (1625^2 numbers of up to 11
// characters and a separator: about 32 MB).
constexpr std::size_t kMaxSquareFileBytes = std::size_t{256} << 20;

struct TextFileRead {
    std::string text;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

// "-" reads standard input.
TextFileRead readTextFile(const std::string& path, std::size_t maxBytes = kMaxSquareFileBytes);

}  // namespace analysis
