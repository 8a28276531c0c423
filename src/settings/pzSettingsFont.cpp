/*
 * Gives the fonts of the three platforms their defaults and writes them out as text. The
 * serialised output treats the platforms as three groups of name, size and style, always in the
 * order Windows, Mac OS X, classic Mac OS. Both callbacks rely on that order, in their name lists
 * as well as in their value arrays, to pair each label with its value in a short loop.
 */
#include "settings/pzSettingsFont.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

// The names are built from raw wide-character pointers, so the default constants must be non-null
// and terminated. The missing-font policy is taken directly from pzFontSettings, as this class
// declares no constant of its own for it.
pzSettingsFont::pzSettingsFont()
    : mNameWinOS(kDefaultFontNameWinOS),
      mSizeWinOS(kDefaultSizeWinOS),
      mStyleWinOS(kDefaultStyleWinOS),
      mNameMacOSX(kDefaultFontNameMacOSX),
      mSizeMacOSX(kDefaultSizeMacOSX),
      mStyleMacOSX(kDefaultStyleMacOSX),
      mNameMacOSClassic(kDefaultFontNameMacOSClassic),
      mSizeMacOSClassic(kDefaultSizeMacOSClassic),
      mStyleMacOSClassic(kDefaultStyleMacOSClassic),
      mMissingFontHandling(pzFontSettings::kDefaultMissingFontFlag) {}

// Memberwise copying gives the new object its own name strings, so later changes to one object's
// fonts do not reach the other.
pzSettingsFont::pzSettingsFont(const pzSettingsFont& other) = default;

pzSettingsFont& pzSettingsFont::operator=(const pzSettingsFont& other) = default;

pzSettingsFont::~pzSettingsFont() = default;

pzString pzSettingsFont::serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                                   const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsFont.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            // Nine names in groups of three. The loop computes positions from this layout, so a
            // fourth property per platform would require changing the factor 3 as well.
            const auto names = pzSettingsSerialize::padded(
                {L"kDefaultFontNameWinOS[]", L"kDefaultSizeWinOS", L"kDefaultStyleWinOS", L"kDefaultFontNameMacOSX[]",
                 L"kDefaultSizeMacOSX", L"kDefaultStyleMacOSX", L"kDefaultFontNameMacOSClassic[]",
                 L"kDefaultSizeMacOSClassic", L"kDefaultStyleMacOSClassic"});
            // These three arrays must list the platforms in the same order as the names above;
            // otherwise a value would be printed under another platform's label.
            const wchar_t* fontNames[] = {kDefaultFontNameWinOS, kDefaultFontNameMacOSX, kDefaultFontNameMacOSClassic};
            const double sizes[] = {kDefaultSizeWinOS, kDefaultSizeMacOSX, kDefaultSizeMacOSClassic};
            const std::int32_t styles[] = {kDefaultStyleWinOS, kDefaultStyleMacOSX, kDefaultStyleMacOSClassic};
            for (std::size_t i = 0; i < 3; ++i) {
                // For i = 1 the three calls use names[3], names[4] and names[5], which are the Mac
                // OS X entries.
                out.addConstant(stream, pzString(L"wchar_t"), names[3 * i], fontNames[i]);
                out.addConstant(stream, pzString(L"tReal"), names[3 * i + 1], sizes[i]);
                out.addConstant(stream, pzString(L"tSInt"), names[3 * i + 2], styles[i]);
            }
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded(
                {L"mNameWinOS", L"mSizeWinOS", L"mStyleWinOS", L"mNameMacOSX", L"mSizeMacOSX", L"mStyleMacOSX",
                 L"mNameMacOSClassic", L"mSizeMacOSClassic", L"mStyleMacOSClassic", L"mMissingFontHandling"});
            // Pointers to the members avoid copying the three strings just to loop over them.
            const std::wstring* fontNames[] = {&mNameWinOS, &mNameMacOSX, &mNameMacOSClassic};
            const double sizes[] = {mSizeWinOS, mSizeMacOSX, mSizeMacOSClassic};
            const std::int32_t styles[] = {mStyleWinOS, mStyleMacOSX, mStyleMacOSClassic};
            for (std::size_t i = 0; i < 3; ++i) {
                // The member is a std::wstring, so it is converted to pzString for the output
                // while the label still states the member's type.
                out.addVariable(stream, pzString(L"std::wstring"), names[3 * i], pzString(*fontNames[i]));
                out.addVariable(stream, pzString(L"tReal"), names[3 * i + 1], sizes[i]);
                out.addVariable(stream, pzString(L"tSInt"), names[3 * i + 2], styles[i]);
            }
            // The loop ends at index 3 * 2 + 2 = 8, so the policy, which belongs to no platform,
            // follows at 9.
            out.addVariable(stream, pzString(L"tSInt"), names[9], mMissingFontHandling);
        });
}

} // namespace Trelvin
