/*
 * Supplies the constants and the one element recipe behind the predefined marker theme.
 */
#include "elements/appearance/pzAppearanceMarkerTheme.h"

#include "elements/appearance/pzAppearanceMarkerBasic.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAppearanceMarkerThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAppearanceMarkerThemeTraits::kNumOfPredefinedThemes},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAppearanceMarkerTheme::kBasic},
};
// Must follow kConstants: the header declares that array without a bound, and std::size needs it.
const std::size_t pzAppearanceMarkerThemeTraits::kNumOfConstants = std::size(kConstants);

pzAppearanceMarker pzAppearanceMarkerThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Position 0 and position 11 take the same path, each getting a newly built marker with empty
    // texts.
    return pzAppearanceMarker(pzAppearanceMarkerBasic(
        pzAppearanceMarkerBasicData(pzAppearanceMarkerEssentials::predefined()), pzString(), pzString()));
}

} // namespace Trelvin
