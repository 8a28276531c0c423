/*
 * Supplies the layout and constant table of the basic marker kind, which has one constant more
 * than the two general ones.
 */
#include "elements/appearance/pzBehaviorMarkerBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzBehaviorMarkerBasic::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzBehaviorMarkerBasic::kUserDefined},
    {L"kBasic      ", pzBehaviorMarkerBasic::kBasic},
};
} // namespace

// Listing kBasic does not enlarge the catalogue: the count passed here stays 0.
const pzElementLayout pzBehaviorMarkerBasicTraits::kLayout = {
    "pzBehaviorMarkerBasic", "pzBehaviorMarkerBasic", "pzBehaviorMarkerBasicInfo", L"mMarkerIndex",
    pzBehaviorMarkerBasic::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
