#pragma once

#include "elements/appearance/pzBehaviorMarkerABC.h"

namespace Trelvin {

struct pzBehaviorMarkerBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorMarkerBasicData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzBehaviorMarkerBasicInfo : public pzKindInfo<pzBehaviorMarkerBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorMarkerBasicData : public pzPlainKindData<pzBehaviorMarkerBasicTraits> {};

// A basic marker behavior: no catalogue, so only user-defined ones exist.
class pzBehaviorMarkerBasic
    : public pzPlainKind<pzBehaviorMarkerBasicTraits, pzBehaviorMarkerABC, pzBehaviorMarkerBasicInfo, pzBehaviorMarkerBasicData,
                         pzBehaviorMarkerConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;
    static constexpr std::int32_t kBasic = 1;   // written, never accepted as an index

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
