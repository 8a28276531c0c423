/*
 * Writes numeric bounds and object limits to the log, one labelled line for each value, and holds
 * the single definition of the class-name text, which the header only declares.
 */
#include "script/pzLimits.h"

#include "base/pzLogFile.h"

const std::wstring pzLimits::kClassName = L"pzLimits";

void pzLimits::dump() {
    // The named scope object lives until dump returns, so its destructor runs after the last value
    // is written; an unnamed temporary would end before the first one.
    const pzLogDumpScope scope(L"", "pzLimits");
    pzLogFile::write(L"static const short kMinShortValue:    ", kMinShortValue);
    pzLogFile::write(L"static const short kMaxShortValue:    ", kMaxShortValue);
    pzLogFile::write(L"static const long kMinLongValue:      ", kMinLongValue);
    pzLogFile::write(L"static const long kMaxLongValue:      ", kMaxLongValue);
    pzLogFile::write(L"static const float kMinFloatValue:    ", kMinFloatValue);
    pzLogFile::write(L"static const float kMaxFloatValue:    ", kMaxFloatValue);
    pzLogFile::write(L"static const float kFloatEpsilon:     ", kFloatEpsilon);
    pzLogFile::write(L"static const double kMinDoubleValue:  ", kMinDoubleValue);
    pzLogFile::write(L"static const double kMaxDoubleValue:  ", kMaxDoubleValue);
    pzLogFile::write(L"static const double kDoubleEpsilon:   ", kDoubleEpsilon);
    pzLogFile::write(L"static const long kUnlimited:         ", kUnlimited);
    pzLogFile::write(L"static const long kMaxNumOfObjects:   ", kMaxNumOfObjects);
    pzLogFile::write(L"static const long kMaxNumOfStyles:    ", kMaxNumOfStyles);
}
