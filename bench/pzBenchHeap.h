#pragma once

// Heap accounting for a benchmark program: every allocation through operator new counts its
// usable size into the bytes in use and their peak. Include in exactly one source of a
// program (it replaces the global operators). Atomic: the plug-in encodes on threads of its own.
// Signed: a block the libraries took before the operators counted it may be given back through
// them, and the count must then go below its start rather than wrap.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace pzBenchHeap {

inline std::atomic<std::ptrdiff_t> inUse = 0;
inline std::atomic<std::ptrdiff_t> peak = 0;

// Starts a new peak at what is in use now; answers that.
inline std::ptrdiff_t mark() {
    const std::ptrdiff_t now = inUse;
    peak = now;
    return now;
}

// The peak since mark() answered `before`, above it.
inline std::size_t peakSince(std::ptrdiff_t before) { return static_cast<std::size_t>(peak - before); }

inline void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    const std::ptrdiff_t now = inUse += static_cast<std::ptrdiff_t>(malloc_usable_size(p));
    std::ptrdiff_t highest = peak;
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return p;
}

inline void release(void* p) noexcept {
    if (p == nullptr)
        return;
    inUse -= static_cast<std::ptrdiff_t>(malloc_usable_size(p));
    std::free(p);
}

} // namespace pzBenchHeap

void* operator new(std::size_t size) { return pzBenchHeap::allocate(size); }
void* operator new[](std::size_t size) { return pzBenchHeap::allocate(size); }
void operator delete(void* p) noexcept { pzBenchHeap::release(p); }
void operator delete[](void* p) noexcept { pzBenchHeap::release(p); }
void operator delete(void* p, std::size_t) noexcept { pzBenchHeap::release(p); }
void operator delete[](void* p, std::size_t) noexcept { pzBenchHeap::release(p); }
