#pragma once

#include "base/pzStringIterator.h"

#include <cstdint>
#include <string>

namespace Trelvin {

// The wide text value of the value classes and the element model: a sequence of wide
// characters (one code point per unit here) with an encoding tag. The tag is carried, copied
// and compared but never interpreted. Operations that make a new string give it the default
// tag, whatever the operands' tags.
//
// Narrow and wide text meet through the classic locale: a byte widens to the character of the
// same value, and a character beyond 255 narrows to "?".
class pzString {
public:
    static constexpr std::int32_t kAsciiEncoding = 1;
    static constexpr std::int32_t kUTF8Encoding = 2;
    static constexpr std::int32_t kUnicodeEncoding = 3;
    static constexpr std::int32_t kDefaultEncoding = kUnicodeEncoding;

    // No position: the result of a failed search, and the position before the first character.
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFFu;

    static constexpr std::int32_t kTrimLeading = 1;
    static constexpr std::int32_t kTrimTrailing = 2;
    static constexpr std::int32_t kTrimEnding = 3;
    static constexpr std::int32_t kTrimMultiple = 4;
    static constexpr std::int32_t kTrimExtraneous = 5;
    static constexpr std::int32_t kTrimAll = 6;

    static constexpr std::int32_t kTrimWhiteSpaces = 0;
    static constexpr std::int32_t kTrimSpaces = 1;
    static constexpr std::int32_t kTrimTabs = 2;

    pzString() = default;
    pzString(wchar_t c);
    pzString(const wchar_t* text);
    pzString(std::uint32_t count, char c);
    pzString(const std::wstring& text);
    pzString(const std::wstring& text, std::int32_t encoding);
    pzString(char c);
    pzString(const char* text);
    pzString(const std::string& text);
    pzString(const std::string& text, std::int32_t encoding);
    // The characters from first through last (both included) of the string both belong to.
    pzString(const pzStringIterator& first, const pzStringIterator& last);

    pzString(const pzString&) = default;
    pzString(pzString&&) noexcept = default;
    pzString& operator=(const pzString&) = default;
    pzString& operator=(pzString&&) noexcept = default;
    ~pzString() = default;

    std::uint32_t getSize() const { return static_cast<std::uint32_t>(mText.size()); }
    bool isEmpty() const { return mText.empty(); }
    wchar_t getChar(std::uint32_t position) const;
    wchar_t operator[](std::uint32_t position) const { return mText[position]; }
    wchar_t& operator[](std::uint32_t position) { return mText[position]; }
    std::int32_t getEncoding() const { return mEncoding; }
    std::wstring getWString() const { return mText; }
    const std::wstring& getText() const { return mText; }
    const wchar_t* getWCStr() const { return mText.c_str(); }
    std::string getString() const { return toNarrow(mText); }
    // Valid until the string is next changed, copied over or destroyed.
    const char* getCStr() const;
    void reserve(std::uint32_t capacity) { mText.reserve(capacity); }

    static std::wstring toWideString(char c);
    static std::wstring toWideString(wchar_t c) { return std::wstring(1, c); }
    static std::wstring toWideString(const char* text);
    static std::wstring toWideString(const std::string& text);
    std::string toNarrowString() const { return getString(); }

    bool operator==(const pzString& other) const {
        return mEncoding == other.mEncoding && mText == other.mText;
    }
    bool operator!=(const pzString& other) const { return !(*this == other); }

    pzString& operator+=(const pzString& other);

    std::uint32_t find(const pzString& text) const { return find(text, 0); }
    std::uint32_t find(const pzString& text, std::uint32_t from) const;
    std::uint32_t rfind(const pzString& text) const { return rfind(text, kNoPosition); }
    std::uint32_t rfind(const pzString& text, std::uint32_t from) const;
    pzString getSubString(std::uint32_t position) const;
    pzString getSubString(std::uint32_t position, std::uint32_t count) const;
    void insert(std::uint32_t position, const pzString& text);
    // Replaces every occurrence of from by to; the search resumes after the inserted text.
    void replace(const pzString& from, const pzString& to);

    void toLowerCase();
    void toUpperCase();
    pzString getLowerCase() const;
    pzString getUpperCase() const;

    pzString trim(std::int32_t mode, std::int32_t trimClass) const;
    static std::wstring trimLeading(const std::wstring& text, std::int32_t trimClass);
    static std::wstring trimTrailing(const std::wstring& text, std::int32_t trimClass);
    static std::wstring trimEnding(const std::wstring& text, std::int32_t trimClass);
    static std::wstring trimMultiple(const std::wstring& text, std::int32_t trimClass);
    static std::wstring trimExtraneous(const std::wstring& text, std::int32_t trimClass);
    static std::wstring trimAll(const std::wstring& text, std::int32_t trimClass);

    pzStringIterator begin() const { return {this, 0}; }
    pzStringIterator end() const { return {this, getSize()}; }
    pzStringIterator rbegin() const { return {this, getSize() - 1u, pzStringIterator::kGoBackwards}; }
    pzStringIterator rend() const { return {this, kNoPosition, pzStringIterator::kGoBackwards}; }

private:
    static std::string toNarrow(const std::wstring& text);

    std::wstring mText;
    std::int32_t mEncoding = kDefaultEncoding;
    mutable std::string mNarrow;   // backs getCStr()
};

pzString operator+(const pzString& left, const pzString& right);
pzString operator+(const wchar_t* left, const pzString& right);
pzString operator+(const char* left, const pzString& right);
bool operator==(const wchar_t* left, const pzString& right);
bool operator==(const char* left, const pzString& right);
bool operator!=(const wchar_t* left, const pzString& right);
bool operator!=(const char* left, const pzString& right);
// Code units compared as numbers; a prefix sorts first; tags take no part.
bool operator<(const pzString& left, const pzString& right);

} // namespace Trelvin
