#include "settings/pzSettingsFont.h"

namespace Trelvin {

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

pzSettingsFont::pzSettingsFont(const pzSettingsFont& other) = default;

pzSettingsFont& pzSettingsFont::operator=(const pzSettingsFont& other) = default;

pzSettingsFont::~pzSettingsFont() = default;

} // namespace Trelvin
