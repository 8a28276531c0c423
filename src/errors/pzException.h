#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <exception>

namespace Trelvin {

class pzSettingsError;

// Base of the exceptions thrown by the value classes and the element model: an error code
// of pzErrorConstants, the source position that threw, and two ready-made narrow texts.
// The texts live in fixed buffers so that copying an exception never allocates.
class pzException : public std::exception {
public:
    static constexpr std::uint32_t kMaxFunctionNameLength = 40;  // buffer sizes, with the zero
    static constexpr std::uint32_t kMaxFileNameLength = 40;
    static constexpr std::uint32_t kMaxWhatLength = 200;
    static constexpr std::uint32_t kMaxWhereLength = 120;

    // The file name keeps only the part after its last "/"; the names are cut to fit their
    // buffers; what() is the English description of the code.
    pzException(std::int32_t errorCode, std::uint32_t lineNumber, const char* functionName,
                 const char* fileName);
    pzException(const pzException& other);
    pzException& operator=(const pzException& other);
    ~pzException() override;

    std::int32_t getErrorCode() const { return mErrorCode; }
    std::uint32_t getLineNumber() const { return mLineNumber; }
    const char* getFileName() const { return mFileName; }
    const char* getFunctionName() const { return mFunctionName; }

    const char* what() const noexcept override { return mWhat; }
    // "File: <file>, Function: <function>, Line: <line>"
    const char* where() const noexcept { return mWhere; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

protected:
    // German texts for the language id 2, English for every other id.
    static bool usesGermanTexts(std::int32_t languageID);
    static pzString describe(std::int32_t languageID, std::int32_t errorCode);
    // The start of every message: the settings' prefix, then the code when it is shown.
    std::wstring startMessage(const pzSettingsError& settings) const;

private:
    void copyFrom(const pzException& other);

    std::int32_t mErrorCode;
    std::uint32_t mLineNumber;
    char mFunctionName[kMaxFunctionNameLength];
    char mFileName[kMaxFileNameLength];
    char mWhat[kMaxWhatLength];
    char mWhere[kMaxWhereLength];
};

} // namespace Trelvin
