#pragma once

#include <string>

// The character vocabulary of the script language and of the text code: the ASCII classes
// that the reader tests and the named characters it looks for. Only ASCII counts as a
// letter or digit, so names and numbers never depend on the locale.
class pzCharacter {
public:
    pzCharacter() = delete;

    static constexpr wchar_t kSpace = L'\x0020';
    static constexpr wchar_t kTab = L'\x0009';
    static constexpr wchar_t kNewLine = L'\x000A';
    static constexpr wchar_t kVerticalTab = L'\x000B';
    static constexpr wchar_t kCarriageReturn = L'\x000D';
    static constexpr wchar_t kDoubleQuote = L'\x0022';
    static constexpr wchar_t kBackSlash = L'\x005C';
    static constexpr wchar_t kLineBreak = L'\x000D';   // the line break of the system's texts
    static constexpr wchar_t kEllipsis = L'\x2026';

    // Typographic quote pairs; several share code points on purpose (the reader decides
    // which closer ends which opener).
    static constexpr wchar_t kCurlyQuotesEnglish1Open = L'\x2018';
    static constexpr wchar_t kCurlyQuotesEnglish1Close = L'\x2019';
    static constexpr wchar_t kCurlyQuotesEnglish2Open = L'\x201C';
    static constexpr wchar_t kCurlyQuotesEnglish2Close = L'\x201D';
    static constexpr wchar_t kCurlyQuotesEnglish3Open = L'\x201D';
    static constexpr wchar_t kCurlyQuotesEnglish3Close = L'\x201D';
    static constexpr wchar_t kCurlyQuotesGerman1Open = L'\x201C';
    static constexpr wchar_t kCurlyQuotesGerman1Close = L'\x201C';
    static constexpr wchar_t kCurlyQuotesGerman2Open = L'\x201E';
    static constexpr wchar_t kCurlyQuotesGerman2Close = L'\x201C';

    static const std::wstring kClassName;

    static constexpr bool isLower(wchar_t c) { return c >= L'a' && c <= L'z'; }
    static constexpr bool isUpper(wchar_t c) { return c >= L'A' && c <= L'Z'; }
    static constexpr bool isLetter(wchar_t c) { return isLower(c) || isUpper(c); }
    static constexpr bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
    static constexpr bool isAlphaNum(wchar_t c) { return isLetter(c) || isDigit(c); }
    static constexpr bool isHexDigit(wchar_t c) {
        return isDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
    }
    static constexpr bool isSpace(wchar_t c) { return c == kSpace || c == kTab; }
    static constexpr bool isLineBreak(wchar_t c) { return c == kLineBreak; }
    static constexpr bool isWordBreak(wchar_t c) { return c == kSpace; }

    // The result is a narrow char: the character narrowed to eight bits.
    static char toUpper(wchar_t c);
    static char toLower(wchar_t c);

    static void dump();
};
