// The Windows branch's sensing of the request's system settings: the version query and the
// user locale. Windows always draws with GDI+ here.
#include "settings/pzSystemSettings.h"

#include "windows/bodies/pzWindowsSystemSensing.h"
#include "windows/system/WinNls.h"

void pzSystemSettings::sense() {
    mNames = pzDateTimeDefaults::NameLists();
    setUpVersionInfo();
    mIsWindowsOS = true;
    mUseWindowsGDIPlus = true;
    mIsMacOS = false;
    mIsMacOSX = false;
    mLanguageID = kLanguageIDEnglishUS;
    // A failed query keeps what the other branch answers without its resources.
    mDecimalPointCharacter = pzWindowsSystemSensing::firstCharacter(LOCALE_SDECIMAL).value_or(L'.');
    mThousandsSeparator = pzWindowsSystemSensing::firstCharacter(LOCALE_STHOUSAND).value_or(L'\0');
    pzWindowsSystemSensing::applyLocalNames(mNames);
    mDirectorySeparator = pzWindowsSystemSensing::kDirectorySeparator;
}

void pzSystemSettings::setUpVersionInfo() {
    mVersionString.clear();
    mVersionID = kUnknown;
    if (const auto version = pzWindowsSystemSensing::version()) {
        mVersionID = version->id;
        mVersionString = version->text;
    }
}
