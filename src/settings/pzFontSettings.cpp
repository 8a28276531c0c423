/*
 * Keeps one font record for each of three platforms, plus two flags, and fills, copies and logs
 * them. The setters without a platform in their name pass their value on to the three platform
 * setters, so a later call for one platform can still make it differ from the others.
 */
#include "settings/pzFontSettings.h"

#include "base/pzLogFile.h"

pzFontSettings::pzFontSettings() : mClassName(L"pzFontSettings") {
    setDefaults();
}

pzFontSettings::pzFontSettings(const pzFontSettings* other) : pzFontSettings() {
    set(other);
}

pzFontSettings::~pzFontSettings() = default;

void pzFontSettings::setDefaults() {
    // Each braced list replaces a whole record, and its order has to follow the fields of
    // PlatformFont: name, size, style.
    mWinOS = {kDefaultFontNameWinOS, kDefaultSizeWinOS, kDefaultStyleWinOS};
    mMacOSX = {kDefaultFontNameMacOSX, kDefaultSizeMacOSX, kDefaultStyleMacOSX};
    mMacOSClassic = {kDefaultFontNameMacOSClassic, kDefaultSizeMacOSClassic, kDefaultStyleMacOSClassic};
    mMissingFontFlag = kDefaultMissingFontFlag;
    mEmbedPDFFontFlag = kDefaultEmbedPDFFontFlag;
}

void pzFontSettings::set(const pzFontSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mWinOS = other->mWinOS;
    mMacOSX = other->mMacOSX;
    mMacOSClassic = other->mMacOSClassic;
    mMissingFontFlag = other->mMissingFontFlag;
    mEmbedPDFFontFlag = other->mEmbedPDFFontFlag;
}

void pzFontSettings::setName(const std::wstring& name) {
    setNameWinOS(name);
    setNameMacOSX(name);
    setNameMacOSClassic(name);
}

// Going through the virtual setters lets an override for one platform see the value too. After
// setSize(12) and then setSizeMacOSX(9), the sizes are 12 for Windows, 9 for Mac OS X and 12 for
// the classic Mac OS.
void pzFontSettings::setSize(float size) {
    setSizeWinOS(size);
    setSizeMacOSX(size);
    setSizeMacOSClassic(size);
}

void pzFontSettings::setStyle(std::int16_t style) {
    setStyleWinOS(style);
    setStyleMacOSX(style);
    setStyleMacOSClassic(style);
}

// The nine platform values are logged separately, so the output does not depend on which platform
// the plug-in runs as.
void pzFontSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzFontSettings");
    pzLogFile::write("wstring nameWinOS:         ", mWinOS.name);
    pzLogFile::write("float   sizeWinOS:         ", mWinOS.size);
    pzLogFile::write("short   styleWinOS:        ", mWinOS.style);
    pzLogFile::write("wstring nameMacOSX:        ", mMacOSX.name);
    pzLogFile::write("float   sizeMacOSX:        ", mMacOSX.size);
    pzLogFile::write("short   styleMacOSX:       ", mMacOSX.style);
    pzLogFile::write("wstring nameMacOSClassic:  ", mMacOSClassic.name);
    pzLogFile::write("float   sizeMacOSClassic:  ", mMacOSClassic.size);
    pzLogFile::write("short   styleMacOSClassic: ", mMacOSClassic.style);
    pzLogFile::write("short mMissingFontFlag:  ", mMissingFontFlag);
    pzLogFile::write("short mEmbedPDFFontFlag: ", mEmbedPDFFontFlag);
}
