/*
 * Binds the texture marker's traits to the shared info, record and kind templates, with kTexture
 * as the class ID that tells it from its sibling kinds.
 */
#pragma once

#include "elements/appearance/pzBehaviorMarkerABC.h"

namespace Trelvin {

struct pzBehaviorMarkerTextureTraits {
    // The definition needs pzBehaviorMarkerTexture's constants, and that class comes after this
    // struct, so it sits in the .cpp.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorMarkerTextureData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzBehaviorMarkerTextureInfo : public pzKindInfo<pzBehaviorMarkerTextureTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorMarkerTextureData : public pzPlainKindData<pzBehaviorMarkerTextureTraits> {};

// A texture marker behavior: no catalogue, so only user-defined ones exist.
class pzBehaviorMarkerTexture
    : public pzPlainKind<pzBehaviorMarkerTextureTraits, pzBehaviorMarkerABC, pzBehaviorMarkerTextureInfo, pzBehaviorMarkerTextureData,
                         pzBehaviorMarkerConstants::kTexture> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
