#pragma once

#include "elements/appearance/pzAppearanceMarker.h"
#include "elements/appearance/pzAppearanceTheme.h"

namespace Trelvin {

struct pzAppearanceMarkerThemeTraits {
    using Element = pzAppearanceMarker;
    static constexpr const char* kThemeFile = "pzAppearanceMarkerTheme.cpp";
    static constexpr const char* kThemeName = "pzAppearanceMarkerTheme";
    static constexpr const char* kInfoFile = "pzAppearanceMarkerThemeInfo.cpp";
    static constexpr const char* kDataFile = "pzAppearanceMarkerThemeData.cpp";
    static constexpr const char* kCountName = "getNumOfMarkers";
    static constexpr const char* kElementName = "getMarker";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    static std::uint32_t predefinedCount(std::int32_t theme);
    static pzAppearanceMarker predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceMarkerThemeInfo : public pzAppearanceThemeInfo<pzAppearanceMarkerThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceMarkerThemeData : public pzAppearanceThemeData<pzAppearanceMarkerThemeTraits> {
public:
    using pzAppearanceThemeData::pzAppearanceThemeData;

    std::uint32_t getNumOfMarkers(std::int32_t theme) const { return getNumOfElements(theme); }
    pzAppearanceMarker getMarker(std::int32_t theme, std::uint32_t position) const
    {
        return getElement(theme, position);
    }
    static std::uint32_t getPredefinedNumOfMarkers(std::int32_t theme)
    {
        return pzAppearanceMarkerThemeTraits::predefinedCount(theme);
    }
    static pzAppearanceMarker getPredefinedMarker(std::int32_t theme, std::uint32_t position)
    {
        return pzAppearanceMarkerThemeTraits::predefinedElement(theme, position);
    }
};

// Marker appearances handed out by position, wrapping round. The basic theme holds twelve
// equal unfilled markers of the catalogue's size.
class pzAppearanceMarkerTheme
    : public pzAppearanceTheme<pzAppearanceMarkerThemeTraits, pzAppearanceMarkerThemeInfo,
                               pzAppearanceMarkerThemeData> {
public:
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kNumOfBasicMarkers = 12;

    using pzAppearanceTheme::pzAppearanceTheme;

    std::uint32_t getNumOfMarkers() const { return data().getNumOfMarkers(index()); }
    pzAppearanceMarker getMarker(std::uint32_t position) const { return data().getMarker(index(), position); }
};

} // namespace Trelvin
