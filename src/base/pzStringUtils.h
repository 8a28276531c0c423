#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CFStringObject;
using CFStringRef = const CFStringObject*;

namespace Trelvin {

class pzString;

// Conversions between text and numbers and between the system's wide text and the
// platform's text forms, and small text tools. Numbers are read and written through
// standard wide text streams in the classic locale: general notation with 6 significant
// digits, no grouping.
class pzStringUtils {
public:
    pzStringUtils() = delete;

    static constexpr const wchar_t* kParamToken1 = L"%1";
    static constexpr const wchar_t* kParamToken2 = L"%2";
    static constexpr const wchar_t* kParamToken3 = L"%3";
    static constexpr const wchar_t* kParamToken4 = L"%4";

    static constexpr std::int16_t kUnicodeStrictConversion = 0;    // unpaired surrogates fail
    static constexpr std::int16_t kUnicodeLenientConversion = 1;   // ... are encoded as they are
    static constexpr std::int16_t kUnicodeConversionOK = 0;
    static constexpr std::int16_t kUnicodeSourceExhausted = 1;     // ended inside a surrogate pair
    static constexpr std::int16_t kUnicodeTargetExhausted = 2;     // never: the output grows
    static constexpr std::int16_t kUnicodeSourceIllegal = 3;       // unpaired surrogate, strict

    // Leading white space is skipped and text after the number ignored ("12abc" is 12).
    // No number, or one that does not fit the type, throws kStreamError with the text.
    static double toDouble(const pzString& text);
    static float toFloat(const pzString& text);
    static std::int32_t toLong(const pzString& text);
    static std::int16_t toShort(const pzString& text);

    static pzString toString(double value);
    static pzString toString(float value);
    static pzString toString(std::int32_t value);
    static pzString toString(std::uint32_t value);
    static pzString toString(std::int16_t value);
    static std::wstring toString(const std::vector<double>& v, const std::wstring& separator);
    static std::wstring toString(const std::vector<float>& v, const std::wstring& separator);
    static std::wstring toString(const std::vector<std::int32_t>& v, const std::wstring& separator);
    static std::wstring toString(const std::vector<std::int16_t>& v, const std::wstring& separator);
    static std::wstring toString(const std::vector<double>& v);
    static std::wstring toString(const std::vector<float>& v);
    static std::wstring toString(const std::vector<std::int32_t>& v);
    static std::wstring toString(const std::vector<std::int16_t>& v);
    // The narrow form of a text: characters 0 to 255 as bytes, others "?", up to the first NUL.
    static std::string toString(const std::wstring& text);

    // "[", the index right-aligned to the width of the count's decimal text, "]".
    static pzString formatIndex(std::int32_t count, std::int32_t index);
    // Components in columns of three: (5, 50, 255) gives "  5  50 255".
    static std::wstring colorToString(std::int16_t red, std::int16_t green, std::int16_t blue);
    static std::wstring colorToString(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha);
    static std::wstring colorToString(const std::vector<std::int16_t>& v);

    static bool isEqual(const wchar_t* a, const wchar_t* b);
    // Index of the word in a table sorted by code units, or -1.
    static std::int32_t binarySearch(std::int32_t count, const wchar_t** table, const wchar_t* word);
    // Replaces every occurrence; the search resumes after the inserted text.
    static std::wstring replace(const std::wstring& text, const std::wstring& from, const std::wstring& to);
    static std::wstring toParamString(const std::wstring& text, const std::wstring& p1);
    static std::wstring toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2);
    static std::wstring toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2,
                                      const std::wstring& p3);
    static std::wstring toParamString(const std::wstring& text, const std::wstring& p1, const std::wstring& p2,
                                      const std::wstring& p3, const std::wstring& p4);
    static std::wstring toParamString(const std::wstring& text, const std::vector<std::wstring>& params);
    // A positive n moves characters towards the start: "abcde" by 2 is "cdeab".
    static std::wstring rotate(const std::wstring& text, std::int32_t n);
    static bool containsOnly(const std::wstring& text, const std::wstring& allowed);
    static std::int32_t countPattern(const std::wstring& text, wchar_t c);
    // Overlapping occurrences count; an empty pattern occurs length + 1 times.
    static std::int32_t countPattern(const std::wstring& text, const std::wstring& pattern);
    static std::int32_t getNumOfLines(const std::wstring& text);   // carriage returns
    static bool commaToPoint(std::wstring& text);                   // the first "," only
    static std::int32_t quotesToColons(std::wstring& text);

    // In place, through the classic locale (ASCII letters only).
    static void toUppercase(wchar_t* text);
    static void toLowercase(wchar_t* text);
    // Copies mapped by the C library's single-byte case mapping; characters beyond one
    // byte are kept as they are.
    static std::wstring toUppercase(const std::wstring& text);
    static std::wstring toLowercase(const std::wstring& text);
    static void toLowercase(std::wstring& text);
    // In place, through the platform's script-aware routine for the characters of one byte;
    // characters beyond one byte are kept as they are.
    static void toUppercase(std::wstring& text);

    // Appends the UTF-8 form (UTF-16 or whole code points alike) and answers a result code.
    static std::int16_t convertUTF16ToUTF8(const std::wstring& text, std::vector<std::uint8_t>& bytes,
                                           std::int16_t flags);

    // Platform strings. The caller releases what the toCFString forms create.
    static CFStringRef toCFString(const wchar_t* text);
    static CFStringRef toCFString(const std::wstring& text);
    static std::wstring fromCFString(CFStringRef string);
    // Writes a length byte and the low bytes of at most 255 characters into a 256-byte buffer.
    static std::int32_t toPStr255(const wchar_t* text, unsigned char* buffer);
    static std::int32_t toPStr255(const std::wstring& text, unsigned char* buffer);
    static std::wstring fromPStr255(const unsigned char* text);
};

} // namespace Trelvin
