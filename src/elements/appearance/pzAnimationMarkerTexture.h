/*
 * Builds the texture marker kind out of shared templates: the traits struct is the common
 * parameter of the info, data and element types, and kTexture is the class id handed to the
 * element base.
 */
#pragma once

#include "elements/appearance/pzAnimationMarkerABC.h"

namespace Trelvin {

struct pzAnimationMarkerTextureTraits {
    // Has to be defined out of line: its value uses constants of pzAnimationMarkerTexture, which
    // comes later.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationMarkerTextureData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationMarkerTextureInfo : public pzKindInfo<pzAnimationMarkerTextureTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationMarkerTextureData : public pzPlainKindData<pzAnimationMarkerTextureTraits> {};

// A texture marker animation: no catalogue, so only user-defined ones exist.
class pzAnimationMarkerTexture
    : public pzPlainKind<pzAnimationMarkerTextureTraits, pzAnimationMarkerABC, pzAnimationMarkerTextureInfo, pzAnimationMarkerTextureData,
                         pzAnimationMarkerConstants::kTexture> {
public:
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
