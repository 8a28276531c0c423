/*
 * Builds an exception that carries its code, place and English description in fixed character
 * arrays, all filled by the constructor. Copying is then a plain copy of memory that allocates
 * nothing. The texts for the user are made later and separately: startMessage() writes the prefix
 * and code, describe() picks the language, and serialize() writes the limits and fields out.
 */
#include "errors/pzException.h"

#include "settings/pzSettingsSerialize.h"

#include "errors/pzExceptionTexts.h"
#include "settings/pzSettingsError.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Trelvin {

namespace {

constexpr std::int32_t kLanguageIDGerman = 2;

// Copies at most size - 1 characters and terminates; the rest of the buffer stays zero.
void copyCut(char* buffer, std::size_t size, const char* text, std::size_t length) {
    // Relies on a buffer zeroed beforehand, as no terminator is written. The size must be at least
    // 1, or size - 1 would wrap around.
    std::memcpy(buffer, text, std::min(length, size - 1));
}

// The file name without its folders. A path whose only "/" is its first character is
// kept whole, as the throwing sites have always reported it.
const char* fileNameOf(const char* path) {
    // "src/errors/a.cpp" gives "a.cpp", while "/a.cpp" stays as it is. The result points into the
    // path passed in, so it is valid only as long as that is.
    const char* slash = std::strrchr(path, '/');
    return (slash == nullptr || slash == path) ? path : slash + 1;
}

// Appends text to the buffer at *used, never beyond size - 1 characters.
void append(char* buffer, std::size_t size, std::size_t& used, const char* text, std::size_t length) {
    // Can't wrap around, because used starts at 0 and grows by no more than the room left. Once
    // the buffer is full, further calls append nothing.
    const std::size_t room = size - 1 - used;
    const std::size_t count = std::min(length, room);
    std::memcpy(buffer + used, text, count);
    used += count;
}

void append(char* buffer, std::size_t size, std::size_t& used, const char* text) {
    append(buffer, size, used, text, std::strlen(text));
}

} // namespace

// Null names count as empty. The arrays are zeroed in the initializer list, and the steps below
// depend on it: they write characters only, leaving the last byte as terminator.
pzException::pzException(std::int32_t errorCode, std::uint32_t lineNumber, const char* functionName,
                         const char* fileName)
    : mErrorCode(errorCode), mLineNumber(lineNumber), mFunctionName{}, mFileName{}, mWhat{}, mWhere{} {
    const char* file = fileNameOf(fileName != nullptr ? fileName : "");
    copyCut(mFileName, kMaxFileNameLength, file, std::strlen(file));
    const char* function = functionName != nullptr ? functionName : "";
    copyCut(mFunctionName, kMaxFunctionNameLength, function, std::strlen(function));

    // what() is English whatever the front end's language; wide characters keep their low byte.
    const std::wstring description = pzErrorTextsENG::getDescription(errorCode);
    const std::size_t whatLength = std::min<std::size_t>(description.size(), kMaxWhatLength - 1);
    for (std::size_t i = 0; i < whatLength; ++i) {
        mWhat[i] = static_cast<char>(static_cast<unsigned char>(description[i] & 0xFF));
    }

    // A 32-bit number has at most 10 digits, so the conversion always fits. std::to_chars writes
    // no terminator, which is why the length is passed on below.
    char number[16];
    const auto converted = std::to_chars(number, number + sizeof number, mLineNumber);
    // Gives, for example, "File: a.cpp, Function: run, Line: 42". The names go in as already cut,
    // and if the whole is still too long, its end is lost first, the line number included.
    std::size_t used = 0;
    append(mWhere, kMaxWhereLength, used, "File: ");
    append(mWhere, kMaxWhereLength, used, mFileName);
    append(mWhere, kMaxWhereLength, used, ", Function: ");
    append(mWhere, kMaxWhereLength, used, mFunctionName);
    append(mWhere, kMaxWhereLength, used, ", Line: ");
    append(mWhere, kMaxWhereLength, used, number, static_cast<std::size_t>(converted.ptr - number));
}

pzException::pzException(const pzException& other) : std::exception(other) {
    copyFrom(other);
}

pzException& pzException::operator=(const pzException& other) {
    if (this != &other) {
        std::exception::operator=(other);
        copyFrom(other);
    }
    return *this;
}

pzException::~pzException() = default;

// Shared by the copy constructor and the assignment; a new field has to be added here or copies
// will lack it. Whole arrays are copied, terminators included.
void pzException::copyFrom(const pzException& other) {
    mErrorCode = other.mErrorCode;
    mLineNumber = other.mLineNumber;
    std::memcpy(mFunctionName, other.mFunctionName, sizeof mFunctionName);
    std::memcpy(mFileName, other.mFileName, sizeof mFileName);
    std::memcpy(mWhat, other.mWhat, sizeof mWhat);
    std::memcpy(mWhere, other.mWhere, sizeof mWhere);
}

bool pzException::usesGermanTexts(std::int32_t languageID) {
    return languageID == kLanguageIDGerman;
}

// Unlike what(), which is fixed in English at construction, this follows the language asked for;
// ids other than 2 read English.
pzString pzException::describe(std::int32_t languageID, std::int32_t errorCode) {
    return usesGermanTexts(languageID) ? pzErrorTextsGER::getDescription(errorCode)
                                       : pzErrorTextsENG::getDescription(errorCode);
}

std::wstring pzException::startMessage(const pzSettingsError& settings) const {
    std::wstring message = settings.getMessagePrefix().getWString();
    if (settings.getDoShowErrorCode()) {
        message += std::to_wstring(mErrorCode);
        // With prefix "Error " and code 1120 the message begins "Error 1120: " when a description
        // is to follow, or else "Error 1120" and a line feed. With the code switched off only the
        // prefix is returned.
        message += settings.getDoShowDescription() ? L": " : L"\n";
    }
    return message;
}

pzString pzException::serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                                const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzException",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded(
                {L"kMaxFunctionNameLength", L"kMaxFileNameLength", L"kMaxWhatLength", L"kMaxWhereLength"});
            const std::uint32_t values[] = {kMaxFunctionNameLength, kMaxFileNameLength, kMaxWhatLength,
                                            kMaxWhereLength};
            // The loop counts by names but also reads values, so both lists need the same length
            // and order.
            for (std::size_t i = 0; i < names.size(); ++i) {
                out.addConstant(stream, pzString(L"tUInt"), names[i], values[i]);
            }
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            // Names are picked by position below, so a change in this list must be matched in the
            // indexes.
            const auto names = pzSettingsSerialize::padded(
                {L"mErrorCode", L"mLineNumber", L"mFunctionName", L"mFileName", L"mWhat", L"mWhere"});
            const pzString text(L"char ");
            out.addVariable(stream, pzString(L"tSInt"), names[0], mErrorCode);
            out.addVariable(stream, pzString(L"tUInt"), names[1], mLineNumber);
            out.addVariable(stream, text, names[2], pzString(mFunctionName));
            out.addVariable(stream, text, names[3], pzString(mFileName));
            out.addVariable(stream, text, names[4], pzString(mWhat));
            out.addVariable(stream, text, names[5], pzString(mWhere));
        });
}

} // namespace Trelvin
