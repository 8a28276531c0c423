/*
 * Configures the shared theme templates for fill appearances. The traits name the element type,
 * the source and method names, the count of 1 and the element factory, and the info, data and
 * theme classes pass them to the family bases.
 */
#pragma once

#include "elements/appearance/pzAppearanceFill.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

struct pzAppearanceFillThemeTraits : pzBasicThemeCount<1> {
    using Element = pzAppearanceFill;
    static constexpr const char* kThemeFile = "pzAppearanceFillTheme";
    static constexpr const char* kThemeName = "pzAppearanceFillTheme";
    static constexpr const char* kInfoFile = "pzAppearanceFillThemeInfo";
    static constexpr const char* kDataFile = "pzAppearanceFillThemeData";
    static constexpr const char* kCountName = "getNumOfFills";
    static constexpr const char* kElementName = "getFill";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    // A separate count, because the array is declared without a bound and its size is known just
    // in the .cpp.
    static const std::size_t kNumOfConstants;
    // Returns by value, so the caller owns the fill; theme and position do not affect the result.
    static pzAppearanceFill predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceFillThemeInfo : public pzAppearanceThemeInfo<pzAppearanceFillThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceFillThemeData : public pzFillThemeData<pzAppearanceFillThemeTraits> {
public:
    using pzFillThemeData::pzFillThemeData;
};

// Fill appearances handed out by position, wrapping round. The basic theme holds one
// user-defined fill without paint.
class pzAppearanceFillTheme
    : public pzFillTheme<pzAppearanceFillThemeTraits, pzAppearanceFillThemeInfo, pzAppearanceFillThemeData> {
public:
    using pzFillTheme::pzFillTheme;
};

} // namespace Trelvin
