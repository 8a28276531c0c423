#pragma once

#include "elements/appearance/pzBehaviorMarkerABC.h"

namespace Trelvin {

struct pzBehaviorMarkerCompoundTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorMarkerCompoundData";
    static constexpr bool kIndexAsOSCode = true;
};

class pzBehaviorMarkerCompoundInfo : public pzKindInfo<pzBehaviorMarkerCompoundTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorMarkerCompoundData : public pzPlainKindData<pzBehaviorMarkerCompoundTraits> {};

// A compound marker behavior: no catalogue, so only user-defined ones exist. A refused index is reported as the OS error code.
class pzBehaviorMarkerCompound
    : public pzPlainKind<pzBehaviorMarkerCompoundTraits, pzBehaviorMarkerABC, pzBehaviorMarkerCompoundInfo, pzBehaviorMarkerCompoundData,
                         pzBehaviorMarkerConstants::kCompound> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
