#include "script/pzArgument.h"

#include "base/pzLogFile.h"
#include "script/pzConstants.h"

const std::wstring pzArgument::kClassName = L"pzArgument";

pzArgument::pzArgument()
    : pzArgument(kVoid, 0.0, 0.0, 1, false, pzConstants::kUnknown) {}

pzArgument::pzArgument(std::int16_t type, double minValue, double maxValue, std::int32_t maxRepeat,
                       bool isRequired, std::int16_t constantType)
    : mClassName(kClassName), mType(type), mMinValue(minValue), mMaxValue(maxValue),
      mMaxRepeat(maxRepeat), mIsRequired(isRequired), mConstantType(constantType) {}

pzArgument::~pzArgument() = default;

void pzArgument::dump(std::int16_t option, const std::wstring& path) const {
    if (option == 0)
        return;
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(pzLogFile::getNewPath(path, "pzArgument"), mClassName);
    pzLogFile::write(L"short  type:         ", mType);
    pzLogFile::write(L"double minValue:     ", mMinValue);
    pzLogFile::write(L"double maxValue:     ", mMaxValue);
    pzLogFile::write(L"long   maxRepeat:    ", mMaxRepeat);
    pzLogFile::write(L"bool   isRequired:   ", mIsRequired);
    pzLogFile::write(L"short  constantType: ", mConstantType);
    pzLogFile::decreaseIndent();
}
