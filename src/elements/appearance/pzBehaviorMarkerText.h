/*
 * Declares the text marker kind, its info and its empty record by giving one traits struct to the
 * shared templates.
 */
#pragma once

#include "elements/appearance/pzBehaviorMarkerABC.h"

namespace Trelvin {

struct pzBehaviorMarkerTextTraits {
    // Defined in the .cpp, where the marker class is complete and its constants can be read.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorMarkerTextData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzBehaviorMarkerTextInfo : public pzKindInfo<pzBehaviorMarkerTextTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorMarkerTextData : public pzPlainKindData<pzBehaviorMarkerTextTraits> {};

// A text marker behavior: no catalogue, so only user-defined ones exist.
class pzBehaviorMarkerText
    : public pzPlainKind<pzBehaviorMarkerTextTraits, pzBehaviorMarkerABC, pzBehaviorMarkerTextInfo, pzBehaviorMarkerTextData,
                         pzBehaviorMarkerConstants::kText> {
public:
    // Goes into kLayout as the count, so building from a record is the way to get a text marker.
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
