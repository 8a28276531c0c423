#include "linux/LargePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
constexpr std::size_t kWorthAdvising = std::size_t{4} << 20;

} // namespace

void AdviseLargePages(void* data, std::size_t bytes) {
    if (data == nullptr || bytes < kWorthAdvising)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = (begin + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);   // advice only: failure is harmless
}
