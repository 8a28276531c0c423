/*
 * Holds the constants of the fill behavior theme and builds the element its predefined theme hands
 * out.
 */
#include "elements/appearance/pzBehaviorFillTheme.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzBehaviorFillThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzBehaviorFillThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicFills      ", pzBehaviorFillTheme::kNumOfBasicFills},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzBehaviorFillTheme::kBasic},
};
// Has to stay below kConstants, whose length is unknown until the definition above.
const std::size_t pzBehaviorFillThemeTraits::kNumOfConstants = std::size(kConstants);

pzBehaviorFill pzBehaviorFillThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    // Neither argument matters; each call builds a separate holder.
    return pzBehaviorFill(pzBehaviorFillBasic(pzBehaviorFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
