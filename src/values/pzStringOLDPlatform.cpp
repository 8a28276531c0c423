// The parts of the pzStringOLD toolkit that go through the platform's text services:
// upper-casing by the system script, and length-prefixed byte strings read and made in
// the system encoding.
#include "values/pzStringOLD.h"

#include "macos/CFBase.h"
#include "macos/TextUtils.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::uint32_t kLastByteCharacter = 0xFF;

// The text service works on bytes; only characters that fit in one byte go through it,
// so characters beyond U+00FF keep their codes instead of losing their high bits.
void uppercaseBytes(std::wstring& text, std::size_t from, std::size_t count) {
    std::vector<char> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(static_cast<std::uint32_t>(text[from + i]) & 0xFFu));
    UppercaseText(bytes.data(), static_cast<SInt16>(count), smCurrentScript);
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::uint32_t>(text[from + i]) <= kLastByteCharacter)
            text[from + i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    }
}

} // namespace

void pzStringOLD::toUppercase(std::wstring& text) {
    // The service takes a 16-bit length: long texts go in pieces.
    constexpr auto kPiece = static_cast<std::size_t>(std::numeric_limits<SInt16>::max());
    for (std::size_t from = 0; from < text.size(); from += kPiece)
        uppercaseBytes(text, from, std::min(kPiece, text.size() - from));
}

std::wstring pzStringOLD::fromPtoWString(const unsigned char* pascalText) {
    if (pascalText == nullptr)
        return std::wstring();
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
    if (string == nullptr)
        return std::wstring();
    const CFIndex length = CFStringGetLength(string);
    std::vector<UniChar> units(static_cast<std::size_t>(length));
    CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
    CFRelease(string);
    return std::wstring(units.begin(), units.end());
}

CFStringRef pzStringOLD::stringToCFString(const std::wstring& text) {
    unsigned char pascalText[256];
    toPStr255(text, pascalText);
    return CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
}

CFStringRef pzStringOLD::cStrToCFString(const wchar_t* text) {
    return stringToCFString(toString(text));
}
