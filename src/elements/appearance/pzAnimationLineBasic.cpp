/*
 * Supplies the constant table through which the shared element code knows the basic line
 * animation.
 */
#include "elements/appearance/pzAnimationLineBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
// Padding spaces in a name belong to the string and are not mere layout.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedLines", pzAnimationLineBasic::kNumOfPredefinedLines},
    {L"kUserDefined", pzAnimationLineBasic::kUserDefined},
    {L"kBasic      ", pzAnimationLineBasic::kBasic},
};
} // namespace

const pzElementLayout pzAnimationLineBasicTraits::kLayout = {
    "pzAnimationLineBasic", "pzAnimationLineBasic", "pzAnimationLineBasicInfo", L"mLineIndex",
    pzAnimationLineBasic::kNumOfPredefinedLines, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
