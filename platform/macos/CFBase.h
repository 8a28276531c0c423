#pragma once

#include "macos/MacTypes.h"

// Stand-in for the CoreFoundation basics: indexes, ranges, the default allocator and the
// release of objects. Every stand-in object derives from CFObject; CFRelease deletes it.
using CFIndex = long;

struct CFRange {
    CFIndex location;
    CFIndex length;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length) { return {location, length}; }

struct CFObject {
    virtual ~CFObject();
};

using CFTypeRef = const CFObject*;

struct CFAllocator;
using CFAllocatorRef = const CFAllocator*;
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

// Frees the object; a null reference is ignored.
void CFRelease(CFTypeRef object);
