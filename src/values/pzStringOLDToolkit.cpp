// The static wide-text toolkit of pzStringOLD: lookup, case mapping, trimming, counting,
// replacing, templates, number texts and the UTF-8 conversions. Nothing here touches a
// value object, so callers of the toolkit need nothing else of the typed values.
#include "values/pzStringOLD.h"

#include "base/pzCharUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace {

using Trelvin::pzCharUtils;

// Held as a function pointer so that the drop templates and the standard algorithms take it the
// same way as isBlank.
constexpr auto isWhiteSpace = &pzCharUtils::isWhiteSpace;

// Only the space counts as a blank. A tab or line break survives the dropBlanks functions and is
// taken only by the dropWhiteSpaces ones.
bool isBlank(wchar_t c) { return c == pzCharUtils::kSpace; }

// The C library's mapping in the C locale: only the 26 letters of each case change, and
// no code beyond them is ever looked at.
wchar_t lowerC(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; }
wchar_t upperC(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - (L'a' - L'A')) : c; }
// For byte strings. Bytes from 0x80 up fall outside the tested range whether char is signed or
// not, so multi-byte sequences pass through unchanged.
char upperC(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

template <class IsDropped>
std::wstring dropLeading(const std::wstring& text, IsDropped isDropped) {
    // A text made up wholly of dropped characters gives first == end and so an empty result.
    const auto first = std::find_if_not(text.begin(), text.end(), isDropped);
    return std::wstring(first, text.end());
}

template <class IsDropped>
std::wstring dropTrailing(const std::wstring& text, IsDropped isDropped) {
    // The search runs backwards, and base() turns the hit into the forward position just after the
    // last kept character. For "ab  " that is index 2, giving "ab". If nothing is kept, base() is
    // begin() and the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isDropped);
    return std::wstring(text.begin(), last.base());
}

// Every run of dropped characters shrinks to its first character, unchanged.
template <class IsDropped>
std::wstring dropMultiple(const std::wstring& text, IsDropped isDropped) {
    std::wstring result;
    result.reserve(text.size());
    bool inRun = false;
    for (const wchar_t c : text) {
        const bool dropped = isDropped(c);
        // A character is left out only if it and its predecessor both belong to the dropped class.
        // "a", tab, space, "b" therefore keeps the tab and loses the space.
        if (!(dropped && inRun))
            result += c;
        inRun = dropped;
    }
    return result;
}

template <class IsDropped>
std::wstring dropAll(const std::wstring& text, IsDropped isDropped) {
    std::wstring result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [&](wchar_t c) { return !isDropped(c); });
    return result;
}

// Trims both ends and leaves inner runs alone; the Extraneous functions shrink those as well.
template <class IsDropped>
std::wstring dropEnding(const std::wstring& text, IsDropped isDropped) {
    return dropTrailing(dropLeading(text, isDropped), isDropped);
}

template <class Number>
std::wstring joinNumbers(const std::vector<Number>& numbers, const std::wstring& separator) {
    std::wstring result;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The separator goes between numbers only, so one number stands alone and an empty vector
        // gives an empty text.
        if (i > 0)
            result += separator;
        result += pzStringOLD::toString(numbers[i]);
    }
    return result;
}

