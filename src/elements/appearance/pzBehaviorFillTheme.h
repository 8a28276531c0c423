/*
 * Sets up the fill behavior theme by feeding one traits struct to the shared theme templates. Info
 * and Data are instantiated from the traits, and the theme class joins them.
 */
#pragma once

#include "elements/appearance/pzBehaviorFill.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

// The base is given 1, the size of the basic theme, and has to supply the predefinedCount that
// theme traits need.
struct pzBehaviorFillThemeTraits : pzBasicThemeCount<1> {
    using Element = pzBehaviorFill;
    static constexpr const char* kThemeFile = "pzBehaviorFillTheme";
    static constexpr const char* kThemeName = "pzBehaviorFillTheme";
    static constexpr const char* kInfoFile = "pzBehaviorFillThemeInfo";
    static constexpr const char* kDataFile = "pzBehaviorFillThemeData";
    static constexpr const char* kCountName = "getNumOfFills";
    static constexpr const char* kElementName = "getFill";
    // Themes count from 1, so 1 is the only predefined index.
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Receives the position unwrapped from getElement, so it has to cope with values beyond the
    // single fill.
    static pzBehaviorFill predefinedElement(std::int32_t theme, std::uint32_t n);
};

class pzBehaviorFillThemeInfo : public pzAppearanceThemeInfo<pzBehaviorFillThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzBehaviorFillThemeData : public pzFillThemeData<pzBehaviorFillThemeTraits> {
public:
    using pzFillThemeData::pzFillThemeData;
};

// Fill behaviors handed out by position, wrapping round. The basic theme holds 1
// user-defined basic fill with empty texts.
class pzBehaviorFillTheme : public pzFillTheme<pzBehaviorFillThemeTraits, pzBehaviorFillThemeInfo, pzBehaviorFillThemeData> {
public:
    using pzFillTheme::pzFillTheme;
};

} // namespace Trelvin
