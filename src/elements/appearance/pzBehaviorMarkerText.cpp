/*
 * Holds the static description of the text marker kind: its names, its index label and its
 * constants.
 */
#include "elements/appearance/pzBehaviorMarkerText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzBehaviorMarkerText::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzBehaviorMarkerText::kUserDefined},
};
} // namespace

// The array length comes from std::size, so a new row in kConstants needs no second edit.
const pzElementLayout pzBehaviorMarkerTextTraits::kLayout = {
    "pzBehaviorMarkerText", "pzBehaviorMarkerText", "pzBehaviorMarkerTextInfo", L"mMarkerIndex",
    pzBehaviorMarkerText::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
