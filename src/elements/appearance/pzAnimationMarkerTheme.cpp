/*
 * Holds the constants table of the marker theme and the factory for its predefined elements, which
 * ignores theme and position and returns a new user-defined basic marker with default data on
 * every call.
 */
#include "elements/appearance/pzAnimationMarkerTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAnimationMarkerThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAnimationMarkerThemeTraits::kNumOfPredefinedThemes},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAnimationMarkerTheme::kBasic},
};
const std::size_t pzAnimationMarkerThemeTraits::kNumOfConstants = std::size(kConstants);

pzAnimationMarker pzAnimationMarkerThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    return pzAnimationMarker(pzAnimationMarkerBasic(pzAnimationMarkerBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
