/*
 * Puts together the texture marker: one traits struct parameterizes its Info, its Data and the
 * element class, which is tied to kTexture.
 */
#pragma once

#include "elements/appearance/pzAppearanceMarkerConstants.h"
#include "elements/appearance/pzAppearanceMarkerSized.h"

namespace Trelvin {

struct pzAppearanceMarkerTextureTraits {
    // Only declared here, since the initializer needs the predefined count from
    // pzAppearanceMarkerTexture, a class that follows further down.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAppearanceMarkerTextureData";
};

class pzAppearanceMarkerTextureInfo : public pzKindInfo<pzAppearanceMarkerTextureTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAppearanceMarkerTextureData : public pzAppearanceMarkerSizedData<pzAppearanceMarkerTextureTraits> {
public:
    using pzAppearanceMarkerSizedData::pzAppearanceMarkerSizedData;
};

class pzAppearanceMarkerTexture
    : public pzAppearanceMarkerSized<pzAppearanceMarkerTextureTraits, pzAppearanceMarkerTextureInfo,
                                     pzAppearanceMarkerTextureData, pzAppearanceMarkerConstants::kTexture> {
public:
    using pzAppearanceMarkerSized::pzAppearanceMarkerSized;

    // The size comes from the Data object, which is told the marker's index instead of being asked
    // for its stored value alone.
    pzPoint2D getSize() const { return data().getSize(index()); }
};

} // namespace Trelvin
