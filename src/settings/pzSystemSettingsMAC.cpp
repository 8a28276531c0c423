// The Mac branch's sensing: the Gestalt version and the international resources. The
// Windows plug-in links its own body of these two instead.
#include "settings/pzSystemSettings.h"

#include "settings/pzSystemSensing.h"
#include "values/pzStringOLD.h"

namespace {

struct VersionRow {
    std::int32_t above;      // the answer must be above this
    std::int16_t id;
    const wchar_t* text;
};

// Highest first; the first row the system version lies above names it.
constexpr VersionRow kMacVersions[] = {
    {0x104F, pzSystemSettings::kMacOS105, L"MacOS 10.5 or greater"},
    {0x103F, pzSystemSettings::kMacOS104, L"MacOS 10.4"},
    {0x102F, pzSystemSettings::kMacOS103, L"MacOS 10.3"},
    {0x101F, pzSystemSettings::kMacOS102, L"MacOS 10.2"},
    {0x100F, pzSystemSettings::kMacOS101, L"MacOS 10.1"},
    {0x0FFF, pzSystemSettings::kMacOS100, L"MacOS 10.0"},
    {0x091F, pzSystemSettings::kMacOS92, L"MacOS 9.2"},
    {0x090F, pzSystemSettings::kMacOS91, L"MacOS 9.1"},
    {0x08FF, pzSystemSettings::kMacOS90, L"MacOS 9.0"},
    {0x084F, pzSystemSettings::kMacOS85, L"MacOS 8.5"},
    {0x07FF, pzSystemSettings::kMacOS80, L"MacOS 8.0"},
    {0x06FF, pzSystemSettings::kMacOS70, L"MacOS 7.0"},
};

constexpr std::int16_t kLastClassicVersion = 2099;

} // namespace

void pzSystemSettings::sense() {
    setUpVersionInfo();
    mNames = pzDateTimeDefaults::NameLists();
    mIsWindowsOS = false;
    mUseWindowsGDIPlus = false;
    mIsMacOS = true;
    mLanguageID = kLanguageIDEnglishUS;
    mIsMacOSX = mVersionID > kLastClassicVersion;

    const auto separators = pzSystemSensing::numberSeparators();
    mDecimalPointCharacter = separators ? separators->decimalPoint : L'.';
    mThousandsSeparator = separators ? separators->thousandsSeparator : 0;

    pzSystemSensing::applyLocalNames(mNames, pzStringOLD::fromPtoWString);
    mDirectorySeparator = L':';
}

void pzSystemSettings::setUpVersionInfo() {
    mVersionString.clear();
    mVersionID = kUnknown;
    const auto version = pzSystemSensing::systemVersion();
    if (!version) {
        return;
    }
    for (const VersionRow& row : kMacVersions) {
        if (*version > row.above) {
            mVersionID = row.id;
            mVersionString = row.text;
            return;
        }
    }
}
