#include "engine/SquareArray.h"

#include <algorithm>
#include <new>

#include "base/RuntimeError.h"

void SquareArray::redim(std::int32_t n) {
    if (n < 1) throw RuntimeError(err::SubscriptOutOfRange);
    if (std::int64_t{n} * n > cellLimit_) {
        release();
        throw RuntimeError(err::OutOfMemory);
    }
    const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    try {
        if (cells_.size() >= count) {
            std::fill(cells_.data(), cells_.data() + count, 0);
        } else {
            cells_ = FreshArray<std::int32_t>();
            cells_ = FreshArray<std::int32_t>(count);
        }
    } catch (const std::bad_alloc&) {
        release();
        throw RuntimeError(err::OutOfMemory);
    }
    n_ = n;
}

void SquareArray::release() {
    n_ = 0;
    cells_ = FreshArray<std::int32_t>();
}

std::int32_t& SquareArray::at(std::int32_t r, std::int32_t c) {
    if (r < 1 || r > n_ || c < 1 || c > n_) throw RuntimeError(err::SubscriptOutOfRange);
    return (*this)(r, c);
}

std::int32_t SquareArray::at(std::int32_t r, std::int32_t c) const {
    if (r < 1 || r > n_ || c < 1 || c > n_) throw RuntimeError(err::SubscriptOutOfRange);
    return (*this)(r, c);
}
