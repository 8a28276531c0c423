/*
 * Provides the layout record of a label's text animation; the info name is read from the traits,
 * so that string is written in one place.
 */
#include "elements/appearance/pzAnimationText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedTexts", pzAnimationText::kNumOfPredefinedTexts},
    {L"kUserDefined", pzAnimationText::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationTextTraits::kLayout = {
    "pzAnimationText", "pzAnimationText", pzAnimationTextTraits::kInfoFile, L"mTextIndex", pzAnimationText::kNumOfPredefinedTexts,
    kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
