/*
 * Fills in the layout record and constant table that the shared element templates read for arrow
 * markers.
 */
#include "elements/appearance/pzBehaviorMarkerArrow.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzBehaviorMarkerArrow::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzBehaviorMarkerArrow::kUserDefined},
};
} // namespace

// Count is the class's 0, so the table's two rows name constants and add no catalogue entry.
const pzElementLayout pzBehaviorMarkerArrowTraits::kLayout = {
    "pzBehaviorMarkerArrow", "pzBehaviorMarkerArrow", "pzBehaviorMarkerArrowInfo", L"mMarkerIndex",
    pzBehaviorMarkerArrow::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
