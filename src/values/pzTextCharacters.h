#pragma once

// The few characters that the value classes compare with when they trim, split and
// read texts. The script language's character classes sit above this layer, so the
// values keep their own copies of the codes they need.
namespace pzTextCharacters {

inline constexpr wchar_t kSpace = L' ';
inline constexpr wchar_t kTab = L'\t';
inline constexpr wchar_t kVerticalTab = L'\v';
inline constexpr wchar_t kNewLine = L'\n';
inline constexpr wchar_t kLineBreak = L'\r';
inline constexpr wchar_t kDoubleQuote = L'"';
inline constexpr wchar_t kApostrophe = L'\'';
inline constexpr wchar_t kCurlyQuotesEnglish1Close = L'\x2019';

inline constexpr bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

inline constexpr bool isWhiteSpace(wchar_t c) {
    return c == kSpace || c == kTab || c == kVerticalTab || c == kNewLine || c == kLineBreak;
}

} // namespace pzTextCharacters
