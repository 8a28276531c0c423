#include "settings/pzSettingsSystem.h"

#include "settings/pzSettingsSerialize.h"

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

pzString pzSettingsSystem::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                     std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsSystem.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded(
                {L"kUnknown", L"kWindows31", L"kWindows95", L"kWindows95OSR2", L"kWindows98", L"kWindows98SE",
                 L"kWindowsME", L"kWindowsNT351", L"kWindowsNT4", L"kWindows2000", L"kWindowsXP",
                 L"kWindowsServer2003", L"kMacOS70", L"kMacOS80", L"kMacOS85", L"kMacOS90", L"kMacOS91", L"kMacOS92",
                 L"kMacOS100", L"kMacOS101", L"kMacOS102", L"kMacOS103", L"kMacOS104", L"kMacOS105", L"kMacOS106",
                 L"kDefaultLanguageID"});
            const std::int32_t values[] = {kUnknown,  kWindows31,   kWindows95,   kWindows95OSR2, kWindows98,
                                           kWindows98SE, kWindowsME, kWindowsNT351, kWindowsNT4,  kWindows2000,
                                           kWindowsXP, kWindowsServer2003, kMacOS70, kMacOS80,    kMacOS85,
                                           kMacOS90,  kMacOS91,     kMacOS92,     kMacOS100,      kMacOS101,
                                           kMacOS102, kMacOS103,    kMacOS104,    kMacOS105,      kMacOS106,
                                           kDefaultLanguageID};
            for (std::size_t i = 0; i < names.size(); ++i) {
                out.addConstant(stream, pzString(L"long"), names[i], values[i]);
            }
            const auto texts = pzSettingsSerialize::padded(
                {L"kDefaultVersionString[]", L"kDefaultDecimalPointCharacter[]", L"kDefaultThousandsSeparator[]",
                 L"kDefaultThousandsGrouping[]", L"kDefaultDirectorySeparator[]"});
            const wchar_t* textValues[] = {kDefaultVersionString, kDefaultDecimalPointCharacter,
                                           kDefaultThousandsSeparator, kDefaultThousandsGrouping,
                                           kDefaultDirectorySeparator};
            for (std::size_t i = 0; i < texts.size(); ++i) {
                out.addConstant(stream, pzString(L"wchar_t"), texts[i], textValues[i]);
            }
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded(
                {L"mIsMacOS", L"mIsMacOSX", L"mIsWindowsOS", L"mOSVersionID", L"mOSVersionString", L"mOSLanguageID",
                 L"mOSDecimalPointCharacter", L"mOSThousandsSeparator", L"mOSThousandsGrouping",
                 L"mOSDirectorySeparator"});
            const pzString flag(L"bool");
            const pzString text(L"std::wstring");
            out.addVariable(stream, flag, names[0], mIsMacOS);
            out.addVariable(stream, flag, names[1], mIsMacOSX);
            out.addVariable(stream, flag, names[2], mIsWindowsOS);
            out.addVariable(stream, pzString(L"long"), names[3], mOSVersionID);
            out.addVariable(stream, text, names[4], pzString(mOSVersionString));
            out.addVariable(stream, pzString(L"long"), names[5], mOSLanguageID);
            out.addVariable(stream, text, names[6], pzString(mOSDecimalPointCharacter));
            out.addVariable(stream, text, names[7], pzString(mOSThousandsSeparator));
            out.addVariable(stream, text, names[8], pzString(mOSThousandsGrouping));
            out.addVariable(stream, text, names[9], pzString(mOSDirectorySeparator));
        });
}

} // namespace Trelvin
