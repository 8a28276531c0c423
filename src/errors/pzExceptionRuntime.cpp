/*
 * Carries a failed operation's error code together with two optional extras, a code from the
 * operating system or a platform library and a free text. The constructors differ only in which
 * extras they take, and mHasOSErrorCode remembers whether the first was given. getErrorMessage
 * extends the base's message start with up to three parts, each under its own switch in the error
 * settings, and takes only the language from the front end.
 */
#include "errors/pzExceptionRuntime.h"

#include "settings/pzSettingsSerialize.h"

#include "settings/pzSettingsError.h"
#include "settings/pzSettingsFrontEnd.h"

#include <string>

namespace Trelvin {

// The 0 in mOSErrorCode is just a filler; readers must check mHasOSErrorCode first, since 0 can
// also be passed in as a real value.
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

// Also takes five arguments, like the overload above; the third one, a line number here and a
// function name there, tells the two apart.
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

// With all three switches off, only the base's message start is returned.
pzString pzExceptionRuntime::getErrorMessage(const pzSettingsFrontEnd& frontEnd,
                                             const pzSettingsError& settings) const {
    std::wstring message = startMessage(settings);
    if (settings.getDoShowDescription()) {
        message += getDescription(frontEnd.getLanguageID(), getErrorCode()).getWString();
        // Tests the flag, not the value, so a given code of 0 is still shown. For kIndexOutOfRange
        // with the platform code 5 the English line reads "Index out of range. (5)".
        if (mHasOSErrorCode) {
            message += L" (" + std::to_wstring(mOSErrorCode) + L")";
        }
        // Ends the line after the optional number, so that description and platform code stay
        // together.
        message += L'\n';
    }
    if (settings.getDoShowLocation()) {
        message += pzString(where()).getWString() + L'\n';
    }
    // Depends on the switch alone: when mAddlInfo is empty, the line break is still added.
    if (settings.getDoShowAddlInfo()) {
        message += mAddlInfo.getWString() + L'\n';
    }
    return message;
}

pzString pzExceptionRuntime::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                       std::int32_t level, const pzString& path) const {
    // This class has no constants of its own, hence noConstants where pzExceptionInput passes a
    // writer for kUndefined.
    return pzSettingsSerialize::write(target, what, depth, level, path, "pzExceptionRuntime",
                                      pzSettingsSerialize::noConstants,
                                      [&](const pzSerialize& out, pzStreamStringOut& stream) {
                                          // The base's part comes first; the cast makes it go out
                                          // as a pzException, whose non-virtual serialize is a
                                          // different function from this one.
                                          pzSettingsSerialize::nested(stream, static_cast<const pzException&>(*this),
                                                                      target, what, depth, level, path,
                                                                      "pzExceptionRuntime");
                                          const auto names = pzSettingsSerialize::padded(
                                              {L"mHasOSErrorCode", L"mOSErrorCode", L"mAddlInfo"});
                                          // The flag is written next to the code, so that a filler
                                          // 0 can be told from a given 0 in the output.
                                          out.addVariable(stream, pzString(L"tBool"), names[0], mHasOSErrorCode);
                                          out.addVariable(stream, pzString(L"tSInt"), names[1], mOSErrorCode);
                                          out.addVariable(stream, pzString(L"pzString"), names[2], mAddlInfo);
                                      });
}

} // namespace Trelvin
