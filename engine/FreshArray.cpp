#include "engine/FreshArray.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace freshMemory {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

}  // namespace

void* obtain(std::size_t bytes, std::size_t& mapped) {
    mapped = 0;
    if (bytes < kHugePage) {
        void* p = std::calloc(1, bytes);
        if (!p) throw std::bad_alloc();
        return p;
    }
    if (bytes > static_cast<std::size_t>(-1) - 2 * kHugePage) throw std::bad_alloc();
    // Map a huge page more than needed and keep the part that starts on a
    // huge page. The last part of a huge page is not kept: it comes page by
    // page, so the kernel does not clear memory the array never uses.
    const std::size_t size = (bytes + kPage - 1) / kPage * kPage;
    const std::size_t span = size + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + span;
    if (end > aligned + size)
        ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    void* block = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the block works as well, page by page.
    ::madvise(block, size, MADV_HUGEPAGE);
    mapped = size;
    return block;
}

void give(void* block, std::size_t mapped) noexcept {
    if (!block) return;
    if (mapped == 0)
        std::free(block);
    else
        ::munmap(block, mapped);
}

}  // namespace freshMemory
