// The Windows branch's sensing of the element model's system record: the version query
// and the user locale.
#include "settings/pzSettingsSystem.h"

#include "windows/bodies/pzWindowsSystemSensing.h"
#include "windows/system/WinNls.h"

namespace Trelvin {

namespace {

// A locale separator as a one-character text; a failed query gives the fallback.
std::wstring separatorText(std::uint32_t type, const wchar_t* fallback) {
    const auto c = pzWindowsSystemSensing::firstCharacter(type);
    return c ? std::wstring(1, *c) : std::wstring(fallback);
}

} // namespace

void pzSettingsSystem::sense() {
    setUpOSVersionInfo();
    setUpDefaultMonthNames();
    setUpDefaultWeekdayNames();
    mIsMacOS = false;
    mIsMacOSX = false;
    mIsWindowsOS = true;
    // Every system from Windows 98 on draws with GDI+ (NT 3.51 among them, by its id); so do
    // the NT systems newer than the version table, which give no id of their own.
    const auto version = pzWindowsSystemSensing::version();
    mUseWindowsGDIPlus = mOSVersionID >= kWindows98 || (version && version->isNewerNT);
    mOSLanguageID = kDefaultLanguageID;
    mOSDecimalPointCharacter = separatorText(LOCALE_SDECIMAL, kDefaultDecimalPointCharacter);
    mOSThousandsSeparator = separatorText(LOCALE_STHOUSAND, kDefaultThousandsSeparator);
    mOSThousandsGrouping = L"3";
    pzWindowsSystemSensing::applyLocalNames(mOSNames);
    mOSDirectorySeparator = std::wstring(1, pzWindowsSystemSensing::kDirectorySeparator);
}

void pzSettingsSystem::setUpOSVersionInfo() {
    mOSVersionString.clear();
    mOSVersionID = kUnknown;
    if (const auto version = pzWindowsSystemSensing::version()) {
        mOSVersionID = version->id;
        mOSVersionString = version->text;
    }
}

} // namespace Trelvin
