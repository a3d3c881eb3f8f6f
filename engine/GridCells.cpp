#include "engine/GridCells.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "base/Numeric.h"
#include "base/RuntimeError.h"

void GridCells::resize(std::int32_t rows, std::int32_t cols) {
    changed();
    const std::int64_t count = std::int64_t{rows} * cols;
    auto fail = [this] {
        rows_ = cols_ = 0;
        std::vector<std::int32_t>().swap(numbers_);
        std::vector<std::uint8_t>().swap(kind_);
        texts_.clear();
        throw RuntimeError(err::GridOutOfMemory);
    };
    if (rows < 1 || cols < 1 || count > cellLimit_) fail();
    const auto n = static_cast<std::size_t>(count);
    try {
        // Reuse the storage when it is large enough: only the kinds need clearing.
        if (numbers_.size() < n) {
            std::vector<std::int32_t>().swap(numbers_);
            numbers_.resize(n);
        }
        kind_.assign(n, Empty);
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
        const auto i = index(r, c);
        changed();
        texts_[i] = text;
        kind_[i] = Text;
    }
}

void GridCells::setNumber(std::int32_t r, std::int32_t c, std::int32_t v) {
    check(r, c);
    putNumber(r, c, v);
}

void GridCells::putNumbers(std::int32_t r, std::int32_t c, const std::int32_t* values,
                           std::int32_t count) {
    changed();
    const auto first = index(r, c);
    const auto last = first + static_cast<std::size_t>(count);
    if (!texts_.empty()) {
        for (auto i = first; i < last; ++i)
            if (kind_[i] == Text) texts_.erase(i);
    }
    std::copy(values, values + count, numbers_.begin() + static_cast<std::ptrdiff_t>(first));
    std::fill(kind_.begin() + static_cast<std::ptrdiff_t>(first),
              kind_.begin() + static_cast<std::ptrdiff_t>(last), std::uint8_t{Number});
}

const std::int32_t* GridCells::numberRun(std::int32_t r, std::int32_t c, std::int32_t count) const {
    const auto first = index(r, c);
    const std::uint8_t* kinds = kind_.data() + first;
    // A reduction rather than an early exit, so the check runs at vector speed.
    unsigned other = 0;
    for (std::int32_t k = 0; k < count; ++k) other |= kinds[k] ^ Number;
    return other == 0 ? numbers_.data() + first : nullptr;
}

std::string GridCells::text(std::int32_t r, std::int32_t c) const {
    check(r, c);
    const auto i = index(r, c);
    switch (kind_[i]) {
        case Number:
            return std::to_string(numbers_[i]);
        case Text:
            return texts_.at(i);
        default:
            return {};
    }
}

double GridCells::value(std::int32_t r, std::int32_t c) const {
    check(r, c);
    const auto i = index(r, c);
    if (kind_[i] == Number) return numbers_[i];
    if (kind_[i] == Text) {
        if (const auto v = num::parseNumber(texts_.at(i))) return *v;
    }
    throw RuntimeError(err::TypeMismatch);
}
