/*
 * Configures the shared theme templates for marker animations. The traits name the element type,
 * the source and method names, the count of 12 and the element factory; the info, data and theme
 * classes add nothing of their own beyond the inherited constructors.
 */
#pragma once

#include "elements/appearance/pzAnimationMarker.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

struct pzAnimationMarkerThemeTraits : pzBasicThemeCount<12> {
    using Element = pzAnimationMarker;
    static constexpr const char* kThemeFile = "pzAnimationMarkerTheme";
    static constexpr const char* kThemeName = "pzAnimationMarkerTheme";
    static constexpr const char* kInfoFile = "pzAnimationMarkerThemeInfo";
    static constexpr const char* kDataFile = "pzAnimationMarkerThemeData";
    static constexpr const char* kCountName = "getNumOfMarkers";
    static constexpr const char* kElementName = "getMarker";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static constexpr bool kEmptyNamesPositionOnly = true;
    static const pzElementConstant kConstants[];
    // Kept apart from the table because kConstants has no bound here, so code that sees just this
    // header cannot take its size.
    static const std::size_t kNumOfConstants;
    // Neither argument is used by the definition, so all positions get equal markers.
    static pzAnimationMarker predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAnimationMarkerThemeInfo : public pzAppearanceThemeInfo<pzAnimationMarkerThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAnimationMarkerThemeData : public pzMarkerThemeData<pzAnimationMarkerThemeTraits> {
public:
    using pzMarkerThemeData::pzMarkerThemeData;
};

// Marker animations handed out by position, wrapping round. The basic theme holds 12
// user-defined basic markers with empty texts.
class pzAnimationMarkerTheme : public pzMarkerTheme<pzAnimationMarkerThemeTraits, pzAnimationMarkerThemeInfo, pzAnimationMarkerThemeData> {
public:
    using pzMarkerTheme::pzMarkerTheme;
};

} // namespace Trelvin
