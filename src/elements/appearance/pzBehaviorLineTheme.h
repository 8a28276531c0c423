/*
 * Sets up the line behavior theme on the shared theme templates. The traits name its operations
 * and files and describe its predefined content; Info, Data and the theme class are all
 * parameterized by them.
 */
#pragma once

#include "elements/appearance/pzBehaviorLine.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

// The size of the basic theme, 1, goes to the base, which has to provide predefinedCount for these
// traits.
struct pzBehaviorLineThemeTraits : pzBasicThemeCount<1> {
    using Element = pzBehaviorLine;
    static constexpr const char* kThemeFile = "pzBehaviorLineTheme";
    static constexpr const char* kThemeName = "pzBehaviorLineTheme";
    static constexpr const char* kInfoFile = "pzBehaviorLineThemeInfo";
    static constexpr const char* kDataFile = "pzBehaviorLineThemeData";
    static constexpr const char* kCountName = "getNumOfLines";
    static constexpr const char* kElementName = "getLine";
    // The valid predefined range is 1 .. 1, so index 2 is refused.
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Must give an element for any n, since getElement does not reduce the position for a
    // predefined theme.
    static pzBehaviorLine predefinedElement(std::int32_t theme, std::uint32_t n);
};

class pzBehaviorLineThemeInfo : public pzAppearanceThemeInfo<pzBehaviorLineThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzBehaviorLineThemeData : public pzLineThemeData<pzBehaviorLineThemeTraits> {
public:
    using pzLineThemeData::pzLineThemeData;
};

// Line behaviors handed out by position, wrapping round. The basic theme holds 1
// user-defined basic line with empty texts.
class pzBehaviorLineTheme : public pzLineTheme<pzBehaviorLineThemeTraits, pzBehaviorLineThemeInfo, pzBehaviorLineThemeData> {
public:
    using pzLineTheme::pzLineTheme;
};

} // namespace Trelvin
