/*
 * Configures the shared theme templates for line appearances. The traits name the element type,
 * the source and method names, the count of 1 and the element factory, and the info, data and
 * theme classes pass them to the family bases.
 */
#pragma once

#include "elements/appearance/pzAppearanceLine.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

struct pzAppearanceLineThemeTraits : pzBasicThemeCount<1> {
    using Element = pzAppearanceLine;
    static constexpr const char* kThemeFile = "pzAppearanceLineTheme";
    static constexpr const char* kThemeName = "pzAppearanceLineTheme";
    static constexpr const char* kInfoFile = "pzAppearanceLineThemeInfo";
    static constexpr const char* kDataFile = "pzAppearanceLineThemeData";
    static constexpr const char* kCountName = "getNumOfLines";
    static constexpr const char* kElementName = "getLine";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    // Declared without a bound, so rows can be added in the .cpp alone; kNumOfConstants carries
    // the size to other code.
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Builds a new line on each call; theme and position do not affect the result.
    static pzAppearanceLine predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceLineThemeInfo : public pzAppearanceThemeInfo<pzAppearanceLineThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceLineThemeData : public pzLineThemeData<pzAppearanceLineThemeTraits> {
public:
    using pzLineThemeData::pzLineThemeData;
};

// Line appearances handed out by position, wrapping round. The basic theme holds one
// user-defined line without stroke or paint.
class pzAppearanceLineTheme
    : public pzLineTheme<pzAppearanceLineThemeTraits, pzAppearanceLineThemeInfo, pzAppearanceLineThemeData> {
public:
    using pzLineTheme::pzLineTheme;
};

} // namespace Trelvin
