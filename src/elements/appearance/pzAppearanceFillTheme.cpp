/*
 * Holds the constants table of the fill theme and the factory for its predefined element, a new
 * user-defined fill with default data and empty texts.
 */
#include "elements/appearance/pzAppearanceFillTheme.h"

#include "elements/appearance/pzAppearanceFillBasic.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAppearanceFillThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAppearanceFillThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicFills      ", pzAppearanceFillTheme::kNumOfBasicFills},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAppearanceFillTheme::kBasic},
};
// std::size needs the array's bound, so this has to follow the definition of kConstants.
const std::size_t pzAppearanceFillThemeTraits::kNumOfConstants = std::size(kConstants);

pzAppearanceFill pzAppearanceFillThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    return pzAppearanceFill(pzAppearanceFillBasic(pzAppearanceFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
