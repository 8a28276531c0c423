#pragma once

#include <cstdint>
#include <string>

// The request's choices about error messages: display switches (stored and copied; the
// flag text given to pzError::getErrorMessage decides what a message shows), the message
// prefix that the error takes over, and the markers and maximum length of the script
// excerpt that the script reader cuts for a parsing error.
class pzErrorSettings {
public:
    static constexpr std::int16_t kOneLine = -1;   // the excerpt is limited to the line of the error

    pzErrorSettings();
    explicit pzErrorSettings(const pzErrorSettings* other);
    virtual ~pzErrorSettings();
    pzErrorSettings(const pzErrorSettings&) = delete;            // copies go through set()
    pzErrorSettings& operator=(const pzErrorSettings&) = delete;

    virtual void setDefaults();
    virtual void set(const pzErrorSettings* other);   // none: the defaults

    virtual bool getDoPlayAlertSound() const { return mDoPlayAlertSound; }
    virtual bool getDoShowErrorCode() const { return mDoShowErrorCode; }
    virtual bool getDoShowDescription() const { return mDoShowDescription; }
    virtual bool getDoShowLocation() const { return mDoShowLocation; }
    virtual bool getDoShowAddlInfo() const { return mDoShowAddlInfo; }
    virtual bool getDoShowParsingErrorLocation() const { return mDoShowParsingErrorLocation; }
    virtual bool getDoShowErrScriptPart() const { return mDoShowErrScriptPart; }
    virtual bool getDoShowSystemErrorCode() const { return mDoShowSystemErrorCode; }
    virtual std::int16_t getMaxCharsOfErrScriptPart() const { return mMaxCharsOfErrScriptPart; }
    virtual std::wstring getMessagePrefix() const { return mMessagePrefix; }
    virtual std::wstring getErrPartPrefix() const { return mErrPartPrefix; }
    virtual std::wstring getErrPartPostfix() const { return mErrPartPostfix; }

    virtual void setDoPlayAlertSound(bool value) { mDoPlayAlertSound = value; }
    virtual void setDoShowErrorCode(bool value) { mDoShowErrorCode = value; }
    virtual void setDoShowDescription(bool value) { mDoShowDescription = value; }
    virtual void setDoShowLocation(bool value) { mDoShowLocation = value; }
    virtual void setDoShowAddlInfo(bool value) { mDoShowAddlInfo = value; }
    virtual void setDoShowParsingErrorLocation(bool value) { mDoShowParsingErrorLocation = value; }
    virtual void setDoShowErrScriptPart(bool value) { mDoShowErrScriptPart = value; }
    virtual void setDoShowSystemErrorCode(bool value) { mDoShowSystemErrorCode = value; }
    virtual void setMaxCharsOfErrScriptPart(std::int16_t value) { mMaxCharsOfErrScriptPart = value; }
    virtual void setMessagePrefix(const std::wstring& value) { mMessagePrefix = value; }
    virtual void setErrPartPrefix(const std::wstring& value) { mErrPartPrefix = value; }
    virtual void setErrPartPostfix(const std::wstring& value) { mErrPartPostfix = value; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::wstring mClassName;
    bool mDoPlayAlertSound;
    bool mDoShowErrorCode;
    bool mDoShowDescription;
    bool mDoShowLocation;
    bool mDoShowAddlInfo;
    bool mDoShowParsingErrorLocation;
    bool mDoShowErrScriptPart;
    bool mDoShowSystemErrorCode;
    std::wstring mMessagePrefix;
    std::wstring mErrPartPrefix;
    std::wstring mErrPartPostfix;
    std::int16_t mMaxCharsOfErrScriptPart;
};
