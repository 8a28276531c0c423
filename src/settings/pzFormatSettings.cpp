#include "settings/pzFormatSettings.h"

#include "base/pzLogFile.h"

using namespace pzDateTimeDefaults;

pzFormatSettings::pzFormatSettings() : mClassName(L"pzFormatSettings") {
    setDefaults();
}

pzFormatSettings::pzFormatSettings(const pzFormatSettings* other) : pzFormatSettings() {
    set(other);
}

pzFormatSettings::~pzFormatSettings() = default;

void pzFormatSettings::setDefaults() {
    mDefaultNumberFormat = kDefaultNumberFormat;
    mFieldWidth = kDefaultFieldWidth;
    mFillCharacter = kDefaultFillCharacter;
    mDecimalPointCharacter = kDefaultDecimalPointCharacter;
    mThousandsSeparator = kDefaultThousandsSeparator;
    mThousandsGroupSize = kDefaultThousandsGroupSize;
    mIds = kAllUndefined;
    mWeekStartIndex = kDefaultWeekStartIndex;
    mMonthNames = toList(kMonthNames);
    mShortMonthNames = toList(kShortMonthNames);
    mWeekdayNames = toList(kWeekdayNames);
    mShortWeekdayNames = toList(kShortWeekdayNames);
}

void pzFormatSettings::set(const pzFormatSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mDefaultNumberFormat = other->mDefaultNumberFormat;
    mFieldWidth = other->mFieldWidth;
    mFillCharacter = other->mFillCharacter;
    mDecimalPointCharacter = other->mDecimalPointCharacter;
    mThousandsSeparator = other->mThousandsSeparator;
    mThousandsGroupSize = other->mThousandsGroupSize;
    mIds = other->mIds;
    mWeekStartIndex = other->mWeekStartIndex;
    mMonthNames = other->mMonthNames;
    mShortMonthNames = other->mShortMonthNames;
    mWeekdayNames = other->mWeekdayNames;
    mShortWeekdayNames = other->mShortWeekdayNames;
}

std::wstring pzFormatSettings::getMonthName(std::int16_t index) const {
    return nameAt(mMonthNames, index, kNumOfMonths);
}

std::wstring pzFormatSettings::getShortMonthName(std::int16_t index) const {
    return nameAt(mShortMonthNames, index, kNumOfMonths);
}

std::wstring pzFormatSettings::getWeekdayName(std::int16_t index) const {
    return nameAt(mWeekdayNames, index, kNumOfWeekdays);
}

std::wstring pzFormatSettings::getShortWeekdayName(std::int16_t index) const {
    return nameAt(mShortWeekdayNames, index, kNumOfWeekdays);
}

void pzFormatSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzFormatSettings");
    pzLogFile::write("wstring defaultNumberFormat:   ", mDefaultNumberFormat);
    pzLogFile::write("short   fieldWidth:            ", mFieldWidth);
    pzLogFile::write("short   thousandsGroupSize:    ", mThousandsGroupSize);
    pzLogFile::write("std::vector<std::wstring> monthNames:        ", mMonthNames);
    pzLogFile::write("std::vector<std::wstring> shortMonthNames:   ", mShortMonthNames);
    pzLogFile::write("std::vector<std::wstring> weekdayNames:      ", mWeekdayNames);
    pzLogFile::write("std::vector<std::wstring> shortWeekdayNames: ", mShortWeekdayNames);
    static constexpr const char* kIdLabels[kNumOfComponents] = {
        "short dateOrderID:     ", "short dateSeparatorID: ", "short timeSeparatorID: ",
        "short yearFormatID:    ", "short monthFormatID:   ", "short dayFormatID:     ",
        "short hourFormatID:    ", "short minuteFormatID:  ", "short secondFormatID:  "};
    for (std::size_t i = 0; i < kNumOfComponents; ++i) {
        pzLogFile::write(kIdLabels[i], mIds[i]);
    }
    pzLogFile::write("short weekStartIndex:  ", mWeekStartIndex);
}
