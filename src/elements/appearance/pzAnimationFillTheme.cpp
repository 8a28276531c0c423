/*
 * Supplies the constants of the fill animation theme and the element that its predefined theme is
 * made of.
 */
#include "elements/appearance/pzAnimationFillTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAnimationFillThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAnimationFillThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicFills      ", pzAnimationFillTheme::kNumOfBasicFills},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAnimationFillTheme::kBasic},
};
const std::size_t pzAnimationFillThemeTraits::kNumOfConstants = std::size(kConstants);

pzAnimationFill pzAnimationFillThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Theme and position are ignored: every call builds an equal user-defined fill.
    return pzAnimationFill(pzAnimationFillBasic(pzAnimationFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
