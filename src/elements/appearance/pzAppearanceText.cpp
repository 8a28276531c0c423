/*
 * Defines the static layout record of the label text appearance and the constants listed with it.
 */
#include "elements/appearance/pzAppearanceText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedTexts", pzAppearanceText::kNumOfPredefinedTexts},
    {L"kUserDefined", pzAppearanceText::kUserDefined},
};
} // namespace

// Takes the Info file name from the traits, so the layout and pzAppearanceTextInfo share one
// spelling.
const pzElementLayout pzAppearanceTextTraits::kLayout = {
    "pzAppearanceText", "pzAppearanceText", pzAppearanceTextTraits::kInfoFile, L"mTextIndex", pzAppearanceText::kNumOfPredefinedTexts,
    kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
