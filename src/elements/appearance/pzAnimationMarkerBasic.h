#pragma once

#include "elements/appearance/pzAnimationMarkerABC.h"

namespace Trelvin {

struct pzAnimationMarkerBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationMarkerBasicData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationMarkerBasicInfo : public pzKindInfo<pzAnimationMarkerBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationMarkerBasicData : public pzPlainKindData<pzAnimationMarkerBasicTraits> {};

// A basic marker animation: no catalogue, so only user-defined ones exist.
class pzAnimationMarkerBasic
    : public pzPlainKind<pzAnimationMarkerBasicTraits, pzAnimationMarkerABC, pzAnimationMarkerBasicInfo, pzAnimationMarkerBasicData,
                         pzAnimationMarkerConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;
    static constexpr std::int32_t kBasic = 1;   // written, never accepted as an index

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
