/*
 * Provides the constants of the line behavior theme and the recipe for the element in its
 * predefined theme.
 */
#include "elements/appearance/pzBehaviorLineTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzBehaviorLineThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzBehaviorLineThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicLines      ", pzBehaviorLineTheme::kNumOfBasicLines},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzBehaviorLineTheme::kBasic},
};
// Depends on the definition above it, as the header leaves the length of kConstants open.
const std::size_t pzBehaviorLineThemeTraits::kNumOfConstants = std::size(kConstants);

pzBehaviorLine pzBehaviorLineThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Position and theme are ignored, and each call returns a newly built line.
    return pzBehaviorLine(pzBehaviorLineBasic(pzBehaviorLineBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
