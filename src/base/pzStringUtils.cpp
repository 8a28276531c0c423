/*
 * Converts text to and from numbers, colors, UTF-8, Core Foundation strings and Pascal strings,
 * and offers searching, substitution and case mapping on plain wide text. Number parsing and
 * number output both use the classic locale, and the toString overloads share two templates that
 * feed pzStreamStringOut. Substitution goes through pzString::replace, with the numbered-parameter
 * functions stacked on top of it. The case functions differ in the rules they follow: classic
 * locale, C library or the system's script routine, depending on the overload. The functions keep
 * no state between calls, though some edit their argument in place.
 */
#include "base/pzStringUtils.h"

#include "base/pzCharUtils.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "macos/CFString.h"
#include "macos/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <cwchar>
#include <locale>
#include <sstream>

namespace Trelvin {

namespace {

// Reads one value the way a standard wide stream does, in the classic locale.
template <typename Number>
Number parse(const pzString& text, const char* method) {
    // Extraction skips leading white space and stops at the first character that can't continue
    // the number, and the rest is ignored: "12 cm" reads as 12. Text without a number, or a value
    // outside the type's range such as "40000" for toShort, sets the stream's fail state and ends
    // in the exception.
    std::wistringstream stream(text.getText());
    stream.imbue(std::locale::classic());
    Number value{};
    if (!(stream >> value))
        throw pzExceptionRuntime(pzErrorConstants::kStreamError, __LINE__, method, __FILE__, text);
    return value;
}

// The stream's default state applies, so a double keeps six significant digits: 0.1234567 becomes
// "0.123457".
template <typename Number>
pzString written(Number value) {
    pzStreamStringOut stream;
    stream << value;
    return stream.getString();
}

// The stream inserters know 32-bit integers and doubles; the narrower types widen.
double insertable(float value) { return value; }
double insertable(double value) { return value; }
std::int32_t insertable(std::int32_t value) { return value; }
std::int32_t insertable(std::int16_t value) { return value; }

template <typename Number>
std::wstring joined(const std::vector<Number>& v, const std::wstring& separator) {
    pzStreamStringOut stream;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The separator goes only between elements, so an empty vector gives empty text and a
        // single element stands alone.
        if (i > 0)
            stream << pzString(separator);
        stream << insertable(v[i]);
    }
    return stream.getString().getWString();
}

// Pads a component to three columns; negative components count as below 10.
std::wstring column(std::int16_t value, std::size_t width) {
    // With width 3, 42 has two digits and gets one space. The test against digits keeps the
    // unsigned subtraction from wrapping when the number fills the width or more.
    const std::size_t digits = value < 10 ? 1 : (value < 100 ? 2 : 3);
    std::wstring text(width > digits ? width - digits : 0, L' ');
    return text + std::to_wstring(value);
}

std::wint_t asWide(wchar_t c) { return static_cast<std::wint_t>(c); }

template <typename Map>
std::wstring mapSingleBytes(std::wstring text, Map map) {
    // Characters above 0xFF pass through unchanged, because the C case functions accept only
    // values that fit an unsigned char (or EOF).
    for (wchar_t& c : text)
        if (asWide(c) <= 0xFFu)
            c = static_cast<wchar_t>(map(static_cast<int>(c)));
    return text;
}

// The lead byte tells the sequence length and each following byte carries six bits. For 0x20AC the
// third branch gives 0xE2, 0x82, 0xAC. Surrogate values aren't filtered here; they come out as
// three bytes, so rejecting them is up to the caller.
void appendUtf8(std::vector<std::uint8_t>& bytes, std::uint32_t point) {
    auto byte = [](std::uint32_t value) { return static_cast<std::uint8_t>(value); };
    if (point > 0x10FFFFu)
        point = 0xFFFDu;   // beyond Unicode: the replacement character
    if (point < 0x80u) {
        bytes.push_back(byte(point));
    } else if (point < 0x800u) {
        bytes.push_back(byte(0xC0u | (point >> 6)));
        bytes.push_back(byte(0x80u | (point & 0x3Fu)));
    } else if (point < 0x10000u) {
        bytes.push_back(byte(0xE0u | (point >> 12)));
        bytes.push_back(byte(0x80u | ((point >> 6) & 0x3Fu)));
        bytes.push_back(byte(0x80u | (point & 0x3Fu)));
    } else {
        bytes.push_back(byte(0xF0u | (point >> 18)));
        bytes.push_back(byte(0x80u | ((point >> 12) & 0x3Fu)));
        bytes.push_back(byte(0x80u | ((point >> 6) & 0x3Fu)));
        bytes.push_back(byte(0x80u | (point & 0x3Fu)));
    }
}

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800u && unit <= 0xDBFFu; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00u && unit <= 0xDFFFu; }

} // namespace

