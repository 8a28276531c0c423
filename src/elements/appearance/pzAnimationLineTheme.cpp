/*
 * Supplies the constants of the line animation theme and the element that its predefined theme is
 * made of.
 */
#include "elements/appearance/pzAnimationLineTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAnimationLineThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAnimationLineThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicLines      ", pzAnimationLineTheme::kNumOfBasicLines},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAnimationLineTheme::kBasic},
};
const std::size_t pzAnimationLineThemeTraits::kNumOfConstants = std::size(kConstants);

pzAnimationLine pzAnimationLineThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Neither argument is used, so all themes and positions get an equal user-defined line.
    return pzAnimationLine(pzAnimationLineBasic(pzAnimationLineBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
