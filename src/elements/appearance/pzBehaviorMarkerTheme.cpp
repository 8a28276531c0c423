/*
 * Defines the theme's constant table and makes the marker that fills its basic theme.
 */
#include "elements/appearance/pzBehaviorMarkerTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzBehaviorMarkerThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzBehaviorMarkerThemeTraits::kNumOfPredefinedThemes},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzBehaviorMarkerTheme::kBasic},
};
// Has to follow the array's definition: the header declares it without a size, so std::size works
// only from here on.
const std::size_t pzBehaviorMarkerThemeTraits::kNumOfConstants = std::size(kConstants);

pzBehaviorMarker pzBehaviorMarkerThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Both arguments go unused, so each position gets an equal marker.
    return pzBehaviorMarker(pzBehaviorMarkerBasic(pzBehaviorMarkerBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
