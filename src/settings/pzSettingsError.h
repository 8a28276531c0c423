/*
 * Stores the choices that shape an error message and does no formatting itself. A new object
 * starts from the kDefault constants, setters replace single choices, and the code that words a
 * message reads them through the getters. The choices are independent of each other: switching one
 * part off does not reset the texts or the length that belong to it.
 */
#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// How the element model's exceptions word their messages: which parts are shown, the
// prefix of every message, and the markers and length of a script excerpt.
class pzSettingsError {
public:
    static constexpr std::int32_t kOneLine = -1;   // the excerpt is the line of the fault
    // The constants only give the starting state. Changing one affects objects constructed
    // afterwards, not values that have already been set.
    static constexpr bool kDefaultDoPlayAlertSound = true;
    static constexpr bool kDefaultDoShowErrorCode = false;
    static constexpr bool kDefaultDoShowDescription = true;
    static constexpr bool kDefaultDoShowInputErrorLocation = true;
    static constexpr bool kDefaultDoShowErrScriptPart = true;
    static constexpr wchar_t kDefaultMessagePrefix[] = L"";
    // Static constexpr arrays are implicitly inline from C++17 on, so they can be passed by
    // address, as serialize() does, without a separate definition in the source file.
    static constexpr wchar_t kDefaultErrPartPrefix[] = L"--->";
    static constexpr wchar_t kDefaultErrPartPostfix[] = L"<---";
    static constexpr bool kDefaultDoShowLocation = true;
    static constexpr bool kDefaultDoShowAddlInfo = true;

    pzSettingsError();
    pzSettingsError(const pzSettingsError& other);
    pzSettingsError& operator=(const pzSettingsError& other);
    ~pzSettingsError();

    bool getDoPlayAlertSound() const { return mDoPlayAlertSound; }
    bool getDoShowErrorCode() const { return mDoShowErrorCode; }
    bool getDoShowDescription() const { return mDoShowDescription; }
    bool getDoShowInputErrorLocation() const { return mDoShowInputErrorLocation; }
    bool getDoShowErrScriptPart() const { return mDoShowErrScriptPart; }
    // Compare the result with kOneLine before using it as a length, since that setting is stored
    // as -1.
    std::int32_t getMaxCharsOfErrScriptPart() const { return mMaxCharsOfErrScriptPart; }
    // The texts are returned by value, so the caller holds its own pzString object and not a
    // reference to the member.
    pzString getMessagePrefix() const { return mMessagePrefix; }
    pzString getErrPartPrefix() const { return mErrPartPrefix; }
    pzString getErrPartPostfix() const { return mErrPartPostfix; }
    bool getDoShowLocation() const { return mDoShowLocation; }
    bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }

    void setDoPlayAlertSound(bool value) { mDoPlayAlertSound = value; }
    void setDoShowErrorCode(bool value) { mDoShowErrorCode = value; }
    void setDoShowDescription(bool value) { mDoShowDescription = value; }
    void setDoShowInputErrorLocation(bool value) { mDoShowInputErrorLocation = value; }
    // Turning the excerpt off leaves its markers and length stored, so turning it on again
    // restores the earlier look.
    void setDoShowErrScriptPart(bool value) { mDoShowErrScriptPart = value; }
    // Stores the number without a range check; kOneLine is passed through here like any other
    // value.
    void setMaxCharsOfErrScriptPart(std::int32_t value) { mMaxCharsOfErrScriptPart = value; }
    void setMessagePrefix(const pzString& value) { mMessagePrefix = value; }
    void setErrPartPrefix(const pzString& value) { mErrPartPrefix = value; }
    void setErrPartPostfix(const pzString& value) { mErrPartPostfix = value; }
    void setDoShowLocation(bool value) { mDoShowLocation = value; }
    void setDoShowAddlInfo(bool value) { mDoShowAddlInfo = value; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    // Members are initialised in this order whatever the constructor's list says, so keep the two
    // in step when adding one.
    bool mDoPlayAlertSound;
    bool mDoShowErrorCode;
    bool mDoShowDescription;
    bool mDoShowInputErrorLocation;
    bool mDoShowErrScriptPart;
    std::int32_t mMaxCharsOfErrScriptPart;
    pzString mMessagePrefix;
    pzString mErrPartPrefix;
    pzString mErrPartPostfix;
    bool mDoShowLocation;
    bool mDoShowAddlInfo;
};

} // namespace Trelvin