// Decimal digits of a count for index labels, counted up to six; 0 above 999999.
std::int32_t labelDigits(std::int32_t n) {
    // Index i holds the largest number with i + 1 digits. 120 passes 9 and 99, stops at 999 (i =
    // 2) and gives 3. Anything up to 9, zero and negatives included, gives 1.
    constexpr std::array<std::int32_t, 6> kLimits = {9, 99, 999, 9999, 99999, 999999};
    for (std::size_t i = 0; i < kLimits.size(); ++i) {
        if (n <= kLimits[i])
            return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

// Bytes that follow a UTF-8 lead byte, by the lead byte alone.
std::int32_t trailingBytes(unsigned char lead) {
    // A continuation byte (0x80 to 0xBF) also gets 0 here. It is not told apart from ASCII at this
    // point; isLegalUTF8 refuses it as a lead byte, so callers must run that check before they use
    // the result.
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Well-formed UTF-8 by the Unicode Standard (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool isLegalUTF8(const unsigned char* s, std::int32_t length) {
    // trailingBytes can announce sequences of five or six bytes, a form that UTF-8 no longer has.
    // They end here.
    if (length > 4)
        return false;
    for (std::int32_t i = length - 1; i >= 2; --i) {
        if (s[i] < 0x80 || s[i] > 0xBF)
            return false;
    }
    if (length >= 2) {
        const unsigned char second = s[1];
        if (second > 0xBF)
            return false;
        switch (s[0]) {
        case 0xE0: if (second < 0xA0) return false; break;
        case 0xED: if (second > 0x9F) return false; break;
        case 0xF0: if (second < 0x90) return false; break;
        case 0xF4: if (second > 0x8F) return false; break;
        default:   if (second < 0x80) return false; break;
        }
    }
    // Refuses a continuation byte in the lead position, then C0 and C1, which could only start
    // overlong two-byte forms, and finally leads above F4, whose code points would lie beyond
    // U+10FFFF.
    return !(s[0] >= 0x80 && s[0] < 0xC2) && s[0] <= 0xF4;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A template so that the same encoder fills both a std::string and a vector of unsigned bytes. The
// caller must bring c down to kMaxCodePoint first, since the last branch writes four bytes for
// whatever reaches it.
template <class Bytes>
void appendUTF8(char32_t c, Bytes& target) {
    using Byte = typename Bytes::value_type;
    if (c < 0x80) {
        target.push_back(static_cast<Byte>(c));
    } else if (c < 0x800) {
        target.push_back(static_cast<Byte>(0xC0 | (c >> 6)));
        target.push_back(static_cast<Byte>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // The lead byte carries the top four bits and each further byte six more. U+20AC gives E2,
        // 82, AC.
        target.push_back(static_cast<Byte>(0xE0 | (c >> 12)));
        target.push_back(static_cast<Byte>(0x80 | ((c >> 6) & 0x3F)));
        target.push_back(static_cast<Byte>(0x80 | (c & 0x3F)));
    } else {
        target.push_back(static_cast<Byte>(0xF0 | (c >> 18)));
        target.push_back(static_cast<Byte>(0x80 | ((c >> 12) & 0x3F)));
        target.push_back(static_cast<Byte>(0x80 | ((c >> 6) & 0x3F)));
        target.push_back(static_cast<Byte>(0x80 | (c & 0x3F)));
    }
}

} // namespace

// --- comparison and lookup ----------------------------------------------------------

bool pzStringOLD::isEqual(const wchar_t* a, const wchar_t* b) {
    // Two null pointers are equal, but null differs from an empty text. The test must come first
    // because wcscmp may not be given null.
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::wcscmp(a, b) == 0;
}

// The table must be sorted ascending in the order of wcscmp, that is by character code and with
// case mattering, and must hold no null among its first count entries. With duplicates, the index
// of any one of them may come back.
std::int32_t pzStringOLD::binarySearch(std::int32_t count, const wchar_t* const* table, const wchar_t* probe) {
    if (count < 1 || table == nullptr || probe == nullptr)
        return -1;
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    while (low <= high) {
        // Written as an offset from low so that the sum cannot overflow for large counts.
        const std::int32_t mid = low + (high - low) / 2;
        const int order = std::wcscmp(probe, table[mid]);
        if (order < 0)
            high = mid - 1;
        else if (order > 0)
            low = mid + 1;
        else
            return mid;
    }
    return -1;
}

// --- case mapping ---------------------------------------------------------------------

void pzStringOLD::toLowercase(wchar_t* text) {
    for (; text != nullptr && *text != 0; ++text)
        *text = lowerC(*text);
}

void pzStringOLD::toLowercase(std::wstring& text) {
    for (wchar_t& c : text)
        c = lowerC(c);
}

std::wstring pzStringOLD::toLowercaseAsCopy(const std::wstring& text) {
    std::wstring copy = text;
    toLowercase(copy);
    return copy;
}

void pzStringOLD::toUppercase(wchar_t* text) {
    for (; text != nullptr && *text != 0; ++text)
        *text = upperC(*text);
}

std::wstring pzStringOLD::toUppercase(const std::wstring& text) {
    std::wstring copy = text;
    // The loop is spelled out on purpose: toUppercase(copy) would pick the in-place overload,
    // which goes through the system script's text service and can change letters beyond a to z.
    // This overload maps the 26 letters only. The constness of the argument therefore decides
    // which mapping a caller gets.
    for (wchar_t& c : copy)
        c = upperC(c);
    return copy;
}

std::wstring pzStringOLD::capitalize(const std::wstring& text) {
    std::wstring result = text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // A word starts at the beginning of the text or right after a space; a tab or hyphen
        // starts none. "ab cd-ef" becomes "Ab Cd-ef". The rest of each word keeps its case.
        if (result[i] != pzCharUtils::kSpace && (i == 0 || result[i - 1] == pzCharUtils::kSpace))
            result[i] = upperC(result[i]);
    }
    return result;
}

std::string pzStringOLD::capitalize(const std::string& text) {
    std::string result = text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i] != ' ' && (i == 0 || result[i - 1] == ' '))
            result[i] = upperC(result[i]);
    }
    return result;
}

std::wstring pzStringOLD::reverse(const std::wstring& text) {
    return std::wstring(text.rbegin(), text.rend());
}

// --- trimming and collapsing ----------------------------------------------------------

std::wstring pzStringOLD::dropBlanksLeading(const std::wstring& text) { return dropLeading(text, isBlank); }
std::wstring pzStringOLD::dropBlanksTrailing(const std::wstring& text) { return dropTrailing(text, isBlank); }
std::wstring pzStringOLD::dropBlanksEnding(const std::wstring& text) { return dropEnding(text, isBlank); }
std::wstring pzStringOLD::dropBlanksMultiple(const std::wstring& text) { return dropMultiple(text, isBlank); }
std::wstring pzStringOLD::dropBlanksAll(const std::wstring& text) { return dropAll(text, isBlank); }

std::wstring pzStringOLD::dropBlanksExtraneous(const std::wstring& text) {
    // "  a   b " is first trimmed to "a   b" and then collapsed to "a b".
    return dropMultiple(dropEnding(text, isBlank), isBlank);
}

std::wstring pzStringOLD::dropWhiteSpacesLeading(const std::wstring& text) { return dropLeading(text, isWhiteSpace); }
std::wstring pzStringOLD::dropWhiteSpacesTrailing(const std::wstring& text) { return dropTrailing(text, isWhiteSpace); }
std::wstring pzStringOLD::dropWhiteSpacesEnding(const std::wstring& text) { return dropEnding(text, isWhiteSpace); }
std::wstring pzStringOLD::dropWhiteSpacesMultiple(const std::wstring& text) { return dropMultiple(text, isWhiteSpace); }
std::wstring pzStringOLD::dropWhiteSpacesAll(const std::wstring& text) { return dropAll(text, isWhiteSpace); }

std::wstring pzStringOLD::dropWhiteSpacesExtraneous(const std::wstring& text) {
    std::wstring result = text;
    dropWhiteSpacesExtraneousInPlace(result);
    return result;
}

// Both ends trimmed and every inner run shrunk to its first character, in one pass.
void pzStringOLD::dropWhiteSpacesExtraneousInPlace(std::wstring& text, std::size_t from) {
    // Characters before from stay untouched, even if they are white space. A from beyond the end
    // is cut to the size, which leaves nothing to do.
    const auto begin = text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size()));
    const auto first = std::find_if_not(begin, text.end(), isWhiteSpace);
    // The backward search stops at first. In a text of white space only, last then equals first,
    // the loop copies nothing and the erase empties everything after from.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isWhiteSpace).base();
    auto out = begin;
    bool inRun = false;
    // Copying within the same string works because out starts at or before i and advances at most
    // as fast, so no character is overwritten before it is read.
    for (auto i = first; i != last; ++i) {
        const bool white = isWhiteSpace(*i);
        if (!(white && inRun))
            *out++ = *i;
        inRun = white;
    }
    text.erase(out, text.end());
}

