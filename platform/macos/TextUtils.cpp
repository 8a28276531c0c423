/*
 * Upper-cases a buffer in place, one byte for one; a length of zero or less changes nothing.
 */
#include "macos/TextUtils.h"

namespace {

unsigned char upperLatin1(unsigned char c) {
    const bool asciiLower = c >= 'a' && c <= 'z';
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;   // not the division sign
    // Both ranges lie 0x20 above their capitals: 0xE9 becomes 0xC9.
    return asciiLower || latin1Lower ? static_cast<unsigned char>(c - 0x20) : c;
}

} // namespace

void UppercaseText(Ptr text, SInt16 length, ScriptCode) {
    for (SInt16 i = 0; i < length; ++i)
        text[i] = static_cast<char>(upperLatin1(static_cast<unsigned char>(text[i])));
}
