// The grid's compact cells: numbers, texts and empty cells told apart by one
// bit per cell, runs across the bits' 64-cell words, and storage reused by a
// smaller grid or a large one mapped afresh, always starting empty.
#include <gtest/gtest.h>

#include <vector>

#include "base/RuntimeError.h"
#include "engine/GridCells.h"

namespace {

TEST(GridCells, RunsAcrossWordsAndTheKindOfEveryCell) {
    GridCells g;
    g.resize(3, 150);  // rows of 150 cells: runs start and end inside words
    std::vector<std::int32_t> values(130);
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<std::int32_t>(k) - 7;
    g.putNumbers(1, 10, values.data(), 130);
    ASSERT_NE(g.numberRun(1, 10, 130), nullptr);
    EXPECT_EQ(g.numberRun(1, 10, 130)[129], 122);
    EXPECT_EQ(g.numberRun(1, 9, 131), nullptr);   // the cell before is empty
    EXPECT_EQ(g.numberRun(1, 10, 131), nullptr);  // and the one after
    EXPECT_EQ(g.text(1, 9), "");
    EXPECT_EQ(g.text(1, 10), "-7");

    g.setText(1, 75, "seven");  // a text in the middle of the run breaks it
    EXPECT_EQ(g.numberRun(1, 10, 130), nullptr);
    EXPECT_EQ(g.text(1, 75), "seven");
    EXPECT_FALSE(g.isNumber(1, 75));
    EXPECT_THROW(g.value(1, 75), RuntimeError);
    g.setText(1, 76, "4.5");
    EXPECT_EQ(g.value(1, 76), 4.5);
    g.putNumbers(1, 10, values.data(), 130);  // numbers again, texts gone
    EXPECT_EQ(g.text(1, 75), "58");
    EXPECT_NE(g.numberRun(1, 10, 130), nullptr);
    g.setText(1, 20, "");
    EXPECT_FALSE(g.isNumber(1, 20));
    EXPECT_EQ(g.text(1, 20), "");
    EXPECT_THROW(g.value(1, 20), RuntimeError);
    EXPECT_TRUE(g.isNumber(1, 21));
}

TEST(GridCells, ReusedOrFreshStorageStartsEmpty) {
    GridCells g;
    // Small and heap-backed, then large enough for its own huge-page mapping,
    // then smaller again on the same storage.
    for (std::int32_t n : {40, 1200, 700}) {
        g.resize(n + 1, n + 2);
        for (std::int32_t r = 0; r <= n; r += n / 4)
            for (std::int32_t c = 0; c <= n + 1; c += n / 5)
                ASSERT_EQ(g.text(r, c), "") << n << ": " << r << ", " << c;
        std::vector<std::int32_t> row(static_cast<std::size_t>(n), 9);
        for (std::int32_t r = 1; r <= n; ++r) g.putNumbers(r, 1, row.data(), n);
        g.setText(n, n + 1, "x");
        EXPECT_NE(g.numberRun(n, 1, n), nullptr);
        EXPECT_EQ(g.number(n / 2, n / 2), 9);
    }
}

}  // namespace
