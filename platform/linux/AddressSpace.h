#pragma once

#include <sys/mman.h>

#include <cstddef>

// Room the process could still map: `addressSpace` bytes of any kind, of which `data` bytes it may
// write. A mapping of no pages, given back at once, counts against the limits all the same: a
// limit on the address space counts every mapping, a limit on data the writable private ones.
// For the libraries that end their process where an allocation fails, which are only started
// with room to spare.
struct AddressSpaceRoom {
    std::size_t addressSpace = 0;
    std::size_t data = 0;
};

inline bool CouldMap(std::size_t bytes, int protection) {
    if (bytes == 0)
        return true;
    void* probe = mmap(nullptr, bytes, protection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, bytes);
    return true;
}

inline bool HasRoomFor(AddressSpaceRoom room) {
    return CouldMap(room.addressSpace, PROT_NONE) && CouldMap(room.data, PROT_READ | PROT_WRITE);
}

// Whether an allocation can fail short of the machine's memory: the process has a limit on its
// address space or its data, or the kernel refuses what it could not back (strict overcommit).
// Without any, the kernel grants every small allocation and ends a process only when the machine
// runs out, so a probe of room finds it every time. Two system calls and a read of a small file.
bool MemoryIsBounded();
