// The Mac branch's sensing of the element model's system record: the Gestalt version and
// the international resources. The Windows plug-in links its own body of these two instead.
#include "settings/pzSettingsSystem.h"

#include "settings/pzSystemSensing.h"

#include <charconv>

namespace Trelvin {

namespace {

struct ClassicVersion {
    std::int32_t below;
    std::int32_t id;
    const wchar_t* text;
};

// Versions before Mac OS X, by ranges of the system version.
constexpr ClassicVersion kClassicVersions[] = {
    {0x700, pzSettingsSystem::kUnknown, L"Mac OS"},   {0x800, pzSettingsSystem::kMacOS70, L"MacOS 7.0"},
    {0x850, pzSettingsSystem::kMacOS80, L"MacOS 8.0"}, {0x900, pzSettingsSystem::kMacOS85, L"MacOS 8.5"},
    {0x910, pzSettingsSystem::kMacOS90, L"MacOS 9.0"}, {0x920, pzSettingsSystem::kMacOS91, L"MacOS 9.1"},
    {0x1000, pzSettingsSystem::kMacOS92, L"MacOS 9.2"},
};

constexpr std::int32_t kFirstMacOSX = 0x1000;
constexpr std::int32_t kFirstUnknownMacOSX = 0x1070;

// "Mac OS 10.4.9" from 0x1049: the version's hexadecimal digits are its decimal digits.
std::wstring macOSXText(std::int32_t version) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, version, 16).ptr;
    std::wstring hex(digits, end);
    return L"Mac OS " + hex.substr(0, 2) + L"." + hex.substr(2, 1) + L"." + hex.substr(3, 1);
}

// A separator byte as a one-character text; the byte 0 means no separator.
std::wstring separatorText(wchar_t c) {
    return c == 0 ? std::wstring() : std::wstring(1, c);
}

} // namespace

void pzSettingsSystem::sense() {
    setUpOSVersionInfo();
    setUpDefaultMonthNames();
    setUpDefaultWeekdayNames();
    mIsMacOS = true;
    mOSLanguageID = kDefaultLanguageID;
    mIsWindowsOS = false;
    mUseWindowsGDIPlus = false;
    mIsMacOSX = mOSVersionID >= kMacOS100;

    if (const auto separators = pzSystemSensing::numberSeparators()) {
        mOSDecimalPointCharacter = separatorText(separators->decimalPoint);
        mOSThousandsSeparator = separatorText(separators->thousandsSeparator);
    } else {
        mOSDecimalPointCharacter = L".";
        mOSThousandsSeparator.clear();
    }
    mOSThousandsGrouping = L"3";

    pzSystemSensing::applyLocalNames(mOSNames, toString);
    mOSDirectorySeparator = L":";
}

void pzSettingsSystem::setUpOSVersionInfo() {
    const auto version = pzSystemSensing::systemVersion();
    if (!version) {
        return;   // a failed query keeps what was there
    }
    if (*version < kFirstMacOSX) {
        for (const ClassicVersion& row : kClassicVersions) {
            if (*version < row.below) {
                mOSVersionID = row.id;
                mOSVersionString = row.text;
                return;
            }
        }
    }
    mOSVersionString = macOSXText(*version);
    mOSVersionID = *version < kFirstUnknownMacOSX ? kMacOS100 + ((*version - kFirstMacOSX) >> 4) : kUnknown;
}

} // namespace Trelvin
