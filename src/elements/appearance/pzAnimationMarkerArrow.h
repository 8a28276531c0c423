/*
 * Defines the arrow kind of marker animation by binding its traits and class id to the shared
 * templates for plain kinds.
 */
#pragma once

#include "elements/appearance/pzAnimationMarkerABC.h"

namespace Trelvin {

struct pzAnimationMarkerArrowTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationMarkerArrowData";
    // The compound marker sets this to true; that is how the two kinds differ in reporting a
    // refused index.
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationMarkerArrowInfo : public pzKindInfo<pzAnimationMarkerArrowTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationMarkerArrowData : public pzPlainKindData<pzAnimationMarkerArrowTraits> {};

// A arrow marker animation: no catalogue, so only user-defined ones exist.
class pzAnimationMarkerArrow
    : public pzPlainKind<pzAnimationMarkerArrowTraits, pzAnimationMarkerABC, pzAnimationMarkerArrowInfo, pzAnimationMarkerArrowData,
                         pzAnimationMarkerConstants::kArrow> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
