/*
 * Defines the static layout record of the label background behavior, including its constants and
 * predefined count.
 */
#include "elements/appearance/pzBehaviorBackground.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedBackgrounds", pzBehaviorBackground::kNumOfPredefinedBackgrounds},
    {L"kUserDefined", pzBehaviorBackground::kUserDefined},
};
} // namespace

// The Info file name is read from the traits, which keeps it identical to the one
// pzBehaviorBackgroundInfo uses.
const pzElementLayout pzBehaviorBackgroundTraits::kLayout = {
    "pzBehaviorBackground", "pzBehaviorBackground", pzBehaviorBackgroundTraits::kInfoFile, L"mBackgroundIndex",
    pzBehaviorBackground::kNumOfPredefinedBackgrounds, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
