#pragma once
// The grid's cells, stored compactly: a number cell holds its 32-bit value and
// no string, and one bit says that it is a number; only cells given a text
// that is not a plain integer keep a string. A cell neither is empty.
// Reading a number cell gives its decimal text, exactly as if that text had
// been stored. Shared by the in-memory grid and the Qt grid's model.
//
// A grid may follow the square it shows (see setFollowsSquare): its body cells
// are then the square's own numbers, read where they are, and the grid keeps
// only the cells around them.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/FreshArray.h"

class SquareArray;

class GridCells {
  public:
    // Most cells a grid may have; beyond it resize fails with error 30006 as a
    // grid that cannot allocate its cells does. Tests lower it.
    static constexpr std::int64_t kDefaultCellLimit = 64'000'000;

    std::int32_t rows() const { return rows_; }
    std::int32_t cols() const { return cols_; }

    // Rows x cols empty cells. Error 30006 when the cells cannot be allocated
    // (the grid is then left empty, 0 x 0) or when either count is below 1.
    void resize(std::int32_t rows, std::int32_t cols);
    void setCellLimit(std::int64_t cells) { cellLimit_ = cells; }

    // A view's handler, told once when the cells change (size or contents)
    // after the view last took note of them with changesSeen().
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    void changesSeen() { changeTold_ = false; }

    // TextMatrix set/get; error 381 outside the grid.
    void setText(std::int32_t r, std::int32_t c, const std::string& text);
    std::string text(std::int32_t r, std::int32_t c) const;
    void setNumber(std::int32_t r, std::int32_t c, std::int32_t v);

    // The cell's text read as a double-precision number; error 13 when the
    // text is not a number (an empty cell included), error 381 outside the grid.
    double value(std::int32_t r, std::int32_t c) const;

    // Rows and columns 1..n show the n x n square's numbers; the grid has at
    // least n + 1 rows and columns. Written as a copy, or, in a grid that
    // follows squares, by reading the square itself from then on.
    void showSquare(const SquareArray& square);

    // For a grid nobody looks at while a command runs (kolvane-cli's): every
    // command that changes the square shows it again, and one that fails leaves
    // it as it was, so reading the square where it is shows what a copy would,
    // without a second order-n array. Writing a body cell ends the following:
    // the body becomes the grid's own copy of what it showed. A square whose
    // order has changed shows as empty cells until it is shown again. Off by
    // default; takes effect at the next showSquare.
    void setFollowsSquare(bool on) { followsSquare_ = on; }
    bool following() const { return square_ != nullptr; }

    // Fast paths for loops that stay inside the grid: no bounds check.
    bool isNumber(std::int32_t r, std::int32_t c) const {
        if (square_ && inSquare(r, c)) [[unlikely]]
            return squareReadable();
        return numberAt(index(r, c));
    }
    std::int32_t number(std::int32_t r, std::int32_t c) const {
        if (square_ && inSquare(r, c)) [[unlikely]]
            return squareNumber(r, c);
        return numbers_[index(r, c)];
    }
    void putNumber(std::int32_t r, std::int32_t c, std::int32_t v) {
        changed();
        if (square_ && inSquare(r, c)) [[unlikely]]
            stopFollowing();
        const auto i = index(r, c);
        if (!texts_.empty()) texts_.erase(i);
        numbers_[i] = v;
        numberBits_[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    void putEmpty(std::int32_t r, std::int32_t c) {
        changed();
        if (square_ && inSquare(r, c)) [[unlikely]]
            stopFollowing();
        const auto i = index(r, c);
        if (!texts_.empty()) texts_.erase(i);
        numberBits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    }

    // The same for a run of count cells of row r from column c on, for loops
    // over whole rows: numbers written at once, and the run's numbers in place
    // when every cell of it is a number (else nullptr; in a grid that follows
    // a square also for a run that crosses the square's edge).
    void putNumbers(std::int32_t r, std::int32_t c, const std::int32_t* values, std::int32_t count);
    const std::int32_t* numberRun(std::int32_t r, std::int32_t c, std::int32_t count) const;

    bool contains(std::int32_t r, std::int32_t c) const {
        return r >= 0 && r < rows_ && c >= 0 && c < cols_;
    }

  private:
    bool numberAt(std::size_t i) const { return (numberBits_[i / 64] >> (i % 64)) & 1u; }
    // The cell's place in the grid's own storage: row by row, or, while
    // following, row 0, then column 0 of rows 1.., then the columns right of
    // the square row by row (the square's cells have none).
    std::size_t index(std::int32_t r, std::int32_t c) const {
        const auto cols = static_cast<std::size_t>(cols_);
        if (square_) [[unlikely]] {
            if (r == 0) return static_cast<std::size_t>(c);
            const auto rows = static_cast<std::size_t>(rows_);
            if (c == 0) return cols + static_cast<std::size_t>(r - 1);
            const auto right = cols - 1 - static_cast<std::size_t>(squareN_);
            return cols + (rows - 1) + static_cast<std::size_t>(r - 1) * right +
                   static_cast<std::size_t>(c - 1 - squareN_);
        }
        return static_cast<std::size_t>(r) * cols + static_cast<std::size_t>(c);
    }
    bool inSquare(std::int32_t r, std::int32_t c) const {
        return r >= 1 && c >= 1 && r <= squareN_ && c <= squareN_;
    }
    bool squareReadable() const;
    std::int32_t squareNumber(std::int32_t r, std::int32_t c) const;
    void stopFollowing();

    // The grid's own storage, while its cells move from one layout to the other.
    struct Storage {
        FreshArray<std::int32_t> numbers;
        FreshArray<std::uint64_t> bits;
        std::unordered_map<std::size_t, std::string> texts;
    };
    void copyCell(std::size_t from, std::size_t to, Storage& into) const;
    void adopt(Storage&& from);
    // Every cell around a square of order n in the top-left corner, in the
    // order of the following layout.
    template <class Visit>
    void forEachAround(std::int32_t n, Visit&& visit) const {
        for (std::int32_t c = 0; c < cols_; ++c) visit(0, c);
        for (std::int32_t r = 1; r <= n; ++r) visit(r, 0);
        for (std::int32_t r = 1; r <= n; ++r)
            for (std::int32_t c = n + 1; c < cols_; ++c) visit(r, c);
    }
    void check(std::int32_t r, std::int32_t c) const;
    void changed() {
        if (changeTold_ || !onChange_) return;
        changeTold_ = true;
        onChange_();
    }

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::int64_t cellLimit_ = kDefaultCellLimit;
    // Fresh storage is zero: every cell empty.
    FreshArray<std::int32_t> numbers_;
    FreshArray<std::uint64_t> numberBits_;  // bit i % 64 of word i / 64: cell i is a number
    std::unordered_map<std::size_t, std::string> texts_;
    std::function<void()> onChange_;
    bool changeTold_ = false;
    bool followsSquare_ = false;
    const SquareArray* square_ = nullptr;  // the square followed, if any
    std::int32_t squareN_ = 0;             // its order when it was shown
};
