/*
 * Holds six independent number format values and gives plain access to them. The constants are the
 * single source of the defaults: the constructor copies them into the members and serialize()
 * lists them beside the current values. The setters neither check their argument nor touch another
 * member, so they can be called in any order.
 */
#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// How the element model writes numbers: the default number format, the field width,
// the fill character, the decimal point, the thousands separator (empty: none) and the
// digits per thousands group.
class pzSettingsFormatNumber {
public:
    // Lies outside the range of real widths; passing it to setFieldWidth() restores the initial
    // state.
    static constexpr std::int32_t kDefaultFieldWidth = -1;
    static constexpr wchar_t kDefaultNumberFormat[] = L"u";
    static constexpr wchar_t kDefaultFillCharacter[] = L" ";
    static constexpr wchar_t kDefaultDecimalPointCharacter[] = L".";
    static constexpr wchar_t kDefaultThousandsSeparator[] = L"";
    // Kept as text, not as a number, like the member that it initialises.
    static constexpr wchar_t kDefaultThousandsGrouping[] = L"3";

    pzSettingsFormatNumber();
    pzSettingsFormatNumber(const pzSettingsFormatNumber& other);
    pzSettingsFormatNumber& operator=(const pzSettingsFormatNumber& other);
    ~pzSettingsFormatNumber();

    std::int32_t getFieldWidth() const { return mFieldWidth; }
    // The text getters return by value, so changing the result does not change the settings; use
    // the setter for that.
    pzString getDefaultNumberFormat() const { return mDefaultNumberFormat; }
    pzString getFillCharacter() const { return mFillCharacter; }
    pzString getDecimalPointCharacter() const { return mDecimalPointCharacter; }
    pzString getThousandsSeparator() const { return mThousandsSeparator; }
    pzString getThousandsGrouping() const { return mThousandsGrouping; }
    // Stores the width as given, negative values included.
    void setFieldWidth(std::int32_t width) { mFieldWidth = width; }
    void setDefaultNumberFormat(const pzString& format) { mDefaultNumberFormat = format; }
    void setFillCharacter(const pzString& fill) { mFillCharacter = fill; }
    void setDecimalPointCharacter(const pzString& point) { mDecimalPointCharacter = point; }
    void setThousandsSeparator(const pzString& separator) { mThousandsSeparator = separator; }
    void setThousandsGrouping(const pzString& grouping) { mThousandsGrouping = grouping; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    // The constructor's initialiser list follows this order, which is the order in which the
    // members are built.
    std::int32_t mFieldWidth;
    pzString mDefaultNumberFormat;
    pzString mFillCharacter;
    pzString mDecimalPointCharacter;
    pzString mThousandsSeparator;
    pzString mThousandsGrouping;
};

} // namespace Trelvin
