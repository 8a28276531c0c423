/*
 * Provides the layout record of the label background appearance, combining the info name from the
 * traits with the predefined count and the constants that the element class exposes.
 */
#include "elements/appearance/pzAppearanceBackground.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedBackgrounds", pzAppearanceBackground::kNumOfPredefinedBackgrounds},
    {L"kUserDefined", pzAppearanceBackground::kUserDefined},
};
} // namespace

const pzElementLayout pzAppearanceBackgroundTraits::kLayout = {
    "pzAppearanceBackground", "pzAppearanceBackground", pzAppearanceBackgroundTraits::kInfoFile, L"mBackgroundIndex",
    pzAppearanceBackground::kNumOfPredefinedBackgrounds, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
