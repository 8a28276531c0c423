#include "linux/MemoryHeadroom.h"

#include <sys/mman.h>

bool CanMapFreshMemory(std::size_t bytes) {
    if (bytes == 0)
        return true;
    // Without MAP_NORESERVE the kernel's overcommit heuristic could refuse a size the process
    // may still have; a strict commit limit counts the mapping either way.
    void* area =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED)
        return false;
    munmap(area, bytes);
    return true;
}
