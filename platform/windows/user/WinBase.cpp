/*
 * Keeps global memory blocks in a map keyed by their address, which is also the handle. Locking,
 * sizing and freeing look the handle up there, so an unknown one is refused without being
 * dereferenced.
 */
#include "windows/user/WinBase.h"

#include <cstring>
#include <map>
#include <memory>
#include <new>

namespace {

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
    int locks = 0;
};

struct Globals {
    std::map<HGLOBAL, Block> blocks;
    bool allocFails = false;
};
Globals& globals() {
    static Globals state;
    return state;
}

// Each thread has its own value; the block functions below do not change it.
thread_local DWORD gLastError = 0;

} // namespace

DWORD GetLastError() {
    return gLastError;
}

void SetLastError(DWORD error) {
    gLastError = error;
}

HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes) {
    if (globals().allocFails || bytes == 0)
        return nullptr;
    Block block;
    // The nothrow form turns exhausted memory into a null handle instead of an exception.
    block.bytes.reset(new (std::nothrow) unsigned char[bytes]);
    if (!block.bytes)
        return nullptr;
    if (flags & GMEM_ZEROINIT)
        std::memset(block.bytes.get(), 0, bytes);
    block.size = bytes;
    // Taken before the move, which empties block but leaves the bytes at the same address.
    HGLOBAL handle = block.bytes.get();
    globals().blocks.emplace(handle, std::move(block));
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    const auto found = globals().blocks.find(handle);
    if (found == globals().blocks.end())
        return nullptr;
    ++found->second.locks;
    return found->second.bytes.get();
}

int GlobalUnlock(HGLOBAL handle) {
    const auto found = globals().blocks.find(handle);
    if (found == globals().blocks.end() || found->second.locks == 0)
        return 0;
    // Answers the locks still held, so 0 means either the last unlock or a refused call.
    return --found->second.locks;
}

std::size_t GlobalSize(HGLOBAL handle) {
    const auto found = globals().blocks.find(handle);
    return found == globals().blocks.end() ? 0 : found->second.size;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    // Null means success, and freeing a null handle counts as such; an unknown handle is returned
    // unchanged.
    return globals().blocks.erase(handle) == 1 || handle == nullptr ? nullptr : handle;
}

namespace kernel::host {
void SetGlobalAllocFails(bool fails) { globals().allocFails = fails; }
std::size_t LiveGlobalBlocks() { return globals().blocks.size(); }
} // namespace kernel::host
