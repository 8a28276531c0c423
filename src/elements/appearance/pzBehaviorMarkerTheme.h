/*
 * Sets up the theme of behavior markers on top of the shared marker theme templates. The traits
 * name the element type, the text labels and the predefined content; the theme passes its index to
 * its data, which looks up the count or the marker.
 */
#pragma once

#include "elements/appearance/pzBehaviorMarker.h"
#include "elements/appearance/pzThemeFamilies.h"

namespace Trelvin {

// The base supplies predefinedCount(): 12 for theme 1 and 0 for any other number.
struct pzBehaviorMarkerThemeTraits : pzBasicThemeCount<12> {
    using Element = pzBehaviorMarker;
    static constexpr const char* kThemeFile = "pzBehaviorMarkerTheme";
    static constexpr const char* kThemeName = "pzBehaviorMarkerTheme";
    static constexpr const char* kInfoFile = "pzBehaviorMarkerThemeInfo";
    static constexpr const char* kDataFile = "pzBehaviorMarkerThemeData";
    static constexpr const char* kCountName = "getNumOfMarkers";
    static constexpr const char* kElementName = "getMarker";
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static constexpr bool kEmptyNamesPositionOnly = true;
    // The size is left open here, so code that includes this header must take the length from
    // kNumOfConstants.
    static const pzElementConstant kConstants[];
    static const std::size_t kNumOfConstants;
    static pzBehaviorMarker predefinedElement(std::int32_t theme, std::uint32_t position);
};

class pzBehaviorMarkerThemeInfo : public pzAppearanceThemeInfo<pzBehaviorMarkerThemeTraits> {
public:
    using pzAppearanceThemeInfo::pzAppearanceThemeInfo;
};

class pzBehaviorMarkerThemeData : public pzMarkerThemeData<pzBehaviorMarkerThemeTraits> {
public:
    using pzMarkerThemeData::pzMarkerThemeData;
};

// Marker behaviors handed out by position, wrapping round. The basic theme holds 12
// user-defined basic markers with empty texts.
class pzBehaviorMarkerTheme : public pzMarkerTheme<pzBehaviorMarkerThemeTraits, pzBehaviorMarkerThemeInfo, pzBehaviorMarkerThemeData> {
public:
    using pzMarkerTheme::pzMarkerTheme;
};

} // namespace Trelvin
