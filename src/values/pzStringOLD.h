#pragma once

#include "values/pzPrimitive.h"

#include "macos/CFString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text kind of the typed values, and the static wide-text toolkit of the retained
// model: sorted-name lookup, classic case mapping, trimming, counting, replacing,
// templates, number texts and the UTF-8 and platform-string conversions.
// Wide text holds one code point per unit; UTF-16 appears only at the platform edge.
class pzStringOLD : public pzPrimitive {
public:
    static constexpr const wchar_t* kClassName = L"pzStringOLD";

    // How a text was obtained: stored, copied and compared, never interpreted.
    static constexpr std::int16_t kASCIIEncoding = 1;
    static constexpr std::int16_t kUTF8Encoding = 2;
    static constexpr std::int16_t kUnicodeEncoding = 3;
    static constexpr std::int16_t kDefaultEncoding = 3;

    // Results and flags of the UTF conversions.
    static constexpr std::int16_t kUnicodeConversionOK = 0;
    static constexpr std::int16_t kUnicodeSourceExhausted = 1;
    static constexpr std::int16_t kUnicodeTargetExhausted = 2;   // never returned: targets grow
    static constexpr std::int16_t kUnicodeSourceIllegal = 3;
    static constexpr std::int16_t kUnicodeStrictConversion = 0;
    static constexpr std::int16_t kUnicodeLenientConversion = 1;

    pzStringOLD();
    explicit pzStringOLD(const std::wstring& text, std::int16_t encoding = kDefaultEncoding);
    explicit pzStringOLD(std::wstring&& text, std::int16_t encoding = kDefaultEncoding);
    pzStringOLD(const pzStringOLD& other);
    ~pzStringOLD() override;

    // The typed-value interface: numbers are read from the start of the text.
    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    std::wstring toString() const override;
    std::int16_t toShort() const override;
    std::int32_t toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(std::int32_t index) const override;
    std::int16_t toShortNth(std::int32_t index) const override;
    std::int32_t toLongNth(std::int32_t index) const override;
    float toFloatNth(std::int32_t index) const override;
    double toDoubleNth(std::int32_t index) const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::wstring getString() const;
    virtual std::int16_t getEncoding() const;
    virtual void setString(const wchar_t* text);          // null gives the empty text
    virtual void setString(const std::wstring& text);
    virtual void setEncoding(std::int16_t encoding);
    virtual bool isEmpty() const;
    virtual bool isEqual(const wchar_t* text) const;
    virtual bool isEqual(const std::wstring& text) const;
    virtual bool isEqual(const pzStringOLD* other) const; // text and encoding; null: false
    virtual std::int32_t getNumOfLines() const;
    virtual std::int16_t toPStr255(unsigned char* buffer) const;
    virtual void setString(const unsigned char* pascalText);

    // Comparison and lookup.
    static bool isEqual(const wchar_t* a, const wchar_t* b);
    // Index of the probe in a table sorted by code value, or -1; exact, case included.
    static std::int32_t binarySearch(std::int32_t count, const wchar_t* const* table, const wchar_t* probe);

    // Case mapping of 'A'-'Z' and 'a'-'z' only (the C library's mapping in the C locale).
    static void toLowercase(wchar_t* text);
    static void toLowercase(std::wstring& text);
    static std::wstring toLowercaseAsCopy(const std::wstring& text);
    static void toUppercase(wchar_t* text);
    static void toUppercase(std::wstring& text);          // through the platform's text service
    static std::wstring toUppercase(const std::wstring& text);
    static std::wstring capitalize(const std::wstring& text);
    static std::string capitalize(const std::string& text);
    static std::wstring reverse(const std::wstring& text);

    // Trimming and collapsing: blanks are U+0020; white space adds tab, vertical tab,
    // new line and line break.
    static std::wstring dropBlanksLeading(const std::wstring& text);
    static std::wstring dropBlanksTrailing(const std::wstring& text);
    static std::wstring dropBlanksEnding(const std::wstring& text);
    static std::wstring dropBlanksMultiple(const std::wstring& text);
    static std::wstring dropBlanksExtraneous(const std::wstring& text);
    static std::wstring dropBlanksAll(const std::wstring& text);
    static std::wstring dropWhiteSpacesLeading(const std::wstring& text);
    static std::wstring dropWhiteSpacesTrailing(const std::wstring& text);
    static std::wstring dropWhiteSpacesEnding(const std::wstring& text);
    static std::wstring dropWhiteSpacesMultiple(const std::wstring& text);
    static std::wstring dropWhiteSpacesExtraneous(const std::wstring& text);
    // The same on the text from `from` on, in place: long texts (an excerpt of a huge line)
    // are cleaned without a copy.
    static void dropWhiteSpacesExtraneousInPlace(std::wstring& text, std::size_t from = 0);
    static std::wstring dropWhiteSpacesAll(const std::wstring& text);

