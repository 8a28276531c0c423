/*
 * Records where in a script a fault lies and words that as a message. The shorter constructors
 * pass kUndefined for the places they don't know and delegate, in the end to the longest one, so
 * the shift of argument and element indices to counting from 1 happens only there. getErrorMessage
 * joins the message start and source position kept by pzException with words picked from
 * pzErrorTextsENG or pzErrorTextsGER by language id. serialize writes the base's state ahead of
 * the fields added here.
 */
#include "errors/pzExceptionInput.h"

#include "settings/pzSettingsSerialize.h"

#include "errors/pzExceptionTexts.h"
#include "settings/pzSettingsError.h"
#include "settings/pzSettingsFrontEnd.h"

#include <string>

namespace Trelvin {

namespace {

// The message counts arguments and elements from 1; an undefined index stays undefined.
std::int32_t countedFromOne(std::int32_t index) {
    // Index 0 becomes 1 and 2 becomes 3, while -1 stays -1. Without the test an undefined index
    // would turn into 0, no longer equal kUndefined and be printed as a place.
    return index == pzExceptionInput::kUndefined ? index : index + 1;
}

} // namespace

// For a fault without a script position: as the line is undefined, getErrorMessage leaves out all
// the place pieces.
pzExceptionInput::pzExceptionInput(std::int32_t errorCode, std::uint32_t sourceLine,
                                   const char* functionName, const char* fileName)
    : pzExceptionInput(errorCode, kUndefined, kUndefined, kUndefined, kUndefined, pzString(), pzString(),
                       sourceLine, functionName, fileName) {}

pzExceptionInput::pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber,
                                   const pzString& errScriptPart, std::uint32_t sourceLine,
                                   const char* functionName, const char* fileName)
    : pzExceptionInput(errorCode, lineNumber, kUndefined, kUndefined, kUndefined, pzString(), errScriptPart,
                       sourceLine, functionName, fileName) {}

pzExceptionInput::pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                                   const pzString& fnName, const pzString& errScriptPart,
                                   std::uint32_t sourceLine, const char* functionName, const char* fileName)
    : pzExceptionInput(errorCode, lineNumber, fnIndex, kUndefined, kUndefined, fnName, errScriptPart,
                       sourceLine, functionName, fileName) {}

// argIndex is handed on as given; shifting it here as well would count it up twice.
pzExceptionInput::pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                                   std::int32_t argIndex, const pzString& fnName,
                                   const pzString& errScriptPart, std::uint32_t sourceLine,
                                   const char* functionName, const char* fileName)
    : pzExceptionInput(errorCode, lineNumber, fnIndex, argIndex, kUndefined, fnName, errScriptPart,
                       sourceLine, functionName, fileName) {}

// Two different lines arrive here: sourceLine goes to the base as the place in the C++ code that
// threw, lineNumber is the line in the script. fnIndex is stored unshifted, unlike the two indices
// after it.
pzExceptionInput::pzExceptionInput(std::int32_t errorCode, std::int32_t lineNumber, std::int32_t fnIndex,
                                   std::int32_t argIndex, std::int32_t elemIndex, const pzString& fnName,
                                   const pzString& errScriptPart, std::uint32_t sourceLine,
                                   const char* functionName, const char* fileName)
    : pzException(errorCode, sourceLine, functionName, fileName),
      mLineNumber(lineNumber),
      mFnIndex(fnIndex),
      mArgIndex(countedFromOne(argIndex)),
      mElemIndex(countedFromOne(elemIndex)),
      mFnName(fnName),
      mErrScriptPart(errScriptPart) {}

// Copies the stored indices as they are, already counted from 1, so a copy doesn't shift them
// again.
pzExceptionInput::pzExceptionInput(const pzExceptionInput& other) = default;

pzExceptionInput& pzExceptionInput::operator=(const pzExceptionInput& other) = default;

pzExceptionInput::~pzExceptionInput() = default;

// The exception stores no language; the id comes with each call, so one object can be worded in
// either language.
pzString pzExceptionInput::getLine(std::int32_t languageID) const {
    return usesGermanTexts(languageID) ? pzErrorTextsGER::getLine() : pzErrorTextsENG::getLine();
}

