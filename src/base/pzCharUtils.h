#pragma once

// Character classes and named characters shared by the string code, the number formats and
// the script reader. Every class is ASCII-only on purpose: the system's own syntax (numbers,
// white space, line breaks) never depends on the host's locale.

namespace Trelvin {

class pzCharUtils {
public:
    pzCharUtils() = delete;

    static constexpr wchar_t kSpace = L'\x20';
    static constexpr wchar_t kTab = L'\x09';
    static constexpr wchar_t kNewLine = L'\x0A';
    static constexpr wchar_t kVerticalTab = L'\x0B';
    static constexpr wchar_t kCarriageReturn = L'\x0D';
    static constexpr wchar_t kLineBreak = L'\x0D';   // the system breaks lines with a carriage return
    static constexpr wchar_t kDoubleQuote = L'\x22';
    static constexpr wchar_t kApostrophe = L'\x27';
    static constexpr wchar_t kBackSlash = L'\x5C';
    static constexpr wchar_t kEllipsis = L'\x2026';

    // The quote pairs are kept exactly as the script language has always accepted them,
    // including the pairs whose opening and closing marks coincide.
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

    static constexpr bool isLower(wchar_t c) { return c >= L'a' && c <= L'z'; }
    static constexpr bool isUpper(wchar_t c) { return c >= L'A' && c <= L'Z'; }
    static constexpr bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
    static constexpr bool isHexDigit(wchar_t c) {
        return isDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
    }
    static constexpr bool isSpace(wchar_t c) { return c == kSpace || c == kTab; }
    // Form feed is deliberately not white space.
    static constexpr bool isWhiteSpace(wchar_t c) {
        return c == kTab || c == kNewLine || c == kVerticalTab || c == kCarriageReturn || c == kSpace;
    }
    static constexpr bool isLineBreak(wchar_t c) { return c == kCarriageReturn; }
    static constexpr bool isWordBreak(wchar_t c) { return c == kSpace; }
    static constexpr bool isLetter(wchar_t c) { return isLower(c) || isUpper(c); }
    static constexpr bool isAlphaNum(wchar_t c) { return isLetter(c) || isDigit(c); }
};

} // namespace Trelvin
