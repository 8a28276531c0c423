#pragma once

#include "macos/CFBase.h"

#include <vector>

// Stand-in for the CoreFoundation byte buffers: an immutable buffer (CFDataRef) and a
// growable one (CFMutableDataRef) over one byte vector. Released with CFRelease.
struct CFDataObject : CFObject {
    std::vector<UInt8> bytes;
};

using CFDataRef = const CFDataObject*;
using CFMutableDataRef = CFDataObject*;

// A copy of length bytes (none when bytes is null and length is not 0, or length < 0).
CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8* bytes, CFIndex length);
// An empty growable buffer; the capacity is only a hint (0: unbounded).
CFMutableDataRef CFDataCreateMutable(CFAllocatorRef allocator, CFIndex capacity);
// A growable copy of the data.
CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity, CFDataRef data);
CFIndex CFDataGetLength(CFDataRef data);
// The first byte, or null for an empty buffer; valid until the buffer changes.
const UInt8* CFDataGetBytePtr(CFDataRef data);
UInt8* CFDataGetMutableBytePtr(CFMutableDataRef data);
// Appends length bytes; a null buffer or a negative length appends nothing.
void CFDataAppendBytes(CFMutableDataRef data, const UInt8* bytes, CFIndex length);
// Cuts or zero-extends the buffer to length bytes.
void CFDataSetLength(CFMutableDataRef data, CFIndex length);
