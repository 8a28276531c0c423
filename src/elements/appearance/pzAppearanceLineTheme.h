#pragma once

#include "elements/appearance/pzAppearanceLine.h"
#include "elements/appearance/pzAppearanceTheme.h"

namespace Trelvin {

struct pzAppearanceLineThemeTraits {
    using Element = pzAppearanceLine;
    static constexpr const char* kThemeFile = "pzAppearanceLineTheme.cpp";
    static constexpr const char* kThemeName = "pzAppearanceLineTheme";
    static constexpr const char* kInfoFile = "pzAppearanceLineThemeInfo.cpp";
    static constexpr const char* kDataFile = "pzAppearanceLineThemeData.cpp";
    static constexpr const char* kCountName = "getNumOfLines";
    static constexpr const char* kElementName = "getLine";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    static std::uint32_t predefinedCount(std::int32_t theme);
    static pzAppearanceLine predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceLineThemeInfo : public pzAppearanceThemeInfo<pzAppearanceLineThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceLineThemeData : public pzAppearanceThemeData<pzAppearanceLineThemeTraits> {
public:
    using pzAppearanceThemeData::pzAppearanceThemeData;

    std::uint32_t getNumOfLines(std::int32_t theme) const { return getNumOfElements(theme); }
    pzAppearanceLine getLine(std::int32_t theme, std::uint32_t n) const { return getElement(theme, n); }
    static std::uint32_t getPredefinedNumOfLines(std::int32_t theme)
    {
        return pzAppearanceLineThemeTraits::predefinedCount(theme);
    }
    static pzAppearanceLine getPredefinedLine(std::int32_t theme, std::uint32_t n)
    {
        return pzAppearanceLineThemeTraits::predefinedElement(theme, n);
    }
};

// Line appearances handed out by position, wrapping round. The basic theme holds one
// user-defined line without stroke or paint.
class pzAppearanceLineTheme
    : public pzAppearanceTheme<pzAppearanceLineThemeTraits, pzAppearanceLineThemeInfo, pzAppearanceLineThemeData> {
public:
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kNumOfBasicLines = 1;

    using pzAppearanceTheme::pzAppearanceTheme;

    std::uint32_t getNumOfLines() const { return data().getNumOfLines(index()); }
    pzAppearanceLine getLine(std::uint32_t n) const { return data().getLine(index(), n); }
};

} // namespace Trelvin
