#pragma once

#include "base/pzString.h"

#include "settings/pzDateTimeDefaults.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// The element model's record of the operating system: kind and version, number
// separators and grouping, the path separator and the month and weekday names (Sunday
// first), sensed when the record is built and again by every call of sense(). Each plug-in
// links its own body of sense() and setUpOSVersionInfo(): Gestalt and the international
// resources in the default one, the version query and the user locale in the Windows one.
class pzSettingsSystem {
public:
    static constexpr std::int32_t kUnknown = 0;
    static constexpr std::int32_t kWindows31 = 1010;
    static constexpr std::int32_t kWindows95 = 1020;
    static constexpr std::int32_t kWindows95OSR2 = 1021;
    static constexpr std::int32_t kWindows98 = 1030;
    static constexpr std::int32_t kWindows98SE = 1031;
    static constexpr std::int32_t kWindowsME = 1040;
    static constexpr std::int32_t kWindowsNT351 = 1100;
    static constexpr std::int32_t kWindowsNT4 = 1110;
    static constexpr std::int32_t kWindows2000 = 1120;
    static constexpr std::int32_t kWindowsXP = 1130;
    static constexpr std::int32_t kWindowsServer2003 = 1140;
    static constexpr std::int32_t kMacOS70 = 2070;
    static constexpr std::int32_t kMacOS80 = 2080;
    static constexpr std::int32_t kMacOS85 = 2085;
    static constexpr std::int32_t kMacOS90 = 2090;
    static constexpr std::int32_t kMacOS91 = 2091;
    static constexpr std::int32_t kMacOS92 = 2092;
    static constexpr std::int32_t kMacOS100 = 2100;
    static constexpr std::int32_t kMacOS101 = 2101;
    static constexpr std::int32_t kMacOS102 = 2102;
    static constexpr std::int32_t kMacOS103 = 2103;
    static constexpr std::int32_t kMacOS104 = 2104;
    static constexpr std::int32_t kMacOS105 = 2105;
    static constexpr std::int32_t kMacOS106 = 2106;
    static constexpr std::int32_t kDefaultLanguageID = 0;
    static constexpr wchar_t kDefaultVersionString[] = L"Unknown";
    static constexpr wchar_t kDefaultDecimalPointCharacter[] = L".";
    static constexpr wchar_t kDefaultThousandsSeparator[] = L"";
    static constexpr wchar_t kDefaultThousandsGrouping[] = L"3";
    static constexpr wchar_t kDefaultDirectorySeparator[] = L"/";

    pzSettingsSystem();
    pzSettingsSystem(const pzSettingsSystem& other);
    pzSettingsSystem& operator=(const pzSettingsSystem& other);
    ~pzSettingsSystem();

    // Fills the record from the system; the names start again from the English defaults.
    void sense();

    bool getIsWindowsOS() const { return mIsWindowsOS; }
    bool getUseWindowsGDIPlus() const { return mUseWindowsGDIPlus; }
    bool getIsMacOS() const { return mIsMacOS; }
    bool getIsMacOSX() const { return mIsMacOSX; }
    bool getIsMacOSClassic() const { return mIsMacOS && !mIsMacOSX; }
    std::int32_t getOSVersionID() const { return mOSVersionID; }
    std::int32_t getOSLanguageID() const { return mOSLanguageID; }
    std::wstring getOSVersionString() const { return mOSVersionString; }
    std::wstring getOSDecimalPointCharacter() const { return mOSDecimalPointCharacter; }
    std::wstring getOSThousandsSeparator() const { return mOSThousandsSeparator; }
    std::wstring getOSThousandsGrouping() const { return mOSThousandsGrouping; }
    std::wstring getOSDirectorySeparator() const { return mOSDirectorySeparator; }
    const std::vector<std::wstring>& getOSMonthNames() const { return mOSNames.months; }
    const std::vector<std::wstring>& getOSShortMonthNames() const { return mOSNames.shortMonths; }
    const std::vector<std::wstring>& getOSWeekdayNames() const { return mOSNames.weekdays; }
    const std::vector<std::wstring>& getOSShortWeekdayNames() const { return mOSNames.shortWeekdays; }

    void setUpOSVersionInfo();
    void setUpDefaultMonthNames() { mOSNames.setEnglishMonths(); }
    void setUpDefaultWeekdayNames() { mOSNames.setEnglishWeekdays(); }
    // A length-prefixed string in the system's text encoding as a wide string.
    static std::wstring toString(const unsigned char* pascalText);

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    bool mIsWindowsOS;
    bool mUseWindowsGDIPlus;
    bool mIsMacOS;
    bool mIsMacOSX;
    std::int32_t mOSVersionID;
    std::wstring mOSVersionString;
    std::int32_t mOSLanguageID;
    std::wstring mOSDecimalPointCharacter;
    std::wstring mOSThousandsSeparator;
    std::wstring mOSThousandsGrouping;
    std::wstring mOSDirectorySeparator;
    pzDateTimeDefaults::NameLists mOSNames;   // English until sensed
};

} // namespace Trelvin
