/*
 * Folds case by the ASCII distance of 32 and narrows the result.
 */
#include "script/pzCharacter.h"

#include "base/pzLogFile.h"

const std::wstring pzCharacter::kClassName = L"pzCharacter";

char pzCharacter::toUpper(wchar_t c) {
    const wchar_t folded = isLower(c) ? static_cast<wchar_t>(c - 32) : c;
    // Narrowing keeps the low eight bits, so U+0172 comes out as 0x72, 'r'.
    return static_cast<char>(folded);
}

char pzCharacter::toLower(wchar_t c) {
    const wchar_t folded = isUpper(c) ? static_cast<wchar_t>(c + 32) : c;
    return static_cast<char>(folded);
}

void pzCharacter::dump() {
    const pzLogDumpScope scope(L"", "pzCharacter");
}