// --- searching, counting and replacing --------------------------------------------------

// Occurrences are replaced left to right; a replacement is never scanned again.
std::wstring pzStringOLD::replace(const std::wstring& text, const std::wstring& pattern,
                                  const std::wstring& replacement) {
    std::wstring result = text;
    // An empty pattern would be found at every position, so it counts as no match and the text
    // comes back unchanged.
    if (pattern.empty())
        return result;
    std::size_t position = 0;
    while (position < result.size()) {
        const std::size_t found = result.find(pattern, position);
        if (found == std::wstring::npos)
            break;
        result.replace(found, pattern.size(), replacement);
        // Resuming behind the inserted text lets a replacement contain the pattern without looping
        // forever. Replacing "aa" by "a" in "aaa" gives "aa": the new "a" is not joined with the
        // one after it.
        position = found + replacement.size();
    }
    return result;
}

std::int32_t pzStringOLD::countPattern(const std::wstring& text, wchar_t character) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), character));
}

// Overlapping occurrences count: each search starts one character after the last find.
std::int32_t pzStringOLD::countPattern(const std::wstring& text, const std::wstring& pattern) {
    // An empty pattern matches everywhere, so it is counted as 0.
    if (pattern.empty())
        return 0;
    std::int32_t count = 0;
    // "aa" in "aaaa" is found at 0, 1 and 2, which makes 3, while replace would exchange only two
    // occurrences.
    for (std::size_t at = text.find(pattern); at != std::wstring::npos; at = text.find(pattern, at + 1))
        ++count;
    return count;
}

