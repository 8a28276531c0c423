#pragma once

#include "macos/MacTypes.h"

#include <cstddef>

// Stand-in for the Memory Manager's relocatable blocks: a Handle points to a master
// pointer to the block's bytes. Blocks never move, so HLock and HUnlock do nothing.
// MemError answers the result of the last call on the same thread that allocates or
// resizes, so that threads working on handles of their own do not read each other's.
using Handle = char**;
using Size = long;

inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr nilHandleErr = -109;

// A block of size bytes (contents undefined), or null with memFullErr.
Handle NewHandle(Size size);
// The same, zeroed.
Handle NewHandleClear(Size size);
// A null handle is ignored.
void DisposeHandle(Handle handle);
// 0 for a null handle.
Size GetHandleSize(Handle handle);
// Keeps the first bytes; new bytes are zero. memFullErr or nilHandleErr on failure.
void SetHandleSize(Handle handle, Size newSize);
// How a block taken over from elsewhere is given back: its bytes, how many of them it was taken
// over with, and the room it was made with.
using HandleBytesRelease = void (*)(void* bytes, std::size_t size, std::size_t capacity);
// The handle's block becomes `bytes` (size bytes, given back by the handle from now on through
// `release` with `size` and `capacity`, the room of the block; with no release, a block from
// std::malloc that it frees) and its old block is given back: an encoder hands its output over
// without a copy. A block given back through its release is copied into one of the heap where the
// handle's size changes. On failure (nilHandleErr for a null handle or null bytes, memFullErr
// for a negative size) nothing changes and the caller keeps `bytes`. Sets MemError as
// SetHandleSize does.
OSErr SetHandleBytesTakingOver(Handle handle, void* bytes, Size size, HandleBytesRelease release = nullptr,
                               std::size_t capacity = 0);
void HLock(Handle handle);
void HUnlock(Handle handle);
OSErr MemError();
// A new block holding a copy of size bytes.
OSErr PtrToHand(const void* sourcePointer, Handle* destinationHandle, long size);

// Tests: from now on SetHandleSize or SetHandleBytesTakingOver to exactly `size` bytes fails
// with memFullErr, on any thread; a negative size ends it.
void SetHandleSizeFailureForTesting(Size size);
