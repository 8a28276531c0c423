/*
 * Defines a theme of line animations by binding one traits type to shared theme templates. Names,
 * constants, element type and the maker of predefined elements come from the traits, while the
 * info, data and theme classes bring in only inherited constructors.
 */
#pragma once

#include "elements/appearance/pzAnimationLine.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

struct pzAnimationLineThemeTraits : pzBasicThemeCount<1> {
    using Element = pzAnimationLine;
    static constexpr const char* kThemeFile = "pzAnimationLineTheme";
    static constexpr const char* kThemeName = "pzAnimationLineTheme";
    static constexpr const char* kInfoFile = "pzAnimationLineThemeInfo";
    static constexpr const char* kDataFile = "pzAnimationLineThemeData";
    static constexpr const char* kCountName = "getNumOfLines";
    static constexpr const char* kElementName = "getLine";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    // The size is unknown to users of this header; it has to be read from kNumOfConstants, which
    // is computed where the array is defined.
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Each call hands back a separate holder by value.
    static pzAnimationLine predefinedElement(std::int32_t theme, std::uint32_t n);
};

class pzAnimationLineThemeInfo : public pzAppearanceThemeInfo<pzAnimationLineThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAnimationLineThemeData : public pzLineThemeData<pzAnimationLineThemeTraits> {
public:
    using pzLineThemeData::pzLineThemeData;
};

// Line animations handed out by position, wrapping round. The basic theme holds 1
// user-defined basic line with empty texts.
class pzAnimationLineTheme : public pzLineTheme<pzAnimationLineThemeTraits, pzAnimationLineThemeInfo, pzAnimationLineThemeData> {
public:
    using pzLineTheme::pzLineTheme;
};

} // namespace Trelvin
