#pragma once

#include "base/pzString.h"
#include "values/pzFormatABC.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzSettingsFormatNumber;

namespace pzNumberText {
struct Style;
struct Column;
}

// Constants of number formats.
class pzNumberConstants {
public:
    static constexpr const wchar_t* kFormatCharacters = L"uifeEgGhH";
    static constexpr std::int16_t kUndefined = -1;   // in the unsigned digit counts: all bits set

    // The constants take no part in the debug serialization: always the empty text.
    static pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                              std::int32_t indentLevel, const pzString& path);
};

// The newer kernel's number formatter: a number format text such as "Sum: |+f2| EUR" with
// the number characters of its settings, and the two digit counts of field widths and of
// the aligned columns that the debug serialization prints. A bad specifier is thrown as
// pzExceptionRuntime (2001); toString with a format text never throws.
class pzFormatNumberNEW : public pzFormatABC {
public:
    static constexpr std::uint32_t kUndefinedCount = static_cast<std::uint32_t>(pzNumberConstants::kUndefined);

    explicit pzFormatNumberNEW(const pzSettingsFormatNumber& settings);
    pzFormatNumberNEW(const pzFormatNumberNEW&) = default;
    pzFormatNumberNEW& operator=(const pzFormatNumberNEW&) = default;
    ~pzFormatNumberNEW() override;

    std::int32_t getTypeID() const override { return pzFormatABC::kNumber; }
    pzString toString(double value) override;
    pzString toString(double value, const pzString& format) override;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;

    std::uint32_t getMaxNumOfIntDigits() const { return mMaxNumOfIntDigits; }
    std::uint32_t getMaxNumOfFracDigits() const { return mMaxNumOfFracDigits; }
    pzString getFillCharacter() const { return mFillCharacter; }
    pzString getDecimalPointCharacter() const { return mDecimalPointCharacter; }
    pzString getThousandsSeparator() const { return mThousandsSeparator; }
    pzString getThousandsGrouping() const { return mThousandsGrouping; }
    void setMaxNumOfIntDigits(std::uint32_t count) { mMaxNumOfIntDigits = count; }
    void setMaxNumOfFracDigits(std::uint32_t count) { mMaxNumOfFracDigits = count; }
    void setFillCharacter(const pzString& text) { mFillCharacter = text; }
    void setDecimalPointCharacter(const pzString& text) { mDecimalPointCharacter = text; }
    void setThousandsSeparator(const pzString& text) { mThousandsSeparator = text; }
    void setThousandsGrouping(const pzString& text) { mThousandsGrouping = text; }
    bool hasFieldWidth() const { return mMaxNumOfIntDigits != kUndefinedCount; }

    std::int32_t verifySyntax(const pzString& format) const;   // kNoError or kInvalidNumberFormat
    pzString find(const std::vector<double>& values) const;
    pzString find(double value) const;
    // Drops the minus of a text that shows a zero ("-0.000" gives "0.000").
    std::string correctNegativeZero(const std::string& text) const;
    void testFormats();

    // Aligned columns (fixed-width output).
    pzString toFixedWidthString(double value);
    pzString toFixedWidthString(std::int32_t value);
    pzString toFixedWidthString(std::uint32_t value);
    void findMaxFieldWidth(const std::vector<double>& values);
    void findMaxFieldWidth(const std::vector<std::int32_t>& values);
    void findMaxFieldWidth(const std::vector<std::uint32_t>& values);

    // The forms behind toString.
    pzString formatNumber(double value, const pzString& specifier);
    pzString formatDefault(double value);
    pzString formatSInt(double value, std::uint32_t count) const;
    pzString formatReal(double value, std::uint32_t count) const;
    pzString formatExponential(double value, std::uint32_t count, wchar_t letter, bool signFlag) const;
    pzString formatExponent(std::int32_t exponent, wchar_t letter) const;
    pzString addSign(const pzString& text, double value, std::uint32_t count) const;
    pzString localizeDecimalCharacter(const pzString& text) const;
    pzString insertThousandsSeparators(const pzString& text) const;

    static bool isFormatCharacter(wchar_t c);
    static bool isDefaultFormatCharacter(wchar_t c) { return c == L'u'; }
    static bool isIntegerFormatCharacter(wchar_t c) { return c == L'i'; }
    static bool isRealFormatCharacter(wchar_t c) { return c == L'f'; }
    std::uint32_t toDigit(wchar_t c) const;

private:
    pzNumberText::Style style() const;
    pzNumberText::Column column() const;
    void takeColumn(const pzNumberText::Column& measured);
    wchar_t fillCharacter() const;

    std::uint32_t mMaxNumOfIntDigits = kUndefinedCount;
    std::uint32_t mMaxNumOfFracDigits = kUndefinedCount;
    pzString mFillCharacter;
    pzString mDecimalPointCharacter;
    pzString mThousandsSeparator;
    pzString mThousandsGrouping;
};

} // namespace Trelvin
