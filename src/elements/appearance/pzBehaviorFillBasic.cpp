/*
 * Describes the basic fill behavior as static data: names, index label, predefined count and the
 * constants that go with them.
 */
#include "elements/appearance/pzBehaviorFillBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedFills", pzBehaviorFillBasic::kNumOfPredefinedFills},
    {L"kUserDefined", pzBehaviorFillBasic::kUserDefined},
    {L"kBasic      ", pzBehaviorFillBasic::kBasic},
};
} // namespace

// The row count is taken from the array itself, so it cannot drift from the table.
const pzElementLayout pzBehaviorFillBasicTraits::kLayout = {
    "pzBehaviorFillBasic", "pzBehaviorFillBasic", "pzBehaviorFillBasicInfo", L"mFillIndex",
    pzBehaviorFillBasic::kNumOfPredefinedFills, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