bool pzStringOLD::containsOnly(const std::wstring& text, const std::wstring& allowed) {
    // An empty text passes with any allowed set; a non-empty text fails if the set is empty.
    return text.find_first_not_of(allowed) == std::wstring::npos;
}

std::int32_t pzStringOLD::getNumOfLines(const std::wstring& text) {
    return countPattern(text, pzCharUtils::kLineBreak);
}

void pzStringOLD::commaToPoint(std::wstring& text) {
    // Only the first comma changes, as suits a decimal comma: "1,5" becomes "1.5", but "1,5,2"
    // becomes "1.5,2".
    const std::size_t comma = text.find(L',');
    if (comma != std::wstring::npos)
        text[comma] = L'.';
}

void pzStringOLD::quotesToColons(std::wstring& text) {
    for (wchar_t& c : text) {
        if (c == pzCharUtils::kApostrophe || c == pzCharUtils::kCurlyQuotesEnglish1Close)
            c = L':';
    }
}

// --- templates and labels ---------------------------------------------------------------

std::wstring pzStringOLD::toParamString(const std::wstring& pattern, const std::wstring& param0) {
    // "%0" belongs to this overload alone; the others start at "%1".
    return replace(pattern, L"%0", param0);
}

std::wstring pzStringOLD::toParamString(const std::wstring& pattern, const std::wstring& param1,
                                        const std::wstring& param2) {
    // The temporary array lives until the end of the full expression, so the pointer stays valid
    // throughout the call.
    return toParamString(pattern, 2, std::array<std::wstring, 2>{param1, param2}.data());
}

std::wstring pzStringOLD::toParamString(const std::wstring& pattern, const std::wstring& param1,
                                        const std::wstring& param2, const std::wstring& param3) {
    return toParamString(pattern, 3, std::array<std::wstring, 3>{param1, param2, param3}.data());
}

std::wstring pzStringOLD::toParamString(const std::wstring& pattern, const std::wstring& param1,
                                        const std::wstring& param2, const std::wstring& param3,
                                        const std::wstring& param4) {
    return toParamString(pattern, 4, std::array<std::wstring, 4>{param1, param2, param3, param4}.data());
}

std::wstring pzStringOLD::toParamString(const std::wstring& pattern, const std::vector<std::wstring>& params) {
    return toParamString(pattern, static_cast<std::int32_t>(params.size()), params.data());
}

// "%1" to "%4" in turn, each step working on the result of the one before.
std::wstring pzStringOLD::toParamString(const std::wstring& pattern, std::int32_t count,
                                        const std::wstring* params) {
    constexpr std::int32_t kMaxParams = 4;
    std::wstring result = pattern;
    if (params == nullptr)
        return result;
    // params must hold at least min(count, 4) texts; further ones are ignored. Since later steps
    // see inserted text, a parameter can itself contain a placeholder: "%1-%2" with "%2" and "x"
    // ends as "x-x".
    for (std::int32_t i = 0; i < std::min(count, kMaxParams); ++i)
        result = replace(result, L"%" + std::to_wstring(i + 1), params[i]);
    return result;
}