    // Searching, counting and replacing.
    static std::wstring replace(const std::wstring& text, const std::wstring& pattern,
                                const std::wstring& replacement);
    static std::int32_t countPattern(const std::wstring& text, wchar_t character);
    static std::int32_t countPattern(const std::wstring& text, const std::wstring& pattern);
    static bool containsOnly(const std::wstring& text, const std::wstring& allowed);
    static std::int32_t getNumOfLines(const std::wstring& text);
    static void commaToPoint(std::wstring& text);
    static void quotesToColons(std::wstring& text);

    // Templates and labels.
    static std::wstring toParamString(const std::wstring& pattern, const std::wstring& param0);
    static std::wstring toParamString(const std::wstring& pattern, const std::wstring& param1,
                                      const std::wstring& param2);
    static std::wstring toParamString(const std::wstring& pattern, const std::wstring& param1,
                                      const std::wstring& param2, const std::wstring& param3);
    static std::wstring toParamString(const std::wstring& pattern, const std::wstring& param1,
                                      const std::wstring& param2, const std::wstring& param3,
                                      const std::wstring& param4);
    static std::wstring toParamString(const std::wstring& pattern, const std::vector<std::wstring>& params);
    static std::wstring toParamString(const std::wstring& pattern, std::int32_t count, const std::wstring* params);
    static std::wstring formatIndex(std::int32_t count, std::int32_t index);

    // Texts of values; numbers in the classic notation of a default wide text stream.
    static std::wstring toString(wchar_t character);
    static std::wstring toString(const wchar_t* text);
    static std::wstring toString(std::int16_t number);
    static std::wstring toString(std::int32_t number);
    static std::wstring toString(float number);
    static std::wstring toString(double number);
    // Writes toString(number) as ASCII into at least kNumberTextSize bytes; the end.
    static constexpr std::size_t kNumberTextSize = 32;
    static char* writeNumber(char* first, double number);
    static std::wstring toString(const std::vector<std::int16_t>& numbers, const std::wstring& separator = L" ");
    static std::wstring toString(const std::vector<std::int32_t>& numbers, const std::wstring& separator = L" ");
    static std::wstring toString(const std::vector<float>& numbers, const std::wstring& separator = L" ");
    static std::wstring toString(const std::vector<double>& numbers, const std::wstring& separator = L" ");

    // Encodings. The UTF-8 reader appends one code point per wide character.
    static std::int16_t convertUTF8ToUTF16(const unsigned char* bytes, std::int32_t count, std::wstring& target,
                                           std::int16_t flags);
    static std::int16_t convertUTF16ToUTF8(const std::wstring& text, std::vector<unsigned char>& target,
                                           std::int16_t flags);
    static std::string wstringToString(const std::wstring& text);
    // Whether the bytes are UTF-8 throughout, by the rules of the strict UTF-8 reader.
    static bool isUTF8(std::string_view bytes);
    // Appends the text as UTF-8, one code point a character.
    static void appendAsUTF8(std::wstring_view text, std::string& target);
    // ISO 8859-1 bytes as UTF-8; a text of ASCII is given back as it is.
    static std::string latin1ToUTF8(std::string&& text);
    static std::int16_t toPStr255(const std::wstring& text, unsigned char* buffer);
    static std::int16_t toPStr255(const wchar_t* text, unsigned char* buffer);
    static std::wstring fromPtoWString(const unsigned char* pascalText);
    static CFStringRef stringToCFString(const std::wstring& text);   // the caller releases it
    static CFStringRef cStrToCFString(const wchar_t* text);          // the caller releases it

private:
    std::wstring mClassName;
    std::wstring mString;
    std::int16_t mEncoding = kDefaultEncoding;
};
