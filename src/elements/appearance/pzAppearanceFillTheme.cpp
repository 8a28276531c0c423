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
const std::size_t pzAppearanceFillThemeTraits::kNumOfConstants = std::size(kConstants);

std::uint32_t pzAppearanceFillThemeTraits::predefinedCount(std::int32_t theme)
{
    return theme == pzAppearanceFillTheme::kBasic ? pzAppearanceFillTheme::kNumOfBasicFills : 0u;
}

pzAppearanceFill pzAppearanceFillThemeTraits::predefinedElement(std::int32_t, std::uint32_t)
{
    return pzAppearanceFill(pzAppearanceFillBasic(pzAppearanceFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
