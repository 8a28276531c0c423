#pragma once

#include "elements/appearance/pzAppearanceFill.h"
#include "elements/appearance/pzAppearanceTheme.h"

namespace Trelvin {

struct pzAppearanceFillThemeTraits {
    using Element = pzAppearanceFill;
    static constexpr const char* kThemeFile = "pzAppearanceFillTheme.cpp";
    static constexpr const char* kThemeName = "pzAppearanceFillTheme";
    static constexpr const char* kInfoFile = "pzAppearanceFillThemeInfo.cpp";
    static constexpr const char* kDataFile = "pzAppearanceFillThemeData.cpp";
    static constexpr const char* kCountName = "getNumOfFills";
    static constexpr const char* kElementName = "getFill";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    static std::uint32_t predefinedCount(std::int32_t theme);
    static pzAppearanceFill predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceFillThemeInfo : public pzAppearanceThemeInfo<pzAppearanceFillThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceFillThemeData : public pzAppearanceThemeData<pzAppearanceFillThemeTraits> {
public:
    using pzAppearanceThemeData::pzAppearanceThemeData;

    std::uint32_t getNumOfFills(std::int32_t theme) const { return getNumOfElements(theme); }
    pzAppearanceFill getFill(std::int32_t theme, std::uint32_t n) const { return getElement(theme, n); }
    static std::uint32_t getPredefinedNumOfFills(std::int32_t theme)
    {
        return pzAppearanceFillThemeTraits::predefinedCount(theme);
    }
    static pzAppearanceFill getPredefinedFill(std::int32_t theme, std::uint32_t n)
    {
        return pzAppearanceFillThemeTraits::predefinedElement(theme, n);
    }
};

// Fill appearances handed out by position, wrapping round. The basic theme holds one
// user-defined fill without paint.
class pzAppearanceFillTheme
    : public pzAppearanceTheme<pzAppearanceFillThemeTraits, pzAppearanceFillThemeInfo, pzAppearanceFillThemeData> {
public:
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kNumOfBasicFills = 1;

    using pzAppearanceTheme::pzAppearanceTheme;

    std::uint32_t getNumOfFills() const { return data().getNumOfFills(index()); }
    pzAppearanceFill getFill(std::uint32_t n) const { return data().getFill(index(), n); }
};

} // namespace Trelvin
