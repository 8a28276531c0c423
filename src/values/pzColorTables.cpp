/*
 * Writes and reads hex colour codes for the shared colour data. Reading and validation share one
 * length rule, but readHexCode() does not reject bad digits, so a caller that must do so needs
 * isValidHexCode() as well.
 */
#include "values/pzColorTables.h"

#include "base/pzMath.h"
#include "base/pzCharUtils.h"

#include <algorithm>

namespace pzColorTables {

namespace {

constexpr wchar_t kHexDigits[] = L"0123456789abcdef";

void appendHexByte(std::wstring& text, std::int32_t value) {
    const auto byte = static_cast<std::size_t>(std::clamp(value, 0, 255));
    // The quotient is the high digit and the remainder the low one: 200 gives 12 and 8, hence
    // "c8".
    text += kHexDigits[byte / 16];
    text += kHexDigits[byte % 16];
}

bool hasHexCodeLength(std::size_t length) {
    return length == 4 || length == 5 || length == 7 || length == 9;
}

}  // namespace

std::wstring toHexCode(std::int32_t red, std::int32_t green, std::int32_t blue) {
    std::wstring code(1, L'#');
    appendHexByte(code, red);
    appendHexByte(code, green);
    appendHexByte(code, blue);
    return code;
}

std::int32_t readHexCode(std::wstring_view text, std::int32_t out[4]) {
    const std::size_t length = text.size();
    if (!hasHexCodeLength(length)) return 0;
    const bool singleDigits = length < 7;
    const std::int32_t count = (length == 4 || length == 7) ? 3 : 4;
    for (std::int32_t i = 0; i < count; ++i) {
        // The third component starts at position 3 in a short code and at 5 in a long one.
        const auto at = static_cast<std::size_t>(singleDigits ? 1 + i : 1 + 2 * i);
        const wchar_t high = text[at];
        const wchar_t low = singleDigits ? high : text[at + 1];
        out[i] = static_cast<std::int32_t>(Trelvin::pzMath::hexToDecimal(high, low));
    }
    return count;
}

bool isValidHexCode(std::wstring_view text) {
    // The length test runs first, so begin() + 1 is not formed on an empty text.
    return hasHexCodeLength(text.size()) &&
           std::all_of(text.begin() + 1, text.end(), [](wchar_t c) { return Trelvin::pzCharUtils::isHexDigit(c); });
}

}  // namespace pzColorTables
