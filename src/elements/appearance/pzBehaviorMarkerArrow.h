/*
 * Assembles the arrow marker kind from the shared templates. The traits supply the names and
 * layout, and pzPlainKind adds the constructors and the class ID kArrow.
 */
#pragma once

#include "elements/appearance/pzBehaviorMarkerABC.h"

namespace Trelvin {

struct pzBehaviorMarkerArrowTraits {
    // Only declared here, because its initialiser reads constants of the marker class declared
    // further down.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorMarkerArrowData";
    // With false, screened() passes the index on without a check of its own.
    static constexpr bool kIndexAsOSCode = false;
};

class pzBehaviorMarkerArrowInfo : public pzKindInfo<pzBehaviorMarkerArrowTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorMarkerArrowData : public pzPlainKindData<pzBehaviorMarkerArrowTraits> {};

// A arrow marker behavior: no catalogue, so only user-defined ones exist.
class pzBehaviorMarkerArrow
    : public pzPlainKind<pzBehaviorMarkerArrowTraits, pzBehaviorMarkerABC, pzBehaviorMarkerArrowInfo, pzBehaviorMarkerArrowData,
                         pzBehaviorMarkerConstants::kArrow> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
