#include "settings/pzSettingsFormatDateTime.h"

namespace Trelvin {

using namespace pzDateTimeDefaults;

pzSettingsFormatDateTime::pzSettingsFormatDateTime() : mIds(kAllUndefined), mWeekStartIndex(kDefaultWeekStartIndex) {
    setUpDefaultMonthNames();
    setUpDefaultWeekdayNames();
}

pzSettingsFormatDateTime::pzSettingsFormatDateTime(const pzSettingsFormatDateTime& other) = default;

pzSettingsFormatDateTime& pzSettingsFormatDateTime::operator=(const pzSettingsFormatDateTime& other) = default;

pzSettingsFormatDateTime::~pzSettingsFormatDateTime() = default;

std::wstring pzSettingsFormatDateTime::getMonthName(std::int16_t index) const {
    return nameAt(mMonthNames, index, kNumOfMonths);
}

std::wstring pzSettingsFormatDateTime::getShortMonthName(std::int16_t index) const {
    return nameAt(mShortMonthNames, index, kNumOfMonths);
}

std::wstring pzSettingsFormatDateTime::getWeekdayName(std::int16_t index) const {
    return nameAt(mWeekdayNames, index, kNumOfWeekdays);
}

std::wstring pzSettingsFormatDateTime::getShortWeekdayName(std::int16_t index) const {
    return nameAt(mShortWeekdayNames, index, kNumOfWeekdays);
}

void pzSettingsFormatDateTime::setUpDefaultMonthNames() {
    mMonthNames = toList(kMonthNames);
    mShortMonthNames = toList(kShortMonthNames);
}

void pzSettingsFormatDateTime::setUpDefaultWeekdayNames() {
    mWeekdayNames = toList(kWeekdayNames);
    mShortWeekdayNames = toList(kShortWeekdayNames);
}

} // namespace Trelvin