std::wstring pzStringOLD::formatIndex(std::int32_t count, std::int32_t index) {
    const std::int32_t countDigits = labelDigits(count);
    if (countDigits == 0)
        return std::wstring();
    const std::wstring indexText = std::to_wstring(index);
    // The index is padded to the width of the count so that labels in a list line up: count 120
    // and index 7 give "[  7] ". An index longer than the count gets no padding.
    const std::int32_t blanks = countDigits - static_cast<std::int32_t>(indexText.size());
    const std::wstring padding(static_cast<std::size_t>(std::max(blanks, 0)), pzCharUtils::kSpace);
    return L"[" + padding + indexText + L"] ";
}

// --- texts of values --------------------------------------------------------------------

std::wstring pzStringOLD::toString(wchar_t character) { return std::wstring(1, character); }
std::wstring pzStringOLD::toString(const wchar_t* text) {
    return text != nullptr ? std::wstring(text) : std::wstring();
}
std::wstring pzStringOLD::toString(std::int16_t number) { return std::to_wstring(number); }
std::wstring pzStringOLD::toString(std::int32_t number) { return std::to_wstring(number); }
// Widening adds digits, as in 0.1f becoming 0.10000000149, but the six significant digits written
// bring back "0.1".
std::wstring pzStringOLD::toString(float number) { return toString(static_cast<double>(number)); }

// Six significant digits in the general notation, as a default stream writes them
// ("0.1", "1.23457e+06", "1e-05"), whatever the process locale. A whole number below a
// million, the common case of coordinates, is written by the integer conversion, which
// writes the same digits many times faster.
char* pzStringOLD::writeNumber(char* first, double number) {
    constexpr double kLargestPlain = 999999.0;   // six digits, no exponent
    char* const last = first + kNumberTextSize;
    // The range test must come before the cast to a 32-bit integer. Infinity and NaN fail it and
    // take the general path. Negative zero is held back too, because the integer conversion would
    // lose its sign.
    if (std::abs(number) <= kLargestPlain && std::trunc(number) == number && !(number == 0.0 && std::signbit(number)))
        return std::to_chars(first, last, static_cast<std::int32_t>(number)).ptr;
    // The return value is the end of the text, and no terminating zero is written. first must have
    // room for kNumberTextSize characters.
    return std::to_chars(first, last, number, std::chars_format::general, 6).ptr;
}

std::wstring pzStringOLD::toString(double number) {
    std::array<char, kNumberTextSize> buffer{};
    return std::wstring(buffer.data(), writeNumber(buffer.data(), number));
}

std::wstring pzStringOLD::toString(const std::vector<std::int16_t>& numbers, const std::wstring& separator) {
    return joinNumbers(numbers, separator);
}
std::wstring pzStringOLD::toString(const std::vector<std::int32_t>& numbers, const std::wstring& separator) {
    return joinNumbers(numbers, separator);
}
std::wstring pzStringOLD::toString(const std::vector<float>& numbers, const std::wstring& separator) {
    return joinNumbers(numbers, separator);
}
std::wstring pzStringOLD::toString(const std::vector<double>& numbers, const std::wstring& separator) {
    return joinNumbers(numbers, separator);
}

// --- encodings ------------------------------------------------------------------------

std::int16_t pzStringOLD::convertUTF8ToUTF16(const unsigned char* bytes, std::int32_t count,
                                             std::wstring& target, std::int16_t flags) {
    std::int32_t i = 0;
    while (i < count && bytes != nullptr) {
        // On an error the function returns at once, and target keeps the characters appended
        // before it. A null bytes pointer appends nothing and counts as success.
        const std::int32_t extra = trailingBytes(bytes[i]);
        if (extra >= count - i)
            return kUnicodeSourceExhausted;
        if (!isLegalUTF8(bytes + i, extra + 1))
            return kUnicodeSourceIllegal;
        // The shift leaves just the payload bits of the lead byte: with extra = 2 the mask is
        // 0x0F. E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
        char32_t c = (extra == 0) ? bytes[i] : (bytes[i] & (0x3Fu >> extra));
        for (std::int32_t k = 1; k <= extra; ++k)
            c = (c << 6) | (bytes[i + k] & 0x3Fu);
        i += extra + 1;
        if (isSurrogate(c) || c > kMaxCodePoint) {
            if (flags == kUnicodeStrictConversion)
                return kUnicodeSourceIllegal;
            c = kReplacementCharacter;
        }
        target += static_cast<wchar_t>(c);   // one code point per wide character
    }
    return kUnicodeConversionOK;
}

