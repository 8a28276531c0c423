/*
 * Keeps each block as a small heap record beside its separately allocated bytes, and hands out the
 * address of the record's first field as the handle. Resizing or taking over bytes therefore
 * replaces only the inner pointer, and the caller's handle stays valid. Bytes come from the C heap
 * or from elsewhere with their own release function, and that field decides how they are freed or
 * resized. Results go to a per-thread error code, while the size refused for tests is shared by
 * all threads.
 */
#include "macos/MacMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The master pointer comes first, so a Handle is also the address of its block record.
struct Block {
    char* bytes;
    // The size asked for, without the extra byte that the heap allocations here add.
    Size size;
    HandleBytesRelease release = nullptr;   // none: bytes of std::malloc's
    std::size_t capacity = 0;
};

thread_local OSErr gLastError = noErr;
// -1 refuses nothing, since negative sizes fail before they are compared with it.
std::atomic<Size> gRefusedSize{-1};

Block* blockOf(Handle handle) {
    return reinterpret_cast<Block*>(handle);
}

void giveBackBytes(const Block& block) {
    if (block.release != nullptr)
        block.release(block.bytes, static_cast<std::size_t>(block.size), block.capacity);
    else
        std::free(block.bytes);
}

Handle allocate(Size size, bool clear) {
    if (size < 0) {
        gLastError = memFullErr;
        return nullptr;
    }
    auto* block = new (std::nothrow) Block{nullptr, size};
    // One byte at least, so that an empty block still has a master pointer to follow.
    void* bytes = block != nullptr ? (clear ? std::calloc(static_cast<std::size_t>(size) + 1, 1)
                                            : std::malloc(static_cast<std::size_t>(size) + 1))
                                   : nullptr;
    if (bytes == nullptr) {
        // Reached too when the record itself was not allocated; deleting null does nothing.
        delete block;
        gLastError = memFullErr;
        return nullptr;
    }
    block->bytes = static_cast<char*>(bytes);
    gLastError = noErr;
    return &block->bytes;
}

} // namespace

Handle NewHandle(Size size) {
    return allocate(size, false);
}

Handle NewHandleClear(Size size) {
    return allocate(size, true);
}

void DisposeHandle(Handle handle) {
    if (handle == nullptr)
        return;
    Block* block = blockOf(handle);
    giveBackBytes(*block);
    delete block;
}

Size GetHandleSize(Handle handle) {
    return handle != nullptr ? blockOf(handle)->size : 0;
}

void SetHandleSize(Handle handle, Size newSize) {
    if (handle == nullptr) {
        gLastError = nilHandleErr;
        return;
    }
    Block* block = blockOf(handle);
    if (newSize < 0 || newSize == gRefusedSize.load(std::memory_order_relaxed)) {
        gLastError = memFullErr;
        return;
    }
    // Bytes with a release function may not be the heap's, so realloc cannot take them. Either way
    // a failure leaves the old block whole.
    void* bytes = block->release != nullptr ? std::malloc(static_cast<std::size_t>(newSize) + 1)
                                            : std::realloc(block->bytes, static_cast<std::size_t>(newSize) + 1);
    if (bytes == nullptr) {
        gLastError = memFullErr;
        return;
    }
    if (block->release != nullptr) {
        // Growing from 4 to 10 copies 4 bytes here and zeroes 6 below; shrinking from 10 to 4
        // copies 4.
        std::memcpy(bytes, block->bytes, static_cast<std::size_t>(std::min(block->size, newSize)));
        // Must come before the release is cleared, which would send these bytes to std::free.
        giveBackBytes(*block);
        block->release = nullptr;
        block->capacity = 0;
    }
    block->bytes = static_cast<char*>(bytes);
    if (newSize > block->size)
        std::memset(block->bytes + block->size, 0, static_cast<std::size_t>(newSize - block->size));
    // Set last, because the copy and the zeroing need the old size.
    block->size = newSize;
    gLastError = noErr;
}

OSErr SetHandleBytesTakingOver(Handle handle, void* bytes, Size size, HandleBytesRelease release,
                               std::size_t capacity) {
    if (handle == nullptr || bytes == nullptr)
        gLastError = nilHandleErr;
    else if (size < 0 || size == gRefusedSize.load(std::memory_order_relaxed))
        gLastError = memFullErr;
    else {
        Block* block = blockOf(handle);
        // The old bytes go back through their own release, before the new one overwrites it.
        giveBackBytes(*block);
        block->bytes = static_cast<char*>(bytes);
        block->size = size;
        block->release = release;
        block->capacity = capacity;
        gLastError = noErr;
    }
    return gLastError;
}

void HLock(Handle) {}

void HUnlock(Handle) {}

OSErr MemError() {
    return gLastError;
}

OSErr PtrToHand(const void* sourcePointer, Handle* destinationHandle, long size) {
    if (destinationHandle == nullptr || (sourcePointer == nullptr && size > 0))
        return nilHandleErr;
    Handle handle = NewHandle(size);
    *destinationHandle = handle;
    // The caller's handle is already null here, also for a negative size.
    if (handle == nullptr)
        return memFullErr;
    if (size > 0)
        std::memcpy(*handle, sourcePointer, static_cast<std::size_t>(size));
    return noErr;
}

void SetHandleSizeFailureForTesting(Size size) {
    gRefusedSize.store(size < 0 ? -1 : size, std::memory_order_relaxed);
}
