/*
 * Binds the label text templates to one set of traits, from which the Info, the Data and the
 * element class all take their names and limits.
 */
#pragma once

#include "elements/appearance/pzLabelText.h"

namespace Trelvin {

struct pzAppearanceTextTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzAppearanceTextInfo";
    static constexpr const char* kDataFile = "pzAppearanceTextData";
    // With one catalogue entry, 0 is the only index the Info answers apart from kUserDefined.
    static constexpr std::int32_t kCount = 1;
};

class pzAppearanceTextInfo : public pzAppearanceSingleInfo<pzAppearanceTextTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzAppearanceTextData : public pzLabelTextData<pzAppearanceTextTraits> {
public:
    using pzLabelTextData::pzLabelTextData;
};

// A label's text appearance: the default text or a user-defined one.
class pzAppearanceText : public pzLabelTextElement<pzAppearanceTextTraits, pzAppearanceTextInfo, pzAppearanceTextData> {
public:
    using pzLabelTextElement::pzLabelTextElement;
};

} // namespace Trelvin
