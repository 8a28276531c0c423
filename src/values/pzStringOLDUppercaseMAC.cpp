// Upper-casing by the system script's text service, the default branch's body.
#include "values/pzStringOLD.h"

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

