#pragma once

#include "macos/CFBase.h"

#include <string>

// Stand-in for the CoreFoundation strings the system makes and reads: an immutable run of
// UTF-16 units. The system encoding is ISO Latin 1 (every byte is the character of the
// same code); UTF-8 input must be well formed (surrogate code points encoded on their own
// are accepted, as lenient converters write them), otherwise no string is created.
using CFStringEncoding = UInt32;

inline constexpr CFStringEncoding kCFStringEncodingISOLatin1 = 0x0201;
inline constexpr CFStringEncoding kCFStringEncodingUTF8 = 0x08000100;

struct CFStringObject : CFObject {
    std::u16string units;
};

using CFStringRef = const CFStringObject*;

CFStringEncoding CFStringGetSystemEncoding();
// Null when the bytes are not valid in the encoding (or the encoding is unknown).
CFStringRef CFStringCreateWithPascalString(CFAllocatorRef allocator, ConstStr255Param text,
                                           CFStringEncoding encoding);
CFStringRef CFStringCreateWithBytes(CFAllocatorRef allocator, const UInt8* bytes, CFIndex length,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation);
CFIndex CFStringGetLength(CFStringRef string);
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer);
UniChar CFStringGetCharacterAtIndex(CFStringRef string, CFIndex index);
