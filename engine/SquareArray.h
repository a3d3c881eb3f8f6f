#pragma once
// A square array of 32-bit numbers with subscripts 1..n by 1..n, stored row
// by row. "Unallocated" until redim; redim zeroes every element.
#include <cstdint>

#include "engine/FreshArray.h"

class SquareArray {
  public:
    // Most elements an array may have; beyond it redim fails with error 7, as
    // when the memory cannot be had. Keeps a huge order from being attempted
    // at all (a lazily committed allocation would fail only when touched).
    // Tests lower it.
    static constexpr std::int64_t kDefaultCellLimit = 64'000'000;
    void setCellLimit(std::int64_t cells) { cellLimit_ = cells; }
    std::int64_t cellLimit() const { return cellLimit_; }

    // Re-dimension to n x n, all elements 0. The storage is reused when it is
    // large enough, so repeated calculations of one order touch no fresh memory;
    // new storage is zero as it comes and is not written here.
    // Error 9 when n < 1, error 7 when the memory cannot be had (the array is
    // then unallocated).
    void redim(std::int32_t n);
    void release();

    bool allocated() const { return n_ > 0; }
    std::int32_t order() const { return n_; }

    // Checked access: error 9 outside 1..n (or when unallocated).
    std::int32_t& at(std::int32_t r, std::int32_t c);
    std::int32_t at(std::int32_t r, std::int32_t c) const;

    // Unchecked access for loops whose bounds are the array's own.
    std::int32_t& operator()(std::int32_t r, std::int32_t c) {
        return cells_[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(n_) +
                      static_cast<std::size_t>(c - 1)];
    }
    std::int32_t operator()(std::int32_t r, std::int32_t c) const {
        return cells_[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(n_) +
                      static_cast<std::size_t>(c - 1)];
    }

    // Row-major elements, n * n of them.
    std::int32_t* data() { return cells_.data(); }
    const std::int32_t* data() const { return cells_.data(); }

  private:
    std::int32_t n_ = 0;
    std::int64_t cellLimit_ = kDefaultCellLimit;
    FreshArray<std::int32_t> cells_;
};
