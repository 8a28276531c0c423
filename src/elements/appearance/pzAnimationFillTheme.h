/*
 * Defines a theme of fill animations by binding one traits type to shared theme templates. The
 * traits give the element type, the names, the constants and a function that makes predefined
 * elements; the classes below add only inherited constructors.
 */
#pragma once

#include "elements/appearance/pzAnimationFill.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

struct pzAnimationFillThemeTraits : pzBasicThemeCount<1> {
    using Element = pzAnimationFill;
    static constexpr const char* kThemeFile = "pzAnimationFillTheme";
    static constexpr const char* kThemeName = "pzAnimationFillTheme";
    static constexpr const char* kInfoFile = "pzAnimationFillThemeInfo";
    static constexpr const char* kDataFile = "pzAnimationFillThemeData";
    static constexpr const char* kCountName = "getNumOfFills";
    static constexpr const char* kElementName = "getFill";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    // Declared without a size, so users of this header cannot measure the array and need
    // kNumOfConstants, which is set next to the array's definition.
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Returns a new holder by value, which the caller owns.
    static pzAnimationFill predefinedElement(std::int32_t theme, std::uint32_t n);
};

class pzAnimationFillThemeInfo : public pzAppearanceThemeInfo<pzAnimationFillThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAnimationFillThemeData : public pzFillThemeData<pzAnimationFillThemeTraits> {
public:
    using pzFillThemeData::pzFillThemeData;
};

// Fill animations handed out by position, wrapping round. The basic theme holds 1
// user-defined basic fill with empty texts.
class pzAnimationFillTheme : public pzFillTheme<pzAnimationFillThemeTraits, pzAnimationFillThemeInfo, pzAnimationFillThemeData> {
public:
    using pzFillTheme::pzFillTheme;
};

} // namespace Trelvin
