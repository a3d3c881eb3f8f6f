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
        if (cells_.capacity() >= count) {
            cells_.resize(count);
            std::fill(cells_.begin(), cells_.end(), 0);
        } else {
            std::vector<std::int32_t>().swap(cells_);
            cells_.assign(count, 0);
        }
    } catch (const std::bad_alloc&) {
        release();
        throw RuntimeError(err::OutOfMemory);
    } catch (const std::length_error&) {
        release();
        throw RuntimeError(err::OutOfMemory);
    }
    n_ = n;
}

void SquareArray::release() {
    n_ = 0;
    std::vector<std::int32_t>().swap(cells_);
}

std::int32_t& SquareArray::at(std::int32_t r, std::int32_t c) {
    if (r < 1 || r > n_ || c < 1 || c > n_) throw RuntimeError(err::SubscriptOutOfRange);
    return (*this)(r, c);
}

std::int32_t SquareArray::at(std::int32_t r, std::int32_t c) const {
    if (r < 1 || r > n_ || c < 1 || c > n_) throw RuntimeError(err::SubscriptOutOfRange);
    return (*this)(r, c);
}
