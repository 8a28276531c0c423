/*
 * Assembles the text marker kind from shared templates: one traits struct feeds the info, data and
 * element types, and the element adds the marker base and the class id kText.
 */
#pragma once

#include "elements/appearance/pzAnimationMarkerABC.h"

namespace Trelvin {

struct pzAnimationMarkerTextTraits {
    // Defined in the .cpp, since it reads constants of pzAnimationMarkerText, which is declared
    // further down.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationMarkerTextData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationMarkerTextInfo : public pzKindInfo<pzAnimationMarkerTextTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationMarkerTextData : public pzPlainKindData<pzAnimationMarkerTextTraits> {};

// A text marker animation: no catalogue, so only user-defined ones exist.
class pzAnimationMarkerText
    : public pzPlainKind<pzAnimationMarkerTextTraits, pzAnimationMarkerABC, pzAnimationMarkerTextInfo, pzAnimationMarkerTextData,
                         pzAnimationMarkerConstants::kText> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
