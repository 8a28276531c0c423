#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>
#include <vector>

// A list of texts as a typed script value: the script reader splits an argument into
// strings and checks their lengths. Checks report through a caller-owned result pair
// (cell 0 the pzError code, cell 1 the position of the string concerned or -1).
class pzStringArray : public pzPrimitive {
public:
    static constexpr const wchar_t* kClassName = L"pzStringArray";

    pzStringArray();
    explicit pzStringArray(std::int32_t capacity);
    explicit pzStringArray(const std::vector<std::wstring>& strings);
    pzStringArray(std::int32_t count, const std::wstring* strings);
    pzStringArray(const pzStringArray& other);
    explicit pzStringArray(const pzStringArray* other);
    ~pzStringArray() override;

    // The typed-value interface: numbers are read from the strings without a check.
    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    std::wstring toString() const override;   // the strings joined by one blank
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

    virtual void clear();
    virtual std::int32_t getNumOfStrings() const;
    virtual std::wstring getNthString(std::int32_t index) const;   // empty outside the array
    // Copies the strings, and the formatter when the other holds one; null resets.
    virtual void set(const pzStringArray* other);
    virtual void addString(const std::wstring& text);
    virtual void addStrings(std::int32_t count, const std::wstring* strings);
    // Splits the text at the delimiters (no empty strings; a double quote among them keeps
    // quoted items whole) and appends the pieces.
    virtual std::int16_t addStrings(const std::wstring& text, wchar_t delimiter);
    virtual std::int16_t addStrings(const std::wstring& text, const std::wstring& delimiters);
    virtual bool addStrings(const std::wstring& text, wchar_t delimiter, std::int32_t* result);
    virtual bool addStrings(const std::wstring& text, const std::wstring& delimiters, std::int32_t* result);
    // Lengths (in characters) from min to max, both included.
    virtual std::int16_t verifyLength(std::int32_t min, std::int32_t max) const;
    virtual bool verifyLength(std::int32_t min, std::int32_t max, std::int32_t* result) const;

private:
    bool split(const std::wstring& text, const std::wstring& delimiters, std::int32_t& appended);
    std::int32_t firstOfWrongLength(std::int32_t min, std::int32_t max) const;

    std::wstring mClassName;
    std::vector<std::wstring> mStrings;
};
