#include "errors/pzExceptionRuntime.h"

#include "settings/pzSettingsError.h"
#include "settings/pzSettingsFrontEnd.h"

#include <string>

namespace Trelvin {

pzExceptionRuntime::pzExceptionRuntime(std::int32_t errorCode, std::uint32_t lineNumber,
                                       const char* functionName, const char* fileName)
    : pzException(errorCode, lineNumber, functionName, fileName), mHasOSErrorCode(false), mOSErrorCode(0) {}

pzExceptionRuntime::pzExceptionRuntime(std::int32_t errorCode, std::uint32_t lineNumber,
                                       const char* functionName, const char* fileName,
                                       const pzString& addlInfo)
    : pzException(errorCode, lineNumber, functionName, fileName),
      mHasOSErrorCode(false),
      mOSErrorCode(0),
      mAddlInfo(addlInfo) {}

pzExceptionRuntime::pzExceptionRuntime(std::int32_t errorCode, std::int32_t osErrorCode,
                                       std::uint32_t lineNumber, const char* functionName,
                                       const char* fileName)
    : pzException(errorCode, lineNumber, functionName, fileName),
      mHasOSErrorCode(true),
      mOSErrorCode(osErrorCode) {}

pzExceptionRuntime::pzExceptionRuntime(std::int32_t errorCode, std::int32_t osErrorCode,
                                       std::uint32_t lineNumber, const char* functionName,
                                       const char* fileName, const pzString& addlInfo)
    : pzException(errorCode, lineNumber, functionName, fileName),
      mHasOSErrorCode(true),
      mOSErrorCode(osErrorCode),
      mAddlInfo(addlInfo) {}

pzExceptionRuntime::pzExceptionRuntime(const pzExceptionRuntime& other) = default;

pzExceptionRuntime& pzExceptionRuntime::operator=(const pzExceptionRuntime& other) = default;

pzExceptionRuntime::~pzExceptionRuntime() = default;

pzString pzExceptionRuntime::getDescription(std::int32_t languageID, std::int32_t errorCode) const {
    return describe(languageID, errorCode);
}

pzString pzExceptionRuntime::getErrorMessage(const pzSettingsFrontEnd& frontEnd,
                                             const pzSettingsError& settings) const {
    std::wstring message = startMessage(settings);
    if (settings.getDoShowDescription()) {
        message += getDescription(frontEnd.getLanguageID(), getErrorCode()).getWString();
        if (mHasOSErrorCode) {
            message += L" (" + std::to_wstring(mOSErrorCode) + L")";
        }
        message += L'\n';
    }
    if (settings.getDoShowLocation()) {
        message += pzString(where()).getWString() + L'\n';
    }
    if (settings.getDoShowAddlInfo()) {
        message += mAddlInfo.getWString() + L'\n';
    }
    return message;
}

} // namespace Trelvin
