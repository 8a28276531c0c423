/*
 * Defines the label background animation by binding one traits type to shared templates. The info,
 * data and element classes add no behaviour, only inherited constructors; what sets them apart
 * from other label backgrounds comes from the traits.
 */
#pragma once

#include "elements/appearance/pzLabelBackground.h"

namespace Trelvin {

struct pzAnimationBackgroundTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzAnimationBackgroundInfo";
    static constexpr const char* kDataFile = "pzAnimationBackgroundData";
    // Counts the catalogue entries only; a user-defined background is not among them.
    static constexpr std::int32_t kCount = 2;
};

class pzAnimationBackgroundInfo : public pzAppearanceSingleInfo<pzAnimationBackgroundTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzAnimationBackgroundData : public pzLabelBackgroundData<pzAnimationBackgroundTraits> {
public:
    using pzLabelBackgroundData::pzLabelBackgroundData;
};

// A label background animation: the two catalogue entries or a user-defined one.
class pzAnimationBackground
    : public pzLabelBackgroundElement<pzAnimationBackgroundTraits, pzAnimationBackgroundInfo, pzAnimationBackgroundData> {
public:
    using pzLabelBackgroundElement::pzLabelBackgroundElement;
};

} // namespace Trelvin
