/*
 * Adapts the shared label text templates to text animations: the traits supply the names and the
 * catalogue size, and the info, data and element types are built on them.
 */
#pragma once

#include "elements/appearance/pzLabelText.h"

namespace Trelvin {

struct pzAnimationTextTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzAnimationTextInfo";
    static constexpr const char* kDataFile = "pzAnimationTextData";
    // One catalogue entry, the default text; other texts are user-defined.
    static constexpr std::int32_t kCount = 1;
};

class pzAnimationTextInfo : public pzAppearanceSingleInfo<pzAnimationTextTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzAnimationTextData : public pzLabelTextData<pzAnimationTextTraits> {
public:
    using pzLabelTextData::pzLabelTextData;
};

// A label's text animation: the default text or a user-defined one.
class pzAnimationText : public pzLabelTextElement<pzAnimationTextTraits, pzAnimationTextInfo, pzAnimationTextData> {
public:
    using pzLabelTextElement::pzLabelTextElement;
};

} // namespace Trelvin
