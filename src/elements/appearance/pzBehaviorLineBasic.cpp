/*
 * Describes the basic line behavior through a static record of names, index label, predefined
 * count and constants.
 */
#include "elements/appearance/pzBehaviorLineBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedLines", pzBehaviorLineBasic::kNumOfPredefinedLines},
    {L"kUserDefined", pzBehaviorLineBasic::kUserDefined},
    {L"kBasic      ", pzBehaviorLineBasic::kBasic},
};
} // namespace

// Passing std::size with the array keeps the number of constants in step with the table when a row
// is added.
const pzElementLayout pzBehaviorLineBasicTraits::kLayout = {
    "pzBehaviorLineBasic", "pzBehaviorLineBasic", "pzBehaviorLineBasicInfo", L"mLineIndex",
    pzBehaviorLineBasic::kNumOfPredefinedLines, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
