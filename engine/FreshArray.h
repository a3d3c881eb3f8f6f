#pragma once
// A fixed number of plain values (numbers, bytes) in memory that is all zero
// when obtained, so a large array need not be cleared by writing to it.
// Large blocks (2 MB and more) are mapped on their own, 2 MB-aligned, with
// transparent huge pages advised: the kernel then hands them out a huge page
// at a fault instead of one 4 KB page at a time, which is most of what a
// first touch of an order-1625 square costs. Small ones come zeroed from the
// heap. Failing to get the memory throws std::bad_alloc.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace freshMemory {

// A zeroed block of at least `bytes`; `mapped` is set to the size of the
// mapping made for it, or 0 when it came from the heap.
void* obtain(std::size_t bytes, std::size_t& mapped);
void give(void* block, std::size_t mapped) noexcept;

}  // namespace freshMemory

template <class T>
class FreshArray {
    static_assert(std::is_trivially_copyable_v<T>, "plain values only");

  public:
    FreshArray() = default;
    explicit FreshArray(std::size_t count) : size_(count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        if (count > 0) data_ = static_cast<T*>(freshMemory::obtain(count * sizeof(T), mapped_));
    }
    ~FreshArray() { freshMemory::give(data_, mapped_); }

    FreshArray(const FreshArray& o) : FreshArray(o.size_) {
        if (size_ > 0) std::memcpy(data_, o.data_, size_ * sizeof(T));
    }
    FreshArray& operator=(const FreshArray& o) {
        if (this != &o) *this = FreshArray(o);
        return *this;
    }
    FreshArray(FreshArray&& o) noexcept
        : data_(std::exchange(o.data_, nullptr)),
          size_(std::exchange(o.size_, 0)),
          mapped_(std::exchange(o.mapped_, 0)) {}
    FreshArray& operator=(FreshArray&& o) noexcept {
        std::swap(data_, o.data_);
        std::swap(size_, o.size_);
        std::swap(mapped_, o.mapped_);
        return *this;
    }

    std::size_t size() const { return size_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

  private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
};
