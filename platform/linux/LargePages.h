#pragma once

#include <cstddef>

// A cleared, 2 MB-aligned block of whole 2 MB blocks, at least bytes long, mapped for the
// caller alone and advised onto large pages; none when it cannot be mapped. mapped answers
// its length, which UnmapLargePageBlock needs back. Filling a page-sized pixel buffer then
// takes a few large-page faults instead of one for every 4 KB, which on a virtual machine is
// most of the cost of a fresh buffer.
void* MapLargePageBlock(std::size_t bytes, std::size_t& mapped);
void UnmapLargePageBlock(void* block, std::size_t mapped);
