/*
 * Holds the constants table of the line theme and the factory for its predefined element, a new
 * user-defined line with default data and empty texts.
 */
#include "elements/appearance/pzAppearanceLineTheme.h"

#include "elements/appearance/pzAppearanceLineBasic.h"

#include <iterator>

namespace Trelvin {

const pzElementConstant pzAppearanceLineThemeTraits::kConstants[] = {
    {L"kNumOfPredefinedThemes", pzAppearanceLineThemeTraits::kNumOfPredefinedThemes},
    {L"kNumOfBasicLines      ", pzAppearanceLineTheme::kNumOfBasicLines},
    {L"kUserDefined", pzElementIndex::kUserDefined},
    {L"kBasic      ", pzAppearanceLineTheme::kBasic},
};
// Must come after kConstants, whose bound is fixed by the rows above.
const std::size_t pzAppearanceLineThemeTraits::kNumOfConstants = std::size(kConstants);

pzAppearanceLine pzAppearanceLineThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    return pzAppearanceLine(pzAppearanceLineBasic(pzAppearanceLineBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
