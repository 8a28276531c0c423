#pragma once

#include "macos/CFString.h"

#include <string>
#include <utility>
#include <vector>

// Stand-in for the CoreFoundation dictionaries the drawing code fills: keys and values are
// strings, and the dictionary keeps its own copies (so the caller may release what it set,
// as with the CoreFoundation type callbacks). A value that is not a string is not stored.
struct CFDictionaryKeyCallBacks {
    CFIndex version;
};
struct CFDictionaryValueCallBacks {
    CFIndex version;
};

extern const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;

struct CFDictionaryObject : CFObject {
    // In the order the keys were first set; setting a key again replaces its value.
    std::vector<std::pair<std::u16string, CFStringObject>> entries;
};

using CFDictionaryRef = const CFDictionaryObject*;
using CFMutableDictionaryRef = CFDictionaryObject*;

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks);
// Null key or a key or value that is not a string: nothing is stored.
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void* key, const void* value);
// The stored string (owned by the dictionary), or null.
const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key);
CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
