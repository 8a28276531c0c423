/*
 * Builds the static layout record of the text marker kind: its names, index label, number of
 * predefined markers and table of constants.
 */
#include "elements/appearance/pzAppearanceMarkerText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAppearanceMarkerText::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAppearanceMarkerText::kUserDefined},
};
} // namespace

// std::size supplies the row count, so a constant added to the table is counted automatically.
const pzElementLayout pzAppearanceMarkerTextTraits::kLayout = {
    "pzAppearanceMarkerText", "pzAppearanceMarkerText", "pzAppearanceMarkerTextInfo", L"mMarkerIndex",
    pzAppearanceMarkerText::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
