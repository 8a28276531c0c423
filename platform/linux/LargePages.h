#pragma once

#include <cstddef>

// A cleared, 2 MB-aligned block of whole 2 MB blocks, at least bytes long, mapped for the
// caller alone and advised onto large pages; none when it cannot be mapped. mapped answers
// its length, which UnmapLargePageBlock needs back. Filling a page-sized pixel buffer then
// takes a few large-page faults instead of one for every 4 KB, which on a virtual machine is
// most of the cost of a fresh buffer.
void* MapLargePageBlock(std::size_t bytes, std::size_t& mapped);
void UnmapLargePageBlock(void* block, std::size_t mapped);

// A buffer of at least bytes, freed with it: from 1 MB up a large-page block as above, a
// smaller one (or one no block could be mapped for) from the heap, there cleared only when
// asked (a mapped block always starts cleared). data() is null when neither could be had.
class LargePageBuffer {
public:
    LargePageBuffer(std::size_t bytes, bool clear);
    ~LargePageBuffer();
    LargePageBuffer(const LargePageBuffer&) = delete;
    LargePageBuffer& operator=(const LargePageBuffer&) = delete;
    unsigned char* data() const { return mBytes; }

private:
    unsigned char* mBytes = nullptr;
    std::size_t mMapped = 0;   // bytes mapped for it, 0 when it came from the heap
};
