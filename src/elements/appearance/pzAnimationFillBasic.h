#pragma once

#include "elements/appearance/pzAnimationFillABC.h"

namespace Trelvin {

struct pzAnimationFillBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationFillBasicData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationFillBasicInfo : public pzKindInfo<pzAnimationFillBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationFillBasicData : public pzPlainKindData<pzAnimationFillBasicTraits> {};

// The catalogue fill animations (0 alone), alike but for their index, or a user-defined one.
class pzAnimationFillBasic
    : public pzPlainKind<pzAnimationFillBasicTraits, pzAnimationFillABC, pzAnimationFillBasicInfo, pzAnimationFillBasicData,
                         pzAnimationFillConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedFills = 1;
    static constexpr std::int32_t kBasic = 1;   // written, never accepted as an index

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
