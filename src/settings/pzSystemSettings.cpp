/*
 * Runs the sensing once on construction and writes sensed facts to the debug log. The values are a
 * snapshot: they stay as they were until sense is called again.
 */
#include "settings/pzSystemSettings.h"

#include "base/pzLogFile.h"

pzSystemSettings::pzSystemSettings() : mClassName(L"pzSystemSettings") {
    sense();
}

// Copies the values the other instance has already sensed, without asking the system again.
pzSystemSettings::pzSystemSettings(const pzSystemSettings& other) = default;

pzSystemSettings::~pzSystemSettings() = default;

void pzSystemSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    // The scope is a named variable so that it lasts until the function returns, around all the
    // lines written below.
    const pzLogDumpScope scope(path, "pzSystemSettings");
    pzLogFile::write("bool    isMacOS:               ", mIsMacOS);
    pzLogFile::write("bool    isMacOSX:              ", mIsMacOSX);
    pzLogFile::write("bool    isWindowsOS:           ", mIsWindowsOS);
    pzLogFile::write("bool    useWindowsGDIPlus:     ", mUseWindowsGDIPlus);
    pzLogFile::write("wstring versionString:         ", mVersionString);
    pzLogFile::write("short   versionID:             ", mVersionID);
    pzLogFile::write("short languageID:              ", mLanguageID);
    pzLogFile::write("std::vector<std::wstring> monthNames:        ", mNames.months);
    pzLogFile::write("std::vector<std::wstring> shortMonthNames:   ", mNames.shortMonths);
    pzLogFile::write("std::vector<std::wstring> weekdayNames:      ", mNames.weekdays);
    pzLogFile::write("std::vector<std::wstring> shortWeekdayNames: ", mNames.shortWeekdays);
}
