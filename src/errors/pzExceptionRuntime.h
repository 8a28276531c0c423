#pragma once

#include "errors/pzException.h"

#include <cstdint>

namespace Trelvin {

class pzSettingsError;
class pzSettingsFrontEnd;

// The exception of a failed operation at run time: the code, optionally the code that the
// operating system or a platform library answered, and additional information such as
// the offending index or input text. Throw it by value:
//   throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "insert", __FILE__, detail);
class pzExceptionRuntime : public pzException {
public:
    pzExceptionRuntime(std::int32_t errorCode, std::uint32_t lineNumber, const char* functionName,
                       const char* fileName);
    pzExceptionRuntime(std::int32_t errorCode, std::uint32_t lineNumber, const char* functionName,
                       const char* fileName, const pzString& addlInfo);
    pzExceptionRuntime(std::int32_t errorCode, std::int32_t osErrorCode, std::uint32_t lineNumber,
                       const char* functionName, const char* fileName);
    pzExceptionRuntime(std::int32_t errorCode, std::int32_t osErrorCode, std::uint32_t lineNumber,
                       const char* functionName, const char* fileName, const pzString& addlInfo);
    pzExceptionRuntime(const pzExceptionRuntime& other);
    pzExceptionRuntime& operator=(const pzExceptionRuntime& other);
    ~pzExceptionRuntime() override;

    bool getHasOSErrorCode() const { return mHasOSErrorCode; }
    std::int32_t getOSErrorCode() const { return mOSErrorCode; }
    pzString getAddlInfo() const { return mAddlInfo; }

    // The description of a code in a language (German for id 2, English otherwise).
    pzString getDescription(std::int32_t languageID, std::int32_t errorCode) const;
    // The message worded by the front end's language and the error settings' switches.
    pzString getErrorMessage(const pzSettingsFrontEnd& frontEnd, const pzSettingsError& settings) const;

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    bool mHasOSErrorCode;
    std::int32_t mOSErrorCode;
    pzString mAddlInfo;
};

} // namespace Trelvin
