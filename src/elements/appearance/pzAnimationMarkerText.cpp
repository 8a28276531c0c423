/*
 * Supplies the static layout record that describes the text marker kind to the shared element
 * code: its names, index variable, predefined count of zero and named constants.
 */
#include "elements/appearance/pzAnimationMarkerText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAnimationMarkerText::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAnimationMarkerText::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationMarkerTextTraits::kLayout = {
    "pzAnimationMarkerText", "pzAnimationMarkerText", "pzAnimationMarkerTextInfo", L"mMarkerIndex",
    pzAnimationMarkerText::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
