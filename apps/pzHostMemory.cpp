#include "pzHostMemory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
constexpr int kHeapReserve = 16 << 20;
// Room left for the allocator's own header before the first large page.
constexpr std::uintptr_t kChunkHeader = 64;
constexpr std::size_t kThreadStack = 512 << 10;

// Holds the heap's unaligned start, so that what the host allocates next begins on a large
// page; never touched beyond its header.
void* gUnalignedStart = nullptr;

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

} // namespace

void pzPlaceHeapOnLargePages() {
    // Worker threads (the picture encoders) allocate from this one heap too: an arena of
    // their own would be fresh 4 KB pages, each first touch on the encoders' critical path.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kHeapReserve);
    mallopt(M_TRIM_THRESHOLD, 4 * kHeapReserve);
    mallopt(M_TOP_PAD, kHeapReserve);
    const std::uintptr_t end = heapEnd();
    const std::uintptr_t freeTop = end - mallinfo2().keepcost;
    std::uintptr_t aligned = (end + kLargePage - 1) & ~(kLargePage - 1);
    // The spacer must outgrow the heap's free top, so that the heap grows by the reserve now.
    if (aligned - freeTop <= end - freeTop + kChunkHeader)
        aligned += kLargePage;
    gUnalignedStart = std::malloc(aligned - freeTop - kChunkHeader);
    const std::uintptr_t grown = heapEnd() & ~(kLargePage - 1);
    if (gUnalignedStart != nullptr && grown > aligned)
        madvise(reinterpret_cast<void*>(aligned), grown - aligned, MADV_HUGEPAGE);   // advice only
}

void pzUseSmallThreadStacks() {
#if !defined(PZ_ADDRESS_SANITIZER)
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, kThreadStack) == 0)
        pthread_setattr_default_np(&attributes);   // advice: a refusal keeps the default
    pthread_attr_destroy(&attributes);
#endif
}
