/*
 * Specializes the label background templates for the behavior side: one traits struct drives the
 * Info, the Data and the element class that brings them together.
 */
#pragma once

#include "elements/appearance/pzLabelBackground.h"

namespace Trelvin {

struct pzBehaviorBackgroundTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzBehaviorBackgroundInfo";
    static constexpr const char* kDataFile = "pzBehaviorBackgroundData";
    // The catalogue indexes are therefore 0 and 1; the Info's getName and getDescription check
    // against this count.
    static constexpr std::int32_t kCount = 2;
};

class pzBehaviorBackgroundInfo : public pzAppearanceSingleInfo<pzBehaviorBackgroundTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

class pzBehaviorBackgroundData : public pzLabelBackgroundData<pzBehaviorBackgroundTraits> {
public:
    using pzLabelBackgroundData::pzLabelBackgroundData;
};

// A label background behavior: the two catalogue entries or a user-defined one.
class pzBehaviorBackground
    : public pzLabelBackgroundElement<pzBehaviorBackgroundTraits, pzBehaviorBackgroundInfo, pzBehaviorBackgroundData> {
public:
    using pzLabelBackgroundElement::pzLabelBackgroundElement;
};

} // namespace Trelvin
