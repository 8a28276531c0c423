/*
 * Builds the compound marker from the templates in pzAppearanceMarkerSized by giving them its own
 * traits, info, record and class id.
 */
#pragma once

#include "elements/appearance/pzAppearanceMarkerConstants.h"
#include "elements/appearance/pzAppearanceMarkerSized.h"

namespace Trelvin {

struct pzAppearanceMarkerCompoundTraits {
    static const pzElementLayout kLayout;
    // Read by the shared record, which passes it on when it checks an index and when it
    // serializes.
    static constexpr const char* kDataFile = "pzAppearanceMarkerCompoundData";
};

class pzAppearanceMarkerCompoundInfo : public pzKindInfo<pzAppearanceMarkerCompoundTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAppearanceMarkerCompoundData : public pzAppearanceMarkerSizedData<pzAppearanceMarkerCompoundTraits> {
public:
    using pzAppearanceMarkerSizedData::pzAppearanceMarkerSizedData;
};

class pzAppearanceMarkerCompound
    : public pzAppearanceMarkerSized<pzAppearanceMarkerCompoundTraits, pzAppearanceMarkerCompoundInfo,
                                     pzAppearanceMarkerCompoundData, pzAppearanceMarkerConstants::kCompound> {
public:
    using pzAppearanceMarkerSized::pzAppearanceMarkerSized;

    // Added here because the shared class offers no size getter, only the placement.
    pzPoint2D getSize() const { return data().getSize(index()); }
};

} // namespace Trelvin
