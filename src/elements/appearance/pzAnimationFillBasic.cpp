/*
 * Supplies the constant table through which the shared element code knows the basic fill
 * animation.
 */
#include "elements/appearance/pzAnimationFillBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
// The trailing spaces in a name are part of its text, so trimming them changes the string.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedFills", pzAnimationFillBasic::kNumOfPredefinedFills},
    {L"kUserDefined", pzAnimationFillBasic::kUserDefined},
    {L"kBasic      ", pzAnimationFillBasic::kBasic},
};
} // namespace

const pzElementLayout pzAnimationFillBasicTraits::kLayout = {
    "pzAnimationFillBasic", "pzAnimationFillBasic", "pzAnimationFillBasicInfo", L"mFillIndex",
    pzAnimationFillBasic::kNumOfPredefinedFills, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
