#include "engine/GridCells.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "base/Numeric.h"
#include "base/RuntimeError.h"
#include "engine/SquareArray.h"

void GridCells::resize(std::int32_t rows, std::int32_t cols) {
    changed();
    // A new size ends the following: every cell starts empty in the grid's own storage.
    square_ = nullptr;
    squareN_ = 0;
    const std::int64_t count = std::int64_t{rows} * cols;
    auto fail = [this] {
        rows_ = cols_ = 0;
        numbers_ = FreshArray<std::int32_t>();
        numberBits_ = FreshArray<std::uint64_t>();
        texts_.clear();
        throw RuntimeError(err::GridOutOfMemory);
    };
    if (rows < 1 || cols < 1 || count > cellLimit_) fail();
    const auto n = static_cast<std::size_t>(count);
    try {
        // Reuse the storage when it is large enough: only the number bits
        // need clearing. New storage is all empty as it comes.
        if (numbers_.size() < n) {
            numbers_ = FreshArray<std::int32_t>();
            numbers_ = FreshArray<std::int32_t>(n);
        }
        const std::size_t words = (n + 63) / 64;
        if (numberBits_.size() < words) {
            numberBits_ = FreshArray<std::uint64_t>();
            numberBits_ = FreshArray<std::uint64_t>(words);
        } else {
            std::fill(numberBits_.data(), numberBits_.data() + words, std::uint64_t{0});
        }
    } catch (const std::bad_alloc&) {
        fail();
    }
    texts_.clear();
    rows_ = rows;
    cols_ = cols;
}

void GridCells::check(std::int32_t r, std::int32_t c) const {
    if (!contains(r, c)) throw RuntimeError(err::InvalidGridIndex);
}

namespace {
// A text that is exactly the decimal form of a 32-bit number, as ShowSquare
// writes it: "-0", "+1", "007" or " 1" are kept as texts.
bool plainInteger(const std::string& t, std::int32_t& out) {
    if (t.empty() || t.size() > 11) return false;
    const char* b = t.data();
    const char* e = b + t.size();
    const char* digits = (*b == '-') ? b + 1 : b;
    if (digits == e || *digits < '0' || *digits > '9') return false;
    if (*digits == '0' && (e - digits > 1 || digits != b)) return false;
    const auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}
}  // namespace

void GridCells::setText(std::int32_t r, std::int32_t c, const std::string& text) {
    check(r, c);
    std::int32_t v;
    if (text.empty()) {
        putEmpty(r, c);
    } else if (plainInteger(text, v)) {
        putNumber(r, c, v);
    } else {
        changed();
        if (square_ && inSquare(r, c)) stopFollowing();
        const auto i = index(r, c);
        texts_[i] = text;
        numberBits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    }
}

void GridCells::setNumber(std::int32_t r, std::int32_t c, std::int32_t v) {
    check(r, c);
    putNumber(r, c, v);
}

void GridCells::putNumbers(std::int32_t r, std::int32_t c, const std::int32_t* values,
                           std::int32_t count) {
    changed();
    // Row 0 and the cells right of the square lie in a row of the following
    // layout too; a run into the square is written to the grid's own copy.
    if (square_ && r >= 1 && c <= squareN_ && c + count > 1) stopFollowing();
    const auto first = index(r, c);
    const auto last = first + static_cast<std::size_t>(count);
    if (!texts_.empty()) {
        for (auto i = first; i < last; ++i) texts_.erase(i);
    }
    std::copy(values, values + count, numbers_.data() + first);
    // Whole words at once between the run's first and last partial word.
    std::size_t i = first;
    for (; i < last && i % 64 != 0; ++i) numberBits_[i / 64] |= std::uint64_t{1} << (i % 64);
    for (; i + 64 <= last; i += 64) numberBits_[i / 64] = ~std::uint64_t{0};
    for (; i < last; ++i) numberBits_[i / 64] |= std::uint64_t{1} << (i % 64);
}

const std::int32_t* GridCells::numberRun(std::int32_t r, std::int32_t c, std::int32_t count) const {
    if (square_ && r >= 1 && c <= squareN_ && c + count > 1) {
        if (c < 1 || c + count - 1 > squareN_ || !squareReadable()) return nullptr;
        return square_->data() + static_cast<std::size_t>(r - 1) * squareN_ + (c - 1);
    }
    const auto first = index(r, c);
    const auto last = first + static_cast<std::size_t>(count);
    std::size_t i = first;
    for (; i < last && i % 64 != 0; ++i)
        if (!numberAt(i)) return nullptr;
    for (; i + 64 <= last; i += 64)
        if (numberBits_[i / 64] != ~std::uint64_t{0}) return nullptr;
    for (; i < last; ++i)
        if (!numberAt(i)) return nullptr;
    return numbers_.data() + first;
}

