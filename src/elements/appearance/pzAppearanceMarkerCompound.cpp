/*
 * Defines the layout that describes the compound marker to the shared templates: its names, a
 * catalogue count of zero and its two named constants. Its record and class need no other code
 * here.
 */
#include "elements/appearance/pzAppearanceMarkerCompound.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAppearanceMarkerCompound::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAppearanceMarkerCompound::kUserDefined},
};
} // namespace

const pzElementLayout pzAppearanceMarkerCompoundTraits::kLayout = {
    "pzAppearanceMarkerCompound", "pzAppearanceMarkerCompound", "pzAppearanceMarkerCompoundInfo", L"mMarkerIndex",
    pzAppearanceMarkerCompound::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
