#pragma once

#include "settings/pzDateTimeDefaults.h"

#include <cstdint>
#include <string>
#include <vector>

// What the operating system reports, sensed anew by every instance when it is built: the
// family, a version id and text, the language id, the local number separators, the path
// separator and the local month and weekday names (Sunday first).
// Nobody keeps one: whoever needs a fact builds a short-lived instance. Each plug-in links
// its own body of sense() and setUpVersionInfo(): Gestalt and the international resources
// in the default one, the version query and the user locale in the Windows one.
class pzSystemSettings {
public:
    static constexpr std::int16_t kMacOS105 = 2105;
    static constexpr std::int16_t kMacOS104 = 2104;
    static constexpr std::int16_t kMacOS103 = 2103;
    static constexpr std::int16_t kMacOS102 = 2102;
    static constexpr std::int16_t kMacOS101 = 2101;
    static constexpr std::int16_t kMacOS100 = 2100;
    static constexpr std::int16_t kMacOS92 = 2092;
    static constexpr std::int16_t kMacOS91 = 2091;
    static constexpr std::int16_t kMacOS90 = 2090;
    static constexpr std::int16_t kMacOS85 = 2085;
    static constexpr std::int16_t kMacOS80 = 2080;
    static constexpr std::int16_t kMacOS70 = 2070;
    static constexpr std::int16_t kWindowsServer2003 = 1140;
    static constexpr std::int16_t kWindowsXP = 1130;
    static constexpr std::int16_t kWindows2000 = 1120;
    static constexpr std::int16_t kWindowsNT4 = 1110;
    static constexpr std::int16_t kWindowsNT351 = 1100;
    static constexpr std::int16_t kWindowsME = 1040;
    static constexpr std::int16_t kWindows98SE = 1031;
    static constexpr std::int16_t kWindows98 = 1030;
    static constexpr std::int16_t kWindows95OSR2 = 1021;
    static constexpr std::int16_t kWindows95 = 1020;
    static constexpr std::int16_t kWindows31 = 1010;
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kLanguageIDEnglishUS = 1;

    pzSystemSettings();
    pzSystemSettings(const pzSystemSettings& other);
    pzSystemSettings& operator=(const pzSystemSettings&) = delete;
    virtual ~pzSystemSettings();

    bool getIsWindowsOS() const { return mIsWindowsOS; }
    bool getUseWindowsGDIPlus() const { return mUseWindowsGDIPlus; }
    bool getIsMacOS() const { return mIsMacOS; }
    bool getIsMacOSX() const { return mIsMacOSX; }
    bool getIsMacOSClassic() const { return mIsMacOS && !mIsMacOSX; }
    std::int16_t getVersionID() const { return mVersionID; }
    std::wstring getVersionString() const { return mVersionString; }
    std::int16_t getLanguageID() const { return mLanguageID; }
    wchar_t getDecimalPointCharacter() const { return mDecimalPointCharacter; }
    wchar_t getThousandsSeparator() const { return mThousandsSeparator; }
    wchar_t getDirectorySeparator() const { return mDirectorySeparator; }
    const std::vector<std::wstring>& getMonthNames() const { return mNames.months; }
    const std::vector<std::wstring>& getShortMonthNames() const { return mNames.shortMonths; }
    const std::vector<std::wstring>& getWeekdayNames() const { return mNames.weekdays; }
    const std::vector<std::wstring>& getShortWeekdayNames() const { return mNames.shortWeekdays; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // The constructor's work, and nobody else's; public only so that the Windows plug-in can
    // name its bodies of the two to the linker.
    void sense();
    void setUpVersionInfo();

private:
    std::wstring mClassName;
    bool mIsWindowsOS = false;
    bool mUseWindowsGDIPlus = false;
    bool mIsMacOS = false;
    bool mIsMacOSX = false;
    std::int16_t mVersionID = kUnknown;
    std::wstring mVersionString;
    std::int16_t mLanguageID = kLanguageIDEnglishUS;
    wchar_t mDecimalPointCharacter = L'.';
    wchar_t mThousandsSeparator = 0;
    wchar_t mDirectorySeparator = L':';
    pzDateTimeDefaults::NameLists mNames;
};