std::string GridCells::text(std::int32_t r, std::int32_t c) const {
    check(r, c);
    if (square_ && inSquare(r, c))
        return squareReadable() ? std::to_string(squareNumber(r, c)) : std::string();
    const auto i = index(r, c);
    if (numberAt(i)) return std::to_string(numbers_[i]);
    const auto t = texts_.find(i);
    return t == texts_.end() ? std::string() : t->second;
}

double GridCells::value(std::int32_t r, std::int32_t c) const {
    check(r, c);
    if (square_ && inSquare(r, c)) {
        if (!squareReadable()) throw RuntimeError(err::TypeMismatch);
        return squareNumber(r, c);
    }
    const auto i = index(r, c);
    if (numberAt(i)) return numbers_[i];
    const auto t = texts_.find(i);
    if (t != texts_.end()) {
        if (const auto v = num::parseNumber(t->second)) return *v;
    }
    throw RuntimeError(err::TypeMismatch);
}

void GridCells::showSquare(const SquareArray& square) {
    const std::int32_t n = square.order();
    if (n < 1 || n >= rows_ || n >= cols_) throw RuntimeError(err::InvalidGridIndex);
    if (square_) stopFollowing();
    if (!followsSquare_ || rows_ != n + 1) {
        const std::int32_t* row = square.data();
        for (std::int32_t r = 1; r <= n; ++r, row += n) putNumbers(r, 1, row, n);
        return;
    }
    changed();
    // The cells around the square move to storage of their own; the rest of
    // the grid's storage goes unused, so it is given back untouched.
    const auto right = static_cast<std::size_t>(cols_ - 1 - n);
    const std::size_t around =
        static_cast<std::size_t>(cols_) + static_cast<std::size_t>(n) * (1 + right);
    Storage into{
        FreshArray<std::int32_t>(around), FreshArray<std::uint64_t>((around + 63) / 64), {}};
    std::size_t k = 0;
    forEachAround(n, [&](std::int32_t r, std::int32_t c) { copyCell(index(r, c), k++, into); });
    adopt(std::move(into));
    square_ = &square;
    squareN_ = n;
}

bool GridCells::squareReadable() const {
    return square_->allocated() && square_->order() == squareN_;
}

std::int32_t GridCells::squareNumber(std::int32_t r, std::int32_t c) const {
    if (!squareReadable()) return 0;
    return (*square_)(r, c);
}

void GridCells::stopFollowing() {
    const auto cols = static_cast<std::size_t>(cols_);
    const std::size_t count = static_cast<std::size_t>(rows_) * cols;
    Storage into;
    try {
        into.numbers = FreshArray<std::int32_t>(count);
        into.bits = FreshArray<std::uint64_t>((count + 63) / 64);
    } catch (const std::bad_alloc&) {
        throw RuntimeError(err::GridOutOfMemory);
    }
    forEachAround(squareN_, [&](std::int32_t r, std::int32_t c) {
        copyCell(index(r, c), static_cast<std::size_t>(r) * cols + static_cast<std::size_t>(c),
                 into);
    });
    if (squareReadable()) {
        const std::int32_t* row = square_->data();
        for (std::int32_t r = 1; r <= squareN_; ++r, row += squareN_) {
            const auto first = static_cast<std::size_t>(r) * cols + 1;
            std::copy(row, row + squareN_, into.numbers.data() + first);
            for (auto i = first; i < first + static_cast<std::size_t>(squareN_); ++i)
                into.bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    adopt(std::move(into));
    square_ = nullptr;
    squareN_ = 0;
}

void GridCells::copyCell(std::size_t from, std::size_t to, Storage& into) const {
    if (numberAt(from)) {
        into.numbers[to] = numbers_[from];
        into.bits[to / 64] |= std::uint64_t{1} << (to % 64);
    } else if (const auto t = texts_.find(from); t != texts_.end()) {
        into.texts.emplace(to, t->second);
    }
}

void GridCells::adopt(Storage&& from) {
    numbers_ = std::move(from.numbers);
    numberBits_ = std::move(from.bits);
    texts_ = std::move(from.texts);
}