bool pzStringOLD::isUTF8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t count = bytes.size();
    for (std::size_t i = 0; i < count;) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const auto extra = static_cast<std::size_t>(trailingBytes(s[i]));
        // The length test comes first so that isLegalUTF8 never reads past the end. A sequence cut
        // off at the end makes the whole text fail; an empty text passes.
        if (extra >= count - i || !isLegalUTF8(s + i, static_cast<std::int32_t>(extra) + 1))
            return false;
        i += extra + 1;
    }
    return true;
}

void pzStringOLD::appendAsUTF8(std::wstring_view text, std::string& target) {
    for (const wchar_t c : text)
        appendUTF8(static_cast<char32_t>(c) > kMaxCodePoint ? kReplacementCharacter : static_cast<char32_t>(c), target);
}

std::string pzStringOLD::latin1ToUTF8(std::string&& text) {
    const auto beyondASCII = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    // Pure ASCII reads the same in both encodings, so the caller's string is handed on without
    // converting it.
    if (std::none_of(text.begin(), text.end(), beyondASCII))
        return std::move(text);
    std::string utf8;
    // Each byte from 0x80 up becomes two, so this is the exact final size. 0xE9 becomes C3 A9.
    utf8.reserve(text.size() + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), beyondASCII)));
    for (const char c : text)
        appendUTF8(static_cast<unsigned char>(c), utf8);
    return utf8;
}

std::int16_t pzStringOLD::convertUTF16ToUTF8(const std::wstring& text, std::vector<unsigned char>& target,
                                             std::int16_t flags) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        if (isHighSurrogate(c)) {
            // A high surrogate at the very end may have its partner in the next piece of text, so
            // it is reported as exhausted rather than illegal, whatever the flags.
            if (i + 1 == text.size())
                return kUnicodeSourceExhausted;
            const char32_t next = static_cast<char32_t>(text[i + 1]);
            if (isLowSurrogate(next)) {
                // Each half carries ten bits above the base 0x10000. D83D and DE00 give 0xF400 +
                // 0x200 + 0x10000 = 0x1F600. The extra step of i then skips the low half.
                c = ((c - 0xD800) << 10) + (next - 0xDC00) + 0x10000;
                ++i;
            } else if (flags == kUnicodeStrictConversion) {
                return kUnicodeSourceIllegal;
            }
        } else if (isLowSurrogate(c) && flags == kUnicodeStrictConversion) {
            return kUnicodeSourceIllegal;
        }
        if (c > kMaxCodePoint)
            c = kReplacementCharacter;
        appendUTF8(c, target);
    }
    return kUnicodeConversionOK;
}

std::string pzStringOLD::wstringToString(const std::wstring& text) {
    std::string result;
    result.reserve(text.size());
    for (const wchar_t c : text)
        result += static_cast<char>(static_cast<unsigned char>(static_cast<std::uint32_t>(c) & 0xFFu));
    return result;
}

// Writes a length byte followed by up to 255 characters, so buffer needs room for 256 bytes.
// Longer texts are cut, and characters are reduced to their low byte. The number of characters
// stored is returned.
std::int16_t pzStringOLD::toPStr255(const std::wstring& text, unsigned char* buffer) {
    constexpr std::size_t kMaxLength = 255;
    if (buffer == nullptr)
        return 0;
    const std::size_t length = std::min(text.size(), kMaxLength);
    buffer[0] = static_cast<unsigned char>(length);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i + 1] = static_cast<unsigned char>(static_cast<std::uint32_t>(text[i]) & 0xFFu);
    return static_cast<std::int16_t>(length);
}

std::int16_t pzStringOLD::toPStr255(const wchar_t* text, unsigned char* buffer) {
    // toString turns a null text into an empty one, which stores length 0.
    return toPStr255(toString(text), buffer);
}