pzString pzExceptionInput::getFunction(std::int32_t languageID) const {
    return usesGermanTexts(languageID) ? pzErrorTextsGER::getFunction() : pzErrorTextsENG::getFunction();
}

pzString pzExceptionInput::getArgument(std::int32_t languageID) const {
    return usesGermanTexts(languageID) ? pzErrorTextsGER::getArgument() : pzErrorTextsENG::getArgument();
}

pzString pzExceptionInput::getElement(std::int32_t languageID) const {
    return usesGermanTexts(languageID) ? pzErrorTextsGER::getElement() : pzErrorTextsENG::getElement();
}

// Describes the code passed in, which need not be the one this exception carries; getErrorMessage
// passes its own.
pzString pzExceptionInput::getDescription(std::int32_t languageID, std::int32_t errorCode) const {
    return describe(languageID, errorCode);
}

// Builds the text from general to specific: message start, place, description, excerpt, source
// position. Constructed with argIndex 1 and elemIndex 2, an English message shows argument 2 and
// then "Element #3: " before the description.
pzString pzExceptionInput::getErrorMessage(const pzSettingsFrontEnd& frontEnd,
                                           const pzSettingsError& settings) const {
    const std::int32_t language = frontEnd.getLanguageID();
    std::wstring message = startMessage(settings);
    if (settings.getDoShowDescription()) {
        // The place pieces nest: no function without a line, no argument or element without a function.
        if (mLineNumber != kUndefined) {
            message += getLine(language).getWString() + L" " + std::to_wstring(mLineNumber) + L": ";
            // The index only decides whether the function is mentioned; what gets printed is
            // mFnName.
            if (mFnIndex != kUndefined) {
                message += getFunction(language).getWString() + L" \"" + mFnName.getWString() + L"\": ";
                if (mArgIndex != kUndefined) {
                    // No space goes in before the number, here or for the element, because the
                    // word has to bring its own ending, as "Element #" does.
                    message += getArgument(language).getWString() + std::to_wstring(mArgIndex) + L": ";
                }
                // Tested apart from the argument, so an element can appear even when the argument
                // is undefined.
                if (mElemIndex != kUndefined) {
                    message += getElement(language).getWString() + std::to_wstring(mElemIndex) + L": ";
                }
            }
        }
        message += getDescription(language, getErrorCode()).getWString() + L'\n';
        // The excerpt depends on two switches: with the description off it is left out, whatever
        // its own switch says.
        if (settings.getDoShowErrScriptPart() && !mErrScriptPart.isEmpty()) {
            message += mErrScriptPart.getWString() + L'\n';
        }
    }
    // Independent of the description switch; this is the throwing source position, not the script
    // line.
    if (settings.getDoShowLocation()) {
        message += pzString(where()).getWString() + L'\n';
    }
    return message;
}

pzString pzExceptionInput::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                     std::int32_t level, const pzString& path) const {
    const pzString sInt(L"tSInt");
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzExceptionInput",
        [&sInt](const pzSerialize& out, pzStreamStringOut& stream) {
            out.addConstant(stream, sInt, pzString(L"kUndefined"), kUndefined);
        },
        [&](const pzSerialize& out, pzStreamStringOut& stream) {
            // serialize isn't virtual, so a call through the base type reaches pzException's
            // version rather than coming back to this one.
            pzSettingsSerialize::nested(stream, static_cast<const pzException&>(*this), target, what, depth, level,
                                        path, "pzExceptionInput");
            // The calls below pick the names by position, so a new field needs its name here and
            // the matching index there.
            const auto names = pzSettingsSerialize::padded(
                {L"mLineNumber", L"mFnIndex", L"mArgIndex", L"mElemIndex", L"mFnName", L"mErrScriptPart"});
            out.addVariable(stream, sInt, names[0], mLineNumber);
            out.addVariable(stream, sInt, names[1], mFnIndex);
            // Written as stored: an argIndex of 0 given to the constructor appears as 1.
            out.addVariable(stream, sInt, names[2], mArgIndex);
            out.addVariable(stream, sInt, names[3], mElemIndex);
            out.addVariable(stream, pzString(L"pzString"), names[4], mFnName);
            out.addVariable(stream, pzString(L"pzString"), names[5], mErrScriptPart);
        });
}

} // namespace Trelvin
