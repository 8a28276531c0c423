// Upper-casing of the Windows branch: one character at a time, every code kept in place.
#include "values/pzStringOLD.h"

#include <gtest/gtest.h>

#include <string>

TEST(UppercaseWIN, MapsLettersOneByOneAndKeepsEveryOtherCharacter) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L"abc xyz", L"ABC XYZ"},
        {L"Mixed 123 ;:-_", L"MIXED 123 ;:-_"},
        // A character beyond U+FFFF is one position here, and stays what it is.
        {std::wstring(L"a") + wchar_t(0x1F34E) + L"b", std::wstring(L"A") + wchar_t(0x1F34E) + L"B"},
    };
    for (const auto& [text, upper] : cases) {
        SCOPED_TRACE(testing::Message() << text);
        std::wstring copy = text;
        pzStringOLD::toUppercase(copy);
        EXPECT_EQ(copy, upper);
    }
    // No piecewise limit: a text longer than 32767 characters is upper-cased to its end.
    std::wstring longText(40000, L'q');
    pzStringOLD::toUppercase(longText);
    EXPECT_EQ(longText, std::wstring(40000, L'Q'));
}
