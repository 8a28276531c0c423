/*
 * Configures the shared theme templates for marker appearances. The traits carry the names, counts
 * and element recipe, Info and Data are instantiated from them, and the theme class combines the
 * three.
 */
#pragma once

#include "elements/appearance/pzAppearanceMarker.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

// Theme traits must offer predefinedCount; it is not declared here, so it has to come from the
// base, which is given 12.
struct pzAppearanceMarkerThemeTraits : pzBasicThemeCount<12> {
    using Element = pzAppearanceMarker;
    static constexpr const char* kThemeFile = "pzAppearanceMarkerTheme";
    static constexpr const char* kThemeName = "pzAppearanceMarkerTheme";
    static constexpr const char* kInfoFile = "pzAppearanceMarkerThemeInfo";
    static constexpr const char* kDataFile = "pzAppearanceMarkerThemeData";
    static constexpr const char* kCountName = "getNumOfMarkers";
    static constexpr const char* kElementName = "getMarker";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    // Its presence selects the behavior, not its value: an empty user-defined theme asked for
    // position 5 then reports "5" instead of "0 5".
    static constexpr bool kEmptyNamesPositionOnly = true;
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    // Must accept any position, because getElement passes it on without wrapping.
    static pzAppearanceMarker predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzAppearanceMarkerThemeInfo : public pzAppearanceThemeInfo<pzAppearanceMarkerThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzAppearanceMarkerThemeData : public pzMarkerThemeData<pzAppearanceMarkerThemeTraits> {
public:
    using pzMarkerThemeData::pzMarkerThemeData;
};

// Marker appearances handed out by position, wrapping round. The basic theme holds twelve
// equal unfilled markers of the catalogue's size.
class pzAppearanceMarkerTheme
    : public pzMarkerTheme<pzAppearanceMarkerThemeTraits, pzAppearanceMarkerThemeInfo, pzAppearanceMarkerThemeData> {
public:
    using pzMarkerTheme::pzMarkerTheme;
};

} // namespace Trelvin