double pzStringUtils::toDouble(const pzString& text) { return parse<double>(text, "toDouble"); }
float pzStringUtils::toFloat(const pzString& text) { return parse<float>(text, "toFloat"); }
std::int32_t pzStringUtils::toLong(const pzString& text) { return parse<std::int32_t>(text, "toLong"); }
std::int16_t pzStringUtils::toShort(const pzString& text) { return parse<std::int16_t>(text, "toShort"); }

pzString pzStringUtils::toString(double value) { return written(value); }
pzString pzStringUtils::toString(float value) { return written(static_cast<double>(value)); }
pzString pzStringUtils::toString(std::int32_t value) { return written(value); }
pzString pzStringUtils::toString(std::uint32_t value) { return written(value); }
pzString pzStringUtils::toString(std::int16_t value) { return written(static_cast<std::int32_t>(value)); }

std::wstring pzStringUtils::toString(const std::vector<double>& v, const std::wstring& separator) {
    return joined(v, separator);
}
std::wstring pzStringUtils::toString(const std::vector<float>& v, const std::wstring& separator) {
    return joined(v, separator);
}
std::wstring pzStringUtils::toString(const std::vector<std::int32_t>& v, const std::wstring& separator) {
    return joined(v, separator);
}
std::wstring pzStringUtils::toString(const std::vector<std::int16_t>& v, const std::wstring& separator) {
    return joined(v, separator);
}
std::wstring pzStringUtils::toString(const std::vector<double>& v) { return joined(v, L" "); }
std::wstring pzStringUtils::toString(const std::vector<float>& v) { return joined(v, L" "); }
std::wstring pzStringUtils::toString(const std::vector<std::int32_t>& v) { return joined(v, L" "); }
std::wstring pzStringUtils::toString(const std::vector<std::int16_t>& v) { return joined(v, L" "); }

std::string pzStringUtils::toString(const std::wstring& text) {
    return pzString(text).getString();
}

// Pads the index to the width of the count so that lists line up: count 100 and index 7 give "[
// 7]". An index longer than the count gets no padding.
pzString pzStringUtils::formatIndex(std::int32_t count, std::int32_t index) {
    const std::wstring countText = std::to_wstring(count);
    const std::wstring indexText = std::to_wstring(index);
    const std::size_t pad = countText.size() > indexText.size() ? countText.size() - indexText.size() : 0;
    return pzString(L"[" + std::wstring(pad, L' ') + indexText + L"]");
}

std::wstring pzStringUtils::colorToString(std::int16_t red, std::int16_t green, std::int16_t blue) {
    return column(red, 3) + L" " + column(green, 3) + L" " + column(blue, 3);
}

std::wstring pzStringUtils::colorToString(std::int16_t red, std::int16_t green, std::int16_t blue,
                                          std::int16_t alpha) {
    // Alpha is padded to four columns, which includes the gap before it, so no separate space is
    // added: 255, 0, 7, 42 gives "255   0   7  42".
    return colorToString(red, green, blue) + column(alpha, 4);
}

std::wstring pzStringUtils::colorToString(const std::vector<std::int16_t>& v) {
    if (v.size() == 3)
        return colorToString(v[0], v[1], v[2]);
    if (v.size() == 4)
        return colorToString(v[0], v[1], v[2], v[3]);
    // Any other number of components is written unpadded, with single spaces between.
    return toString(v);
}

bool pzStringUtils::isEqual(const wchar_t* a, const wchar_t* b) {
    return std::wcscmp(a, b) == 0;
}

// The table must be sorted in wcscmp order, by character value and so case-sensitively. Returns
// the index of a match, which needn't be the first among duplicates, or -1. A count of 0 makes
// high -1 and skips the loop.
std::int32_t pzStringUtils::binarySearch(std::int32_t count, const wchar_t** table, const wchar_t* word) {
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    while (low <= high) {
        const std::int32_t middle = low + (high - low) / 2;
        const int order = std::wcscmp(table[middle], word);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

std::wstring pzStringUtils::replace(const std::wstring& text, const std::wstring& from, const std::wstring& to) {
    pzString result(text);
    result.replace(from, to);
    return result.getWString();
}

// The longer overloads call the shorter ones, so tokens are filled in order. If the text of p1
// itself contains the second token, the next step replaces it there too.
std::wstring pzStringUtils::toParamString(const std::wstring& text, const std::wstring& p1) {
    return replace(text, kParamToken1, p1);
}

std::wstring pzStringUtils::toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2) {
    return replace(toParamString(text, p1), kParamToken2, p2);
}

std::wstring pzStringUtils::toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2,
                                          const std::wstring& p3) {
    return replace(toParamString(text, p1, p2), kParamToken3, p3);
}

