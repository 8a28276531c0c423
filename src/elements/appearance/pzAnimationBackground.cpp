/*
 * Describes the label background animation to the shared element code in one constant table: its
 * names, its index field, its catalogue size and its named constants.
 */
#include "elements/appearance/pzAnimationBackground.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedBackgrounds", pzAnimationBackground::kNumOfPredefinedBackgrounds},
    {L"kUserDefined", pzAnimationBackground::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationBackgroundTraits::kLayout = {
    "pzAnimationBackground", "pzAnimationBackground", pzAnimationBackgroundTraits::kInfoFile, L"mBackgroundIndex",
    pzAnimationBackground::kNumOfPredefinedBackgrounds, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
