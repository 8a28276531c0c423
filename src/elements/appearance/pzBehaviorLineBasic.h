#pragma once

#include "elements/appearance/pzBehaviorLineABC.h"

namespace Trelvin {

struct pzBehaviorLineBasicTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kDataFile = "pzBehaviorLineBasicData";
    static constexpr bool kIndexAsOSCode = true;
};

class pzBehaviorLineBasicInfo : public pzKindInfo<pzBehaviorLineBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

class pzBehaviorLineBasicData : public pzPlainKindData<pzBehaviorLineBasicTraits> {};

// The catalogue line behaviors (0 .. 15), alike but for their index, or a user-defined one. A refused index is reported as the OS error code.
class pzBehaviorLineBasic
    : public pzPlainKind<pzBehaviorLineBasicTraits, pzBehaviorLineABC, pzBehaviorLineBasicInfo, pzBehaviorLineBasicData,
                         pzBehaviorLineConstants::kBasic> {
public:
    static constexpr std::int32_t kNumOfPredefinedLines = 16;
    static constexpr std::int32_t kBasic = 1;   // the default of the line, border and arrow item tables

    using pzPlainKind::pzPlainKind;
};

} // namespace Trelvin