std::wstring pzStringUtils::toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2,
                                          const std::wstring& p3, const std::wstring& p4) {
    return replace(toParamString(text, p1, p2, p3), kParamToken4, p4);
}

std::wstring pzStringUtils::toParamString(const std::wstring& text, const std::vector<std::wstring>& params) {
    const wchar_t* tokens[] = {kParamToken1, kParamToken2, kParamToken3, kParamToken4};
    std::wstring result = text;
    // Parameters beyond the fourth are ignored, and tokens without a parameter stay in the text.
    for (std::size_t i = 0; i < params.size() && i < 4; ++i)
        result = replace(result, tokens[i], params[i]);
    return result;
}

// Rotates left for a positive n and right for a negative one: "abcd" becomes "bcda" for 1 and
// "dabc" for -1.
std::wstring pzStringUtils::rotate(const std::wstring& text, std::int32_t n) {
    if (n == 0 || text.empty())
        return text;
    const auto length = static_cast<std::int64_t>(text.size());
    // The 64-bit type lets the most negative n be negated without overflow. For -1 and length 4,
    // start is 4 - 1 = 3. A negative multiple of the length gives start equal to length, which the
    // modulo in the loop brings back to 0.
    const std::int64_t start = n > 0 ? n % length : length - (-static_cast<std::int64_t>(n)) % length;
    std::wstring result(text.size(), L' ');
    for (std::int64_t i = 0; i < length; ++i)
        result[static_cast<std::size_t>(i)] = text[static_cast<std::size_t>((start + i) % length)];
    return result;
}

// Empty text passes, since it holds no character outside the allowed set.
bool pzStringUtils::containsOnly(const std::wstring& text, const std::wstring& allowed) {
    return text.find_first_not_of(allowed) == std::wstring::npos;
}

std::int32_t pzStringUtils::countPattern(const std::wstring& text, wchar_t c) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), c));
}

std::int32_t pzStringUtils::countPattern(const std::wstring& text, const std::wstring& pattern) {
    std::int32_t count = 0;
    // Advancing by one instead of by the pattern's length counts overlapping matches: "aa" occurs
    // twice in "aaa". An empty pattern matches at each position and at the end, so "abc" gives 4.
    for (std::size_t at = text.find(pattern); at != std::wstring::npos; at = text.find(pattern, at + 1))
        ++count;
    return count;
}

// Counts the line-break characters, not the pieces between them, so text without any gives 0.
std::int32_t pzStringUtils::getNumOfLines(const std::wstring& text) {
    return static_cast<std::int32_t>(std::count_if(text.begin(), text.end(), pzCharUtils::isLineBreak));
}

bool pzStringUtils::commaToPoint(std::wstring& text) {
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos)
        return false;
    text[comma] = L'.';
    return true;
}

std::int32_t pzStringUtils::quotesToColons(std::wstring& text) {
    std::int32_t replaced = 0;
    for (wchar_t& c : text) {
        if (c == L'\'' || c == pzCharUtils::kCurlyQuotesEnglish1Close) {
            c = L':';
            ++replaced;
        }
    }
    return replaced;
}

// Works in place on a NUL-terminated, writable buffer. It uses the classic locale's facet, so
// unlike the std::wstring overloads it doesn't depend on the process's locale or script.
void pzStringUtils::toUppercase(wchar_t* text) {
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    facet.toupper(text, text + std::wcslen(text));
}

void pzStringUtils::toLowercase(wchar_t* text) {
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    facet.tolower(text, text + std::wcslen(text));
}

std::wstring pzStringUtils::toUppercase(const std::wstring& text) {
    return mapSingleBytes(text, [](int c) { return std::toupper(c); });
}

std::wstring pzStringUtils::toLowercase(const std::wstring& text) {
    return mapSingleBytes(text, [](int c) { return std::tolower(c); });
}

void pzStringUtils::toLowercase(std::wstring& text) {
    text = mapSingleBytes(std::move(text), [](int c) { return std::tolower(c); });
}

