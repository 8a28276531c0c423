/*
 * Fills, copies and logs the number and date-time formatting choices. The date-time ids are
 * handled here in their stored form, undefined ones included; fallbacks come in only when a getter
 * reads an id. Construction goes through setDefaults(), and set() then takes over the values of
 * another object.
 */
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
    // Storing the undefined id instead of the fallback keeps the two apart: getDateOrderID()
    // answers kMDY while isDateOrderDefined() is still false.
    mIds = kAllUndefined;
    mWeekStartIndex = kDefaultWeekStartIndex;
    // A fresh NameLists brings back the English names through its member initialisers, dropping
    // any replaced lists.
    mNames = NameLists();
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
    // Copying the raw array keeps undefined ids undefined; copying through the getters would turn
    // each fallback into a choice.
    mIds = other->mIds;
    mWeekStartIndex = other->mWeekStartIndex;
    mNames = other->mNames;
}

void pzFormatSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzFormatSettings");
    pzLogFile::write("wstring defaultNumberFormat:   ", mDefaultNumberFormat);
    pzLogFile::write("short   fieldWidth:            ", mFieldWidth);
    pzLogFile::write("short   thousandsGroupSize:    ", mThousandsGroupSize);
    pzLogFile::write("std::vector<std::wstring> monthNames:        ", mNames.months);
    pzLogFile::write("std::vector<std::wstring> shortMonthNames:   ", mNames.shortMonths);
    pzLogFile::write("std::vector<std::wstring> weekdayNames:      ", mNames.weekdays);
    pzLogFile::write("std::vector<std::wstring> shortWeekdayNames: ", mNames.shortWeekdays);
    // The labels have to stand in the order of Component, since the loop below uses one index for
    // both arrays. A missing label would leave a null pointer at the end, while one too many would
    // not compile.
    static constexpr const char* kIdLabels[kNumOfComponents] = {
        "short dateOrderID:     ", "short dateSeparatorID: ", "short timeSeparatorID: ",
        "short yearFormatID:    ", "short monthFormatID:   ", "short dayFormatID:     ",
        "short hourFormatID:    ", "short minuteFormatID:  ", "short secondFormatID:  "};
    for (std::size_t i = 0; i < kNumOfComponents; ++i) {
        // Logs the stored id, so an undefined component shows as such and not as its fallback.
        pzLogFile::write(kIdLabels[i], mIds[i]);
    }
    pzLogFile::write("short weekStartIndex:  ", mWeekStartIndex);
}
