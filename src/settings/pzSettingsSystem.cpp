/*
 * Builds the record of the operating system, converts system strings to wide strings and writes
 * the record out as debug text. Construction first gives the scalar and text members neutral
 * defaults and then calls sense() to fill in what the system reports. Copies take over the values
 * already sensed and do not ask the system again. serialize() lists the constants in two groups,
 * numbers and texts, and then the members.
 */
#include "settings/pzSettingsSystem.h"

#include "settings/pzSettingsSerialize.h"

#include "macos/CFString.h"

namespace Trelvin {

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
    // Must come after the initialisers: a member that sense() leaves alone keeps its default, such
    // as kUnknown for the version, instead of an indeterminate value.
    sense();
}

pzSettingsSystem::pzSettingsSystem(const pzSettingsSystem& other) = default;

pzSettingsSystem& pzSettingsSystem::operator=(const pzSettingsSystem& other) = default;

pzSettingsSystem::~pzSettingsSystem() = default;

std::wstring pzSettingsSystem::toString(const unsigned char* pascalText) {
    // The first byte of the input holds the length, so the text has at most 255 bytes and needs no
    // terminating zero. The Create call makes this function the owner of the string.
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
    // No string was created, so there is nothing to release; the caller sees the same result as
    // for an empty text.
    if (string == nullptr) {
        return std::wstring();
    }
    const CFIndex length = CFStringGetLength(string);
    // Sized in UTF-16 units, which is what CFStringGetLength() counts, so the copy below fits
    // exactly.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // The cast only changes the type name: UniChar and char16_t are both 16 bits wide.
    CFStringGetCharacters(string, CFRangeMake(0, length), reinterpret_cast<UniChar*>(units.data()));
    // Balances the Create call. The characters have been copied into units by now, so the string
    // is no longer needed.
    CFRelease(string);
    // Surrogate pairs are not joined: U+1F600 arrives as the two units D83D and DE00 and stays two
    // wide characters.
    return std::wstring(units.begin(), units.end());   // one wide character per UTF-16 unit
}

pzString pzSettingsSystem::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                     std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsSystem.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            // 26 names, padded to the 18 characters of kWindowsServer2003 and kDefaultLanguageID,
            // so kUnknown gets 10 blanks.
            const auto names = pzSettingsSerialize::padded(
                {L"kUnknown", L"kWindows31", L"kWindows95", L"kWindows95OSR2", L"kWindows98", L"kWindows98SE",
                 L"kWindowsME", L"kWindowsNT351", L"kWindowsNT4", L"kWindows2000", L"kWindowsXP",
                 L"kWindowsServer2003", L"kMacOS70", L"kMacOS80", L"kMacOS85", L"kMacOS90", L"kMacOS91", L"kMacOS92",
                 L"kMacOS100", L"kMacOS101", L"kMacOS102", L"kMacOS103", L"kMacOS104", L"kMacOS105", L"kMacOS106",
                 L"kDefaultLanguageID"});
            // Must match the names above in order and number; a new version constant has to be
            // added to both lists.
            const std::int32_t values[] = {kUnknown,  kWindows31,   kWindows95,   kWindows95OSR2, kWindows98,
                                           kWindows98SE, kWindowsME, kWindowsNT351, kWindowsNT4,  kWindows2000,
                                           kWindowsXP, kWindowsServer2003, kMacOS70, kMacOS80,    kMacOS85,
                                           kMacOS90,  kMacOS91,     kMacOS92,     kMacOS100,      kMacOS101,
                                           kMacOS102, kMacOS103,    kMacOS104,    kMacOS105,      kMacOS106,
                                           kDefaultLanguageID};
            for (std::size_t i = 0; i < names.size(); ++i) {
                out.addConstant(stream, pzString(L"long"), names[i], values[i]);
            }
            // The texts have their own list because their values have another type. They are
            // padded separately, here to 31 characters, so their column does not line up with that
            // of the numbers.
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
            // The order is that of the output, not of the declarations: the two Mac flags come
            // before the Windows flag. The calls below pick the names by index and must follow it.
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
            // The text members are std::wstring and are wrapped in a pzString for the call; the
            // label still names the member's own type.
            out.addVariable(stream, text, names[4], pzString(mOSVersionString));
            out.addVariable(stream, pzString(L"long"), names[5], mOSLanguageID);
            out.addVariable(stream, text, names[6], pzString(mOSDecimalPointCharacter));
            out.addVariable(stream, text, names[7], pzString(mOSThousandsSeparator));
            out.addVariable(stream, text, names[8], pzString(mOSThousandsGrouping));
            out.addVariable(stream, text, names[9], pzString(mOSDirectorySeparator));
        });
}

} // namespace Trelvin
