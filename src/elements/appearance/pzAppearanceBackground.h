/*
 * Adapts the shared label background templates to background appearances: the traits supply names
 * and catalogue size to the info, data and element types, which inherit their behaviour and
 * constructors.
 */
#pragma once

#include "elements/appearance/pzLabelBackground.h"

namespace Trelvin {

struct pzAppearanceBackgroundTraits {
    static const pzElementLayout kLayout;
    // Also read by the layout record in the .cpp, so a change here reaches both uses.
    static constexpr const char* kInfoFile = "pzAppearanceBackgroundInfo";
    static constexpr const char* kDataFile = "pzAppearanceBackgroundData";
    static constexpr std::int32_t kCount = 2;
};

class pzAppearanceBackgroundInfo : public pzAppearanceSingleInfo<pzAppearanceBackgroundTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzAppearanceBackgroundData : public pzLabelBackgroundData<pzAppearanceBackgroundTraits> {
public:
    using pzLabelBackgroundData::pzLabelBackgroundData;
};

// A label background appearance: the two catalogue entries or a user-defined one.
class pzAppearanceBackground
    : public pzLabelBackgroundElement<pzAppearanceBackgroundTraits, pzAppearanceBackgroundInfo, pzAppearanceBackgroundData> {
public:
    using pzLabelBackgroundElement::pzLabelBackgroundElement;
};

} // namespace Trelvin
