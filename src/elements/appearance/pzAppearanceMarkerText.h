/*
 * Assembles the text marker from shared templates: the traits feed Info and Data, and the element
 * class joins both under kText.
 */
#pragma once

#include "elements/appearance/pzAppearanceMarkerConstants.h"
#include "elements/appearance/pzAppearanceMarkerSized.h"

namespace Trelvin {

struct pzAppearanceMarkerTextTraits {
    // Defined in the .cpp because its initializer reads constants of pzAppearanceMarkerText, which
    // is not yet declared at this point.
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAppearanceMarkerTextData";
};

class pzAppearanceMarkerTextInfo : public pzKindInfo<pzAppearanceMarkerTextTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAppearanceMarkerTextData : public pzAppearanceMarkerSizedData<pzAppearanceMarkerTextTraits> {
public:
    using pzAppearanceMarkerSizedData::pzAppearanceMarkerSizedData;
};

class pzAppearanceMarkerText
    : public pzAppearanceMarkerSized<pzAppearanceMarkerTextTraits, pzAppearanceMarkerTextInfo,
                                     pzAppearanceMarkerTextData, pzAppearanceMarkerConstants::kText> {
public:
    using pzAppearanceMarkerSized::pzAppearanceMarkerSized;

    // Passes the marker's index with the query, so the answer can depend on which marker is asked.
    pzPoint2D getSize() const { return data().getSize(index()); }
};

} // namespace Trelvin
