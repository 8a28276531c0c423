#pragma once

#include "elements/appearance/pzAnimationLineABC.h"

namespace Trelvin {

struct pzAnimationLineBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzAnimationLineBasicData";
    static constexpr bool kIndexAsOSCode = false;
};

class pzAnimationLineBasicInfo : public pzKindInfo<pzAnimationLineBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzAnimationLineBasicData : public pzPlainKindData<pzAnimationLineBasicTraits> {};

// The catalogue line animations (0 .. 15), alike but for their index, or a user-defined one.
class pzAnimationLineBasic
    : public pzPlainKind<pzAnimationLineBasicTraits, pzAnimationLineABC, pzAnimationLineBasicInfo, pzAnimationLineBasicData,
                         pzAnimationLineConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedLines = 16;
    static constexpr std::int32_t kBasic = 1;   // the default of the line, border and arrow item tables

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
