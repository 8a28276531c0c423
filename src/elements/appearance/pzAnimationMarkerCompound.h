#pragma once

#include "elements/appearance/pzAnimationMarkerABC.h"

namespace Trelvin {

struct pzAnimationMarkerCompoundTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationMarkerCompoundData";
    static constexpr bool kIndexAsOSCode = true;
};

class pzAnimationMarkerCompoundInfo : public pzKindInfo<pzAnimationMarkerCompoundTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationMarkerCompoundData : public pzPlainKindData<pzAnimationMarkerCompoundTraits> {};

// A compound marker animation: no catalogue, so only user-defined ones exist. A refused index is reported as the OS error code.
class pzAnimationMarkerCompound
    : public pzPlainKind<pzAnimationMarkerCompoundTraits, pzAnimationMarkerABC, pzAnimationMarkerCompoundInfo, pzAnimationMarkerCompoundData,
                         pzAnimationMarkerConstants::kCompound> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
