/*
 * Supplies the layout and constant table of the compound marker kind.
 */
#include "elements/appearance/pzBehaviorMarkerCompound.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzBehaviorMarkerCompound::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzBehaviorMarkerCompound::kUserDefined},
};
} // namespace

// screened() reads this record: it tests an index against the count, 0 here, and takes the error's
// operation and file names from it.
const pzElementLayout pzBehaviorMarkerCompoundTraits::kLayout = {
    "pzBehaviorMarkerCompound", "pzBehaviorMarkerCompound", "pzBehaviorMarkerCompoundInfo", L"mMarkerIndex",
    pzBehaviorMarkerCompound::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
