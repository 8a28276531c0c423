#pragma once

#include <sys/mman.h>

#include <cstddef>

// Whether the process could map `bytes` more now: a mapping of no pages, given back at once,
// counts against an address-space limit all the same. For the libraries that end their process
// where an allocation fails, which are only started with room to spare.
inline bool HasAddressSpaceFor(std::size_t bytes) {
    void* probe = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, bytes);
    return true;
}
