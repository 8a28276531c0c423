#include "settings/pzSettingsSystem.h"

#include "settings/pzDateTimeDefaults.h"
#include "settings/pzSystemSensing.h"

#include "macos/CFString.h"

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

pzSettingsSystem::pzSettingsSystem()
    : mIsWindowsOS(false),
      mUseWindowsGDIPlus(false),
      mIsMacOS(false),
      mIsMacOSX(false),
      mOSVersionID(kUnknown),
      mOSVersionString(kDefaultVersionString),
      mOSLanguageID(kDefaultLanguageID),
      mOSDecimalPointCharacter(kDefaultDecimalPointCharacter),
      mOSThousandsSeparator(kDefaultThousandsSeparator),
      mOSThousandsGrouping(kDefaultThousandsGrouping),
      mOSDirectorySeparator(kDefaultDirectorySeparator) {
    sense();
}

pzSettingsSystem::pzSettingsSystem(const pzSettingsSystem& other) = default;

pzSettingsSystem& pzSettingsSystem::operator=(const pzSettingsSystem& other) = default;

pzSettingsSystem::~pzSettingsSystem() = default;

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

    if (const auto names = pzSystemSensing::longDateNames()) {
        for (std::size_t i = 0; i < names->months.size(); ++i) {
            mOSMonthNames[i] = toString(names->months[i].data());
            mOSShortMonthNames[i] = pzSystemSensing::abbreviation(mOSMonthNames[i], names->abbreviationLength);
        }
        for (std::size_t i = 0; i < names->weekdays.size(); ++i) {
            mOSWeekdayNames[i] = toString(names->weekdays[i].data());
            mOSShortWeekdayNames[i] = pzSystemSensing::abbreviation(mOSWeekdayNames[i], names->abbreviationLength);
        }
    }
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

void pzSettingsSystem::setUpDefaultMonthNames() {
    mOSMonthNames = pzDateTimeDefaults::toList(pzDateTimeDefaults::kMonthNames);
    mOSShortMonthNames = pzDateTimeDefaults::toList(pzDateTimeDefaults::kShortMonthNames);
}

void pzSettingsSystem::setUpDefaultWeekdayNames() {
    mOSWeekdayNames = pzDateTimeDefaults::toList(pzDateTimeDefaults::kWeekdayNames);
    mOSShortWeekdayNames = pzDateTimeDefaults::toList(pzDateTimeDefaults::kShortWeekdayNames);
}

std::wstring pzSettingsSystem::toString(const unsigned char* pascalText) {
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
    if (string == nullptr) {
        return std::wstring();
    }
    const CFIndex length = CFStringGetLength(string);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    CFStringGetCharacters(string, CFRangeMake(0, length), reinterpret_cast<UniChar*>(units.data()));
    CFRelease(string);
    return std::wstring(units.begin(), units.end());   // one wide character per UTF-16 unit
}

} // namespace Trelvin
