// Reading files of squares: each format's good forms, and one refusal per bad
// square with its line and reason while the rest of the file is still read.
#include <gtest/gtest.h>

#include "analysis/SquareFile.h"

namespace {

using squareFile::Format;
using Cells = std::vector<std::int32_t>;

struct ReadCase {
    const char* name;
    Format format;
    const char* content;
    // "line:order:cells" for each square read, then "!reason" for each refusal.
    std::vector<std::string> expected;
};

std::vector<std::string> outcome(const squareFile::Contents& c) {
    std::vector<std::string> out;
    for (const auto& sq : c.squares) {
        std::string s = std::to_string(sq.line) + ":" + std::to_string(sq.order) + ":";
        for (std::size_t k = 0; k < sq.cells.size(); ++k)
            s += (k ? " " : "") + std::to_string(sq.cells[k]);
        out.push_back(s);
    }
    for (const auto& r : c.refusals) out.push_back("!" + r.reason);
    return out;
}

class ReadSquares : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSquares, GivesTheSquaresAndTheRefusals) {
    EXPECT_EQ(outcome(squareFile::read(GetParam().content, GetParam().format)),
              GetParam().expected);
}

const ReadCase kCases[] = {
    {"CsvLines",
     Format::Csv,
     "\xEF\xBB\xBF"
     "1,7\r\n\n2, 1 ,\"2\",3,+4\n",
     {"1:1:7", "3:2:1 2 3 4"}},
    {"CsvBadLines",
     Format::Csv,
     "2,1,2,3\n0\n-1,5\nx,1\n2,1,2,3,4.5\n1,2147483648\n1,-2147483648\n",
     {"7:1:-2147483648",
      "!line 1: a square of order 2 needs 4 numbers after the order, the line has 3",
      "!line 2: the order 0 is not 1 or more", "!line 3: the order -1 is not 1 or more",
      "!line 4: the order \"x\" is not a whole number", "!line 5: \"4.5\" is not a whole number",
      "!line 6: 2147483648 is outside the range of a cell (-2147483648 to 2147483647)"}},
    {"TextBlocks",
     Format::Text,
     "8 1 6\n3\t5 7\n4,9;2\n\n\n  5  \n\n\"1\" 2\n3 4\n",
     {"1:3:8 1 6 3 5 7 4 9 2", "6:1:5", "8:2:1 2 3 4"}},
    {"TextBadBlocks",
     Format::Text,
     "1 2\n3\n\n1 2\n3 y\n\n7\n",
     {"7:1:7", "!line 2: a square of 2 rows needs 2 numbers in each row, this row has 1",
      "!line 5: \"y\" is not a whole number"}},
    {"JsonEntries",
     Format::Json,
     "[\n{\"order\": 2, \"square\": [[1, 2], [3, 4]], \"class\": 1},\n[[5]],\n"
     "{\"square\": [[-1]]}\n]\n",
     {"2:2:1 2 3 4", "3:1:5", "4:1:-1"}},
    {"JsonOneObject",
     Format::Json,
     "{\"order\":1,\"constant\":1,\"method\":\"x\",\"magic\":true,\"square\":[[1]]}",
     {"1:1:1"}},
    {"JsonBadEntries",
     Format::Json,
     "[{\"order\": 3, \"square\": [[1]]},\n{\"rows\": []},\n[[1, 2], [3]],\n"
     "[[1.5]], [[\"1\"]], 7]",
     {"!line 1: \"order\" is 3 but the square has 1 rows", "!line 2: the entry has no \"square\"",
      "!line 3: a square of 2 rows needs 2 numbers in each row, line 3 has 1",
      "!line 4: \"1.5\" is not a whole number", "!line 4: a cell holds no number",
      "!line 4: a square is an array of rows, each an array of numbers"}},
    {"JsonSyntaxEndsTheReading",
     Format::Json,
     "[[[1]],\n[[2]]\n[[3]]]",
     {"1:1:1", "2:1:2", "!line 3: not valid JSON (expected ',' or ']'); the rest is not read"}},
    {"JsonTooDeep",
     Format::Json,
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
     {"!line 1: not valid JSON (nested too deeply); the rest is not read"}},
    {"EmptyFiles", Format::Json, "  \n", {}},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadSquares, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SquareFileFormat, ByExtensionThenByContent) {
    EXPECT_EQ(squareFile::formatOf("a.CSV", "[]"), Format::Csv);
    EXPECT_EQ(squareFile::formatOf("a.Json", "1,1"), Format::Json);
    EXPECT_EQ(squareFile::formatOf("a.txt", "1,1"), Format::Text);
    EXPECT_EQ(squareFile::formatOf("a", "\n  [{}]"), Format::Json);
    EXPECT_EQ(squareFile::formatOf("a", "2,1,2,3,4\n"), Format::Csv);
    // Commas, but not an order and its square on every line: text rows.
    EXPECT_EQ(squareFile::formatOf("a", "1, 2\n3, 4\n"), Format::Text);
    EXPECT_EQ(squareFile::formatOf("a", "1,2\n\n1,3\n"), Format::Csv);
    EXPECT_EQ(squareFile::formatOf("a.dat", "8 1 6\n"), Format::Text);
}

TEST(SquareFileWriter, WritesWhatItReadsBack) {
    const Cells three = {8, 1, 6, 3, 5, 7, 4, 9, 2};
    const Cells one = {-2147483647 - 1};
    for (const Format f : {Format::Csv, Format::Json}) {
        squareFile::Writer w(f);
        w.add(3, three.data());
        w.add(1, one.data());
        const std::string text = w.finish();
        const char* expected =
            f == Format::Csv ? "3,8,1,6,3,5,7,4,9,2\n1,-2147483648\n"
                             : "[\n{\"order\": 3, \"square\": [[8, 1, 6], [3, 5, 7], [4, 9, 2]]},\n"
                               "{\"order\": 1, \"square\": [[-2147483648]]}\n]\n";
        EXPECT_EQ(text, expected);
        const int first = f == Format::Csv ? 1 : 2;  // JSON starts with a line "["
        EXPECT_EQ(outcome(squareFile::read(text, f)),
                  (std::vector<std::string>{std::to_string(first) + ":3:8 1 6 3 5 7 4 9 2",
                                            std::to_string(first + 1) + ":1:-2147483648"}));
        EXPECT_EQ(squareFile::Writer(f).finish(), f == Format::Csv ? "" : "[]\n");
    }
}

}  // namespace
