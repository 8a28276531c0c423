#pragma once

#include <cstddef>

// Asks the system to back the whole 2 MB blocks of a freshly allocated, still untouched
// buffer with large pages. Filling a buffer of tens of megabytes then takes a few dozen page
// faults instead of one for every 4 KB, which on a virtual machine is most of its cost.
// Buffers under a few megabytes are left alone; a system that declines changes nothing.
void AdviseLargePages(void* data, std::size_t bytes);

// A cleared, 2 MB-aligned block of whole 2 MB blocks, at least bytes long, that the system is
// asked to back with large pages; none when it cannot map one. mapped answers its length,
// which UnmapLargePageBlock needs back.
// A block made ready ahead that fits is taken first.
void* MapLargePageBlock(std::size_t bytes, std::size_t& mapped);
void UnmapLargePageBlock(void* block, std::size_t mapped);

// Maps count blocks of at least bytes each and touches every page of them, so that the next
// MapLargePageBlock calls they fit take them with their pages in: on a virtual machine the
// first touch of fresh memory can cost milliseconds a large page, and a thread with nothing
// else to do pays it here instead of the one that needs the memory.
void PrepareLargePageBlocks(std::size_t bytes, std::size_t count);
