/*
 * Turns Latin 1 or UTF-8 bytes into immutable UTF-16 strings. Both create calls pass through
 * decode, which gives no value for bad input, and makeString, which turns that into null; an empty
 * input still yields an object. The reading calls check nothing, so they need a non-null string
 * and positions within its length.
 */
#include "macos/CFString.h"

#include <optional>

namespace {

// Decodes well-formed UTF-8 into UTF-16; no value for malformed input.
std::optional<std::u16string> decodeUtf8(const UInt8* bytes, CFIndex length) {
    std::u16string units;
    CFIndex i = 0;
    while (i < length) {
        const UInt8 lead = bytes[i];
        int extra = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            point = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            point = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            point = lead & 0x07u;
        } else {
            // Refuses stray continuation bytes, 0xC0 and 0xC1 (overlong forms only), and leads
            // from 0xF5 up, which would pass U+10FFFF.
            return std::nullopt;
        }
        if (extra > 0 && i + extra >= length)
            return std::nullopt;   // the sequence runs past the end
        for (int k = 1; k <= extra; ++k) {
            const UInt8 next = bytes[i + k];
            if ((next & 0xC0u) != 0x80u)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            point = (point << 6) | (next & 0x3Fu);
        }
        // Indexed by extra, the smallest point that needs that many continuation bytes: E0 80 80
        // gives 0, below 0x800, and is refused.
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[extra] || point > 0x10FFFF)
            return std::nullopt;   // overlong or beyond Unicode
        if (point >= 0x10000) {
            // Splits the point into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give
            // 0xD83D and lower ten 0xDE00.
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FFu)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
        i += extra + 1;
    }
    return units;
}

std::optional<std::u16string> decode(const UInt8* bytes, CFIndex length, CFStringEncoding encoding) {
    if (encoding == kCFStringEncodingUTF8)
        return decodeUtf8(bytes, length);
    if (encoding != kCFStringEncodingISOLatin1)
        return std::nullopt;
    // The bytes are unsigned, so 0xE9 widens to U+00E9 without sign extension.
    return std::u16string(bytes, bytes + length);
}

CFStringRef makeString(std::optional<std::u16string> units) {
    if (!units)
        return nullptr;
    auto* string = new CFStringObject;
    string->units = std::move(*units);
    return string;
}

} // namespace

CFStringEncoding CFStringGetSystemEncoding() {
    return kCFStringEncodingISOLatin1;
}

CFStringRef CFStringCreateWithPascalString(CFAllocatorRef, ConstStr255Param text, CFStringEncoding encoding) {
    // The first byte is the count, so at most 255 bytes follow it.
    return makeString(decode(text + 1, text[0], encoding));
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex length,
                                    CFStringEncoding encoding, Boolean) {
    return makeString(decode(bytes, length, encoding));
}

CFIndex CFStringGetLength(CFStringRef string) {
    return static_cast<CFIndex>(string->units.size());
}

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer) {
    // The buffer needs room for range.length units; no terminator is added.
    for (CFIndex i = 0; i < range.length; ++i)
        buffer[i] = string->units[static_cast<std::size_t>(range.location + i)];
}

UniChar CFStringGetCharacterAtIndex(CFStringRef string, CFIndex index) {
    return string->units[static_cast<std::size_t>(index)];
}
