/*
 * Holds the settings of a number formatter and offers two ways to print with them. toString runs a
 * value through the format text, while toFixedWidthString lays it out against the two digit
 * counts. For aligned columns the counts must be in place first, either measured by
 * findMaxFieldWidth or stored by the setters. Both ways share these counts, so a formatter with a
 * measured integer count also fits its toString results to a width.
 */
#pragma once

#include "values/pzFormat.h"

#include <cstdint>
#include <string>
#include <vector>

class pzFormatSettings;

namespace Trelvin::pzNumberText {
// Declarations are enough here, because the class names these types only as return types and
// reference parameters. Sources that define or call those methods need pzNumberText.h.
struct Style;
struct Column;
}

// The retained model's number formatter: one number format text ("Total: |+f2| EUR")
// with the request's number characters (fill, decimal point, thousands separator and
// group size) and the two digit counts of field widths and fixed-width columns.
// Keeps no reference to the settings it was built from.
class pzFormatNumber : public pzFormat {
public:
    static constexpr const wchar_t* kClassName = L"pzFormatNumber";
    static constexpr const wchar_t* kFormatCharacters = L"uifeEgGhH";
    static constexpr const wchar_t* kDefaultFormat = L"u";
    // A real digit count is not negative, so this mark cannot be mistaken for one; 0 is a defined
    // count.
    static constexpr std::int16_t kUndefined = -1;
    static constexpr wchar_t kDefaultFillCharacter = L' ';
    static constexpr wchar_t kDefaultDecimalPointCharacter = L'.';
    static constexpr wchar_t kDefaultThousandsSeparator = 0;   // no separator
    static constexpr std::int16_t kDefaultThousandsGroupSize = 3;

    // Starts with the specifier "u", no field width and no thousands separator.
    pzFormatNumber();
    explicit pzFormatNumber(const pzFormatSettings& settings);
    pzFormatNumber(const pzFormatSettings& settings, const std::wstring& format);
    // Explicit, so that a pointer does not silently become a formatter where one is expected.
    explicit pzFormatNumber(const pzFormatNumber* other);
    pzFormatNumber(const pzFormatNumber& other);
    pzFormatNumber& operator=(const pzFormatNumber& other);
    ~pzFormatNumber() override;

    std::int16_t getID() const override { return pzFormat::kNumber; }
    // Not const, because a faulty specifier is recorded on the object.
    std::wstring toString(double value) override;
    std::wstring toString(double value, const std::wstring& format) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::int16_t verifySyntax(const std::wstring& format) const;
    virtual std::wstring find(const std::vector<double>& values) const;
    virtual std::wstring find(double value) const;
    // The integer count alone switches the width on; a fraction count without it leaves toString
    // unpadded.
    virtual bool hasFieldWidth() const { return maxNumOfIntDigits != kUndefined; }
    virtual std::int16_t getMaxNumOfIntDigits() const { return maxNumOfIntDigits; }
    virtual std::int16_t getMaxNumOfFracDigits() const { return maxNumOfFracDigits; }
    virtual wchar_t getFillCharacter() const { return fillCharacter; }
    virtual wchar_t getDecimalPointCharacter() const { return decimalPointCharacter; }
    virtual wchar_t getThousandsSeparator() const { return thousandsSeparator; }
    virtual std::int16_t getThousandsGroupSize() const { return thousandsGroupSize; }
    virtual void set(const pzFormatNumber* other);
    // Stored as given. Passing kUndefined switches the field width off again.
    virtual void setMaxNumOfIntDigits(std::int16_t count) { maxNumOfIntDigits = count; }
    virtual void setMaxNumOfFracDigits(std::int16_t count) { maxNumOfFracDigits = count; }
    virtual void setFillCharacter(wchar_t c) { fillCharacter = c; }
    virtual void setDecimalPointCharacter(wchar_t c) { decimalPointCharacter = c; }
    virtual void setThousandsSeparator(wchar_t c) { thousandsSeparator = c; }
    virtual void setThousandsGroupSize(std::int16_t size) { thousandsGroupSize = size; }

    // Fixed-width columns: measure a list, then print each element with its points aligned.
    virtual void findMaxFieldWidth(const std::vector<std::int16_t>& values);
    virtual void findMaxFieldWidth(const std::vector<std::int32_t>& values);
    virtual void findMaxFieldWidth(const std::vector<float>& values);
    virtual void findMaxFieldWidth(const std::vector<double>& values);
    virtual std::wstring toFixedWidthString(std::int16_t value);
    virtual std::wstring toFixedWidthString(std::int32_t value);
    virtual std::wstring toFixedWidthString(float value);
    virtual std::wstring toFixedWidthString(double value);

    static bool isFormatCharacter(wchar_t c);
    static bool isDefaultFormatCharacter(wchar_t c) { return c == L'u'; }
    static bool isIntegerFormatCharacter(wchar_t c) { return c == L'i'; }
    static bool isRealFormatCharacter(wchar_t c) { return c == L'f'; }
    std::int16_t toDigit(wchar_t c) const;

private:
    // An empty specifier gives an empty text without an error; a faulty one gives an empty text
    // after setError.
    std::wstring formatNumber(double value, const std::wstring& specifier);
    // Reads the number characters but not the format text, so it can still print when that text is
    // in error.
    std::wstring formatDefault(double value) const;
    Trelvin::pzNumberText::Style style() const;
    // Passes the counts on with any negative value turned into -1, so the column code has one
    // undefined mark to handle.
    Trelvin::pzNumberText::Column column() const;
    void takeColumn(const Trelvin::pzNumberText::Column& measured);
    void copySettings(const pzFormatNumber& other);

    // Leading part of the location in specifier errors.
    std::wstring className = kClassName;
    std::int16_t maxNumOfIntDigits = kUndefined;
    std::int16_t maxNumOfFracDigits = kUndefined;
    wchar_t fillCharacter = kDefaultFillCharacter;
    wchar_t decimalPointCharacter = kDefaultDecimalPointCharacter;
    wchar_t thousandsSeparator = kDefaultThousandsSeparator;
    std::int16_t thousandsGroupSize = kDefaultThousandsGroupSize;
};
