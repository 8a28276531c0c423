/*
 * Maps anonymous memory with one 2 MB page to spare, then unmaps the ends so that what stays
 * starts on a 2 MB boundary, since mmap itself promises only 4 KB alignment.
 */
#include "linux/LargePages.h"

#include <cstdint>
#include <limits>
#include <sys/mman.h>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;

std::size_t roundedToLargePages(std::size_t bytes) {
    return (bytes + kLargePage - 1) & ~(std::size_t{kLargePage} - 1);
}

// Half the range as the limit keeps the rounding up and the spare page added to it from
// overflowing.
bool sizeFits(std::size_t bytes) {
    return bytes != 0 && bytes <= std::numeric_limits<std::size_t>::max() / 2;
}

} // namespace

void* MapLargePageBlock(std::size_t bytes, std::size_t& mapped) {
    mapped = 0;
    if (!sizeFits(bytes))
        return nullptr;
    const std::size_t rounded = roundedToLargePages(bytes);
    void* area = mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    // Keep the aligned part only.
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > start)
        munmap(area, aligned - start);
    // With start 1 MB past a boundary, 1 MB goes in front and 1 MB here; with start aligned, the
    // whole spare 2 MB goes here.
    if (aligned + rounded < start + rounded + kLargePage)
        munmap(reinterpret_cast<void*>(aligned + rounded), start + kLargePage - aligned);
    madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);   // advice only: failure is harmless
    mapped = rounded;
    return reinterpret_cast<void*>(aligned);
}

void UnmapLargePageBlock(void* block, std::size_t mapped) {
    if (block != nullptr && mapped != 0)
        munmap(block, mapped);
}