void pzStringUtils::toUppercase(std::wstring& text) {
    // The routine sees one byte per character: hand it only the characters that fit one.
    std::string bytes(text.size(), '\0');
    // A character above 0xFF leaves just its low byte here, which keeps both sequences index for
    // index; the final loop skips such characters, so they stay as they were.
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    // The routine takes its length as a signed 16-bit number, so the bytes are passed in pieces of
    // at most 32767.
    for (std::size_t start = 0; start < bytes.size(); start += 0x7FFF) {
        const auto chunk = static_cast<SInt16>(std::min<std::size_t>(0x7FFF, bytes.size() - start));
        UppercaseText(bytes.data() + start, chunk, smCurrentScript);
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        if (asWide(text[i]) <= 0xFFu)
            text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
}

// Appends to bytes without clearing them, and on an error the output written so far stays. In
// lenient mode an unpaired surrogate is encoded like any other value, except for a high one at the
// very end, which stops the conversion in both modes.
std::int16_t pzStringUtils::convertUTF16ToUTF8(const std::wstring& text, std::vector<std::uint8_t>& bytes,
                                               std::int16_t flags) {
    const bool strict = flags == kUnicodeStrictConversion;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t point = asWide(text[i]);
        if (isHighSurrogate(point)) {
            if (i + 1 == text.size())
                return kUnicodeSourceExhausted;
            const std::uint32_t next = asWide(text[i + 1]);
            if (isLowSurrogate(next)) {
                // Each half of the pair supplies ten bits: 0xD83D and 0xDE00 give 0xF400 + 0x200 +
                // 0x10000 = 0x1F600. The extra increment then skips the low half.
                point = ((point - 0xD800u) << 10) + (next - 0xDC00u) + 0x10000u;
                ++i;
            } else if (strict) {
                return kUnicodeSourceIllegal;
            }
        } else if (isLowSurrogate(point) && strict) {
            return kUnicodeSourceIllegal;
        }
        appendUtf8(bytes, point);
    }
    return kUnicodeConversionOK;
}

// Takes the Pascal string route, so the text is cut after 255 characters and each one is reduced
// to its low byte. As with the other overload, the caller owns the returned reference and must
// release it.
CFStringRef pzStringUtils::toCFString(const wchar_t* text) {
    Str255 buffer = {};
    toPStr255(text, buffer);
    return CFStringCreateWithPascalString(kCFAllocatorDefault, buffer, CFStringGetSystemEncoding());
}

CFStringRef pzStringUtils::toCFString(const std::wstring& text) {
    std::vector<std::uint8_t> bytes;
    // If a lone high surrogate ends the text, the conversion stops there and the string is made
    // from what precedes it.
    convertUTF16ToUTF8(text, bytes, kUnicodeLenientConversion);   // the result code is not needed
    return CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                   kCFStringEncodingUTF8, false);
}

// Copies UTF-16 units one by one, so a character beyond 0xFFFF arrives as two surrogates, which
// convertUTF16ToUTF8 joins again. The string is only read; its reference stays with the caller.
std::wstring pzStringUtils::fromCFString(CFStringRef string) {
    std::wstring text;
    const CFIndex length = CFStringGetLength(string);
    for (CFIndex i = 0; i < length; ++i)
        text.push_back(static_cast<wchar_t>(CFStringGetCharacterAtIndex(string, i)));
    return text;
}

std::int32_t pzStringUtils::toPStr255(const wchar_t* text, unsigned char* buffer) {
    return toPStr255(std::wstring(text), buffer);
}

// The buffer needs room for 256 bytes: the length byte and up to 255 characters. No NUL is added,
// and the return value is the number of characters stored, so 300 characters give 255.
std::int32_t pzStringUtils::toPStr255(const std::wstring& text, unsigned char* buffer) {
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    buffer[0] = static_cast<unsigned char>(length);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i + 1] = static_cast<unsigned char>(asWide(text[i]) & 0xFFu);
    return static_cast<std::int32_t>(length);
}

std::wstring pzStringUtils::fromPStr255(const unsigned char* text) {
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, text, CFStringGetSystemEncoding());
    if (string == nullptr)
        return {};   // bytes the system encoding can't decode
    const CFIndex length = CFStringGetLength(string);
    std::vector<UniChar> units(static_cast<std::size_t>(length));
    // The units are copied out before the release, as the string created above belongs to this
    // function.
    CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
    CFRelease(string);
    return std::wstring(units.begin(), units.end());
}

} // namespace Trelvin
