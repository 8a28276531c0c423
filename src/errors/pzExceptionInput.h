#pragma once

#include "errors/pzException.h"

#include <cstdint>

namespace Trelvin {

class pzSettingsError;
class pzSettingsFrontEnd;

// The exception of faulty script input: where in the script the fault lies (line,
// function, argument and element within the argument, the latter two counted from 1)
// and the excerpt of the script around it.
class pzExceptionInput : public pzException {
public:
    static constexpr std::int32_t kUndefined = -1;

    pzExceptionInput(std::int32_t errorCode, std::uint32_t sourceLine,
                              const char* functionName, const char* fileName);
    pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, const pzString& errScriptPart,
                     std::uint32_t sourceLine, const char* functionName, const char* fileName);
    pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                     const pzString& fnName, const pzString& errScriptPart,
                     std::uint32_t sourceLine, const char* functionName, const char* fileName);
    // The argument index counts from 0; the message shows it counted from 1.
    pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                     std::int32_t argIndex, const pzString& fnName, const pzString& errScriptPart,
                     std::uint32_t sourceLine, const char* functionName, const char* fileName);
    // The argument and element indices count from 0; the message shows them counted from 1.
    pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                     std::int32_t argIndex, std::int32_t elemIndex, const pzString& fnName,
                     const pzString& errScriptPart, std::uint32_t sourceLine,
                     const char* functionName, const char* fileName);
    pzExceptionInput(const pzExceptionInput& other);
    pzExceptionInput& operator=(const pzExceptionInput& other);
    ~pzExceptionInput() override;

    // The script line; the base's getLineNumber gives the source line that threw.
    std::int32_t getLineNumber() const { return mLineNumber; }
    std::int32_t getFnIndex() const { return mFnIndex; }
    std::int32_t getArgIndex() const { return mArgIndex; }
    std::int32_t getElemIndex() const { return mElemIndex; }
    pzString getFnName() const { return mFnName; }
    pzString getErrScriptPart() const { return mErrScriptPart; }

    // The place words and the description of a code (German for id 2, English otherwise).
    pzString getLine(std::int32_t languageID) const;
    pzString getFunction(std::int32_t languageID) const;
    pzString getArgument(std::int32_t languageID) const;
    pzString getElement(std::int32_t languageID) const;
    pzString getDescription(std::int32_t languageID, std::int32_t errorCode) const;
    // The message worded by the front end's language and the error settings' switches.
    pzString getErrorMessage(const pzSettingsFrontEnd& frontEnd, const pzSettingsError& settings) const;

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    std::int32_t mLineNumber;  // hides the base's source line on purpose: this is the script line
    std::int32_t mFnIndex;
    std::int32_t mArgIndex;
    std::int32_t mElemIndex;
    pzString mFnName;
    pzString mErrScriptPart;
};

} // namespace Trelvin
