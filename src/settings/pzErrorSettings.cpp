/*
 * Fills, copies and logs the choices about error messages. Both constructors run setDefaults()
 * first, because the switches and the length limit have no initialisers in the class and would
 * otherwise hold indeterminate values. set() then overwrites the choices from another object.
 * setDefaults(), set() and dump() each list the members by hand, so a new member has to be added
 * to all three.
 */
#include "settings/pzErrorSettings.h"

#include "base/pzLogFile.h"

pzErrorSettings::pzErrorSettings() : mClassName(L"pzErrorSettings") {
    setDefaults();
}

// Delegation completes the object with defaults before set() runs, so a null other still yields a
// usable object.
pzErrorSettings::pzErrorSettings(const pzErrorSettings* other) : pzErrorSettings() {
    set(other);
}

pzErrorSettings::~pzErrorSettings() = default;

void pzErrorSettings::setDefaults() {
    mDoPlayAlertSound = true;
    mDoShowErrorCode = false;
    mDoShowDescription = true;
    mDoShowLocation = false;
    mDoShowAddlInfo = false;
    mDoShowParsingErrorLocation = true;
    mDoShowErrScriptPart = false;
    mDoShowSystemErrorCode = false;
    mMessagePrefix.clear();
    mErrPartPrefix = L"--->";
    mErrPartPostfix = L"<---";
    // kOneLine is -1, a marker and not a length, so a reader of this limit has to test for it
    // before counting characters.
    mMaxCharsOfErrScriptPart = kOneLine;
}

void pzErrorSettings::set(const pzErrorSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mDoPlayAlertSound = other->mDoPlayAlertSound;
    mDoShowErrorCode = other->mDoShowErrorCode;
    mDoShowDescription = other->mDoShowDescription;
    mDoShowLocation = other->mDoShowLocation;
    mDoShowAddlInfo = other->mDoShowAddlInfo;
    mDoShowParsingErrorLocation = other->mDoShowParsingErrorLocation;
    mDoShowErrScriptPart = other->mDoShowErrScriptPart;
    mDoShowSystemErrorCode = other->mDoShowSystemErrorCode;
    mMessagePrefix = other->mMessagePrefix;
    mErrPartPrefix = other->mErrPartPrefix;
    mErrPartPostfix = other->mErrPartPostfix;
    mMaxCharsOfErrScriptPart = other->mMaxCharsOfErrScriptPart;
}

// Level 0 or switched-off debugging writes nothing; every other level, negative ones included,
// writes the same list.
void pzErrorSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    // The scope object is named so that it lives until dump() returns; an unnamed temporary would
    // be destroyed before the first write.
    const pzLogDumpScope scope(path, "pzErrorSettings");
    pzLogFile::write("bool    doPlayAlertSound:           ", mDoPlayAlertSound);
    pzLogFile::write("bool    doShowErrorCode:            ", mDoShowErrorCode);
    pzLogFile::write("bool    doShowDescription:          ", mDoShowDescription);
    pzLogFile::write("bool    doShowLocation:             ", mDoShowLocation);
    pzLogFile::write("bool    doShowAddlInfo:             ", mDoShowAddlInfo);
    pzLogFile::write("bool    doShowParsingErrorLocation: ", mDoShowParsingErrorLocation);
    pzLogFile::write("bool    doShowErrScriptPart:        ", mDoShowErrScriptPart);
    pzLogFile::write("bool    doShowSystemErrorCode:      ", mDoShowSystemErrorCode);
    pzLogFile::write("wstring messagePrefix:              ", mMessagePrefix);
    pzLogFile::write("wstring errPartPrefix:              ", mErrPartPrefix);
    pzLogFile::write("wstring errPartPostfix:             ", mErrPartPostfix);
    pzLogFile::write("short   maxCharsOfErrScriptPart:    ", mMaxCharsOfErrScriptPart);
}
