#pragma once

#include "elements/appearance/pzBehaviorFillABC.h"

namespace Trelvin {

struct pzBehaviorFillBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorFillBasicData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzBehaviorFillBasicInfo : public pzKindInfo<pzBehaviorFillBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorFillBasicData : public pzPlainKindData<pzBehaviorFillBasicTraits> {};

// The catalogue fill behaviors (0 alone), alike but for their index, or a user-defined one.
class pzBehaviorFillBasic
    : public pzPlainKind<pzBehaviorFillBasicTraits, pzBehaviorFillABC, pzBehaviorFillBasicInfo, pzBehaviorFillBasicData,
                         pzBehaviorFillConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedFills = 1;
    static constexpr std::int32_t kBasic = 1;   // written, never accepted as an index

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
