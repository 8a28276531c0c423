/*
 * Names a label text kind for the behavior tree; storage, look-up and comparison of the text come
 * from the pzLabelText templates.
 */
#pragma once

#include "elements/appearance/pzLabelText.h"

namespace Trelvin {

struct pzBehaviorTextTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzBehaviorTextInfo";
    static constexpr const char* kDataFile = "pzBehaviorTextData";
    // Bounds the index check in getText(): index 0 then gives a default pzText, while kUserDefined
    // gives the stored text.
    static constexpr std::int32_t kCount = 1;
};

class pzBehaviorTextInfo : public pzAppearanceSingleInfo<pzBehaviorTextTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzBehaviorTextData : public pzLabelTextData<pzBehaviorTextTraits> {
public:
    using pzLabelTextData::pzLabelTextData;
};

// A label's text behavior: the default text or a user-defined one.
class pzBehaviorText : public pzLabelTextElement<pzBehaviorTextTraits, pzBehaviorTextInfo, pzBehaviorTextData> {
public:
    using pzLabelTextElement::pzLabelTextElement;
};

} // namespace Trelvin
