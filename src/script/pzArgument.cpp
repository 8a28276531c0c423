#include "script/pzArgument.h"

#include "script/pzConstants.h"

const std::wstring pzArgument::kClassName = L"pzArgument";

pzArgument::pzArgument()
    : pzArgument(kVoid, 0.0, 0.0, 1, false, pzConstants::kUnknown) {}

pzArgument::pzArgument(std::int16_t type, double minValue, double maxValue, std::int32_t maxRepeat,
                       bool isRequired, std::int16_t constantType)
    : mClassName(kClassName), mType(type), mMinValue(minValue), mMaxValue(maxValue),
      mMaxRepeat(maxRepeat), mIsRequired(isRequired), mConstantType(constantType) {}

pzArgument::~pzArgument() = default;

void pzArgument::dump(std::int16_t, const std::wstring&) const {
    // The debug log is switched off in every request; nothing to write.
}
