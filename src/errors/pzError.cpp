/*
 * Keeps one error, its code and texts plus an optional parsing or runtime detail, and turns it
 * into a message. Setting a code or a message first resets the whole object, so nothing of an
 * earlier error survives; the longer set overloads build on the shorter ones and then create the
 * detail they need. getErrorMessage later reads that state, guided by a flag text that picks how
 * much is shown. The dump methods write the fields to the debug log.
 */
#include "errors/pzError.h"

#include "base/pzLogFile.h"
#include "errors/pzErrorTexts.h"
#include "settings/pzErrorSettings.h"

#include <new>
#include <utility>

namespace {

// What the second character of a message's flag text chooses to show.
struct DetailChoice {
    // False for an unknown choice; the message then has no description and no lines after it.
    bool valid;
    // Line, function and argument, put ahead of the description on the same line.
    bool parsingLocation;
    bool scriptPart;
    // The error's own location text, separate from the place in the script.
    bool locationLine;
    bool addlInfoLine;
};

// Each level from 1 to 5 adds one part to those of the level below. A flag text shorter than two
// characters counts as level 3, so an empty one still gives description, script location and
// excerpt.
DetailChoice chooseDetail(const std::wstring& flags) {
    const wchar_t choice = flags.size() < 2 ? L'3' : flags[1];
    switch (choice) {
    case L'1': return {true, false, false, false, false};
    case L'2': return {true, true, false, false, false};
    case L'3': return {true, true, true, false, false};
    case L'4': return {true, true, true, true, false};
    case L'5': return {true, true, true, true, true};
    default: return {false, false, false, false, false};
    }
}

void addLine(std::wstring& message, const std::wstring& text) {
    message += text;
    message += L'\n';
}

} // namespace

// ---- pzParsingError ------------------------------------------------------------------

pzParsingError::pzParsingError() : mClassName(L"pzParsingError") {
    setDefaults();
}

pzParsingError::pzParsingError(const pzParsingError* other) : pzParsingError() {
    set(other);
}

pzParsingError::~pzParsingError() = default;

// Joins just the parts that are known, each ending in a colon and a space so that the description
// can follow directly. With mLineNumber 12 and the rest unset, the result is the word for line
// followed by " 12: ".
std::wstring pzParsingError::getLocation(std::int16_t languageID) const {
    std::wstring location;
    if (mLineNumber != kUndefined) {
        location += pzErrorTexts::getLine(languageID) + L" " + std::to_wstring(mLineNumber) + L": ";
    }
    if (!mFnName.empty()) {
        location += pzErrorTexts::getFunction(languageID) + L" \"" + mFnName + L"\": ";
    }
    if (mArgIndex != kUndefined) {
        location += pzErrorTexts::getArgument(languageID) + std::to_wstring(mArgIndex) + L": ";
    }
    return location;
}

void pzParsingError::setDefaults() {
    mLineNumber = kUndefined;
    mArgIndex = kUndefined;
    mFnName.clear();
    mErrScriptPart.reset();
}

const std::wstring& pzParsingError::getErrScriptPart() const {
    // Static, so the returned reference stays valid when there is no excerpt.
    static const std::wstring kNone;
    return mErrScriptPart ? *mErrScriptPart : kNone;
}

void pzParsingError::set(const pzParsingError* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mLineNumber = other->mLineNumber;
    mArgIndex = other->mArgIndex;
    mFnName = other->mFnName;
    // Both objects then share one excerpt; the text is const, so neither can change it under the
    // other.
    mErrScriptPart = other->mErrScriptPart;
}

// Leaves function name and argument index as they were; the longer overloads build on this one and
// then add theirs.
void pzParsingError::set(std::int32_t lineNumber, std::wstring scriptPart) {
    mLineNumber = lineNumber;
    mErrScriptPart = std::make_shared<const std::wstring>(std::move(scriptPart));
}

void pzParsingError::set(std::int32_t lineNumber, const std::wstring& fnName, std::wstring scriptPart) {
    set(lineNumber, std::move(scriptPart));
    mFnName = fnName;
}

void pzParsingError::set(std::int32_t lineNumber, const std::wstring& fnName, std::int32_t argIndex,
                         std::wstring scriptPart) {
    set(lineNumber, fnName, std::move(scriptPart));
    mArgIndex = argIndex;
}

void pzParsingError::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzParsingError");
    pzLogFile::write("long    lineNumber:    ", mLineNumber);
    pzLogFile::write("long    argIndex:      ", mArgIndex);
    pzLogFile::write("wstring fnName:        ", mFnName);
    pzLogFile::write("wstring errScriptPart: ", getErrScriptPart());
}

// ---- pzRuntimeError ------------------------------------------------------------------

pzRuntimeError::pzRuntimeError() : mClassName(L"pzRuntimeError") {
    setDefaults();
}

pzRuntimeError::pzRuntimeError(const pzRuntimeError* other) : pzRuntimeError() {
    set(other);
}

pzRuntimeError::~pzRuntimeError() = default;

// Just the code in brackets, such as (5), the same in every language.
std::wstring pzRuntimeError::getDescription(std::int16_t /*languageID*/) const {
    return L"(" + std::to_wstring(mErrorCode) + L")";
}

void pzRuntimeError::setDefaults() {
    mErrorCode = pzError::kNoError;
}

void pzRuntimeError::set(const pzRuntimeError* other) {
    mErrorCode = other != nullptr ? other->mErrorCode : pzError::kNoError;
}

void pzRuntimeError::set(std::int16_t errorCode) {
    mErrorCode = errorCode;
}

void pzRuntimeError::setErrorCode(std::int16_t errorCode) {
    set(errorCode);
}

void pzRuntimeError::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzRuntimeError");
    pzLogFile::write("short errorCode: ", mErrorCode);
}

// ---- pzError --------------------------------------------------------------------------

pzError::pzError() : mClassName(L"pzError"), mErrorCode(kNoError) {
    setDefaults();
}

pzError::pzError(const pzError* other) : pzError() {
    set(other);
}

pzError::~pzError() = default;

// Tests whether the details exist, not what they hold: after setDefaults a cleared detail still
// counts, after reset none is left.
bool pzError::isBlank() const {
    return mErrorCode == kNoError && mMessagePrefix.empty() && mLocation.empty() && mAddlInfo.empty() &&
           !mParsingError && !mRuntimeError;
}

std::wstring pzError::getDescription(std::int16_t languageID) const {
    return pzErrorTexts::getDescription(mErrorCode, languageID);
}

// A 1 in flags[0] shows the code, flags[1] picks the detail and the remainder opens the message.
// For an ordinary error 7 without a detail object, with location "a/b" and flags "14Note: ", the
// result is "Note: 7: ", the description, a line break, "a/b" and a line break.
std::wstring pzError::getErrorMessage(std::int16_t languageID, const std::wstring& flags) const {
    if (mErrorCode == kErrorWorkaround) {
        return mAddlInfo;   // a ready-made message stands as it is
    }
    const bool showCode = !flags.empty() && flags[0] == L'1';
    const DetailChoice detail = chooseDetail(flags);
    std::wstring message = flags.size() > 2 ? flags.substr(2) : std::wstring();
    const bool describe = isError() && detail.valid;
    if (showCode) {
        message += std::to_wstring(mErrorCode);
        message += describe ? L": " : L"\n";
    }
    // Without a description the message ends here: the text from the flags and, if asked for, the
    // code with a line break.
    if (!describe) {
        return message;
    }
    // A parsing detail wins: when both exist, the runtime one is not shown.
    if (mParsingError) {
        // Room for a long excerpt at once, and for the short lines around it.
        constexpr std::size_t kRoomForLines = 1024;
        message.reserve(mParsingError->getErrScriptPart().size() + kRoomForLines);
        if (detail.parsingLocation) {
            message += mParsingError->getLocation(languageID);
        }
        addLine(message, getDescription(languageID));
        if (detail.scriptPart && !mParsingError->getErrScriptPart().empty()) {
            addLine(message, mParsingError->getErrScriptPart());
        }
    } else if (mRuntimeError) {
        std::wstring line = getDescription(languageID);
        // kNoError here means there is no system code to show, so the brackets are left out.
        if (mRuntimeError->getErrorCode() != kNoError) {
            line += L" " + mRuntimeError->getDescription(languageID);
        }
        addLine(message, line);
    } else {
        addLine(message, getDescription(languageID));
    }
    if (detail.locationLine && !mLocation.empty()) {
        addLine(message, mLocation);
    }
    if (detail.addlInfoLine && !mAddlInfo.empty()) {
        addLine(message, mAddlInfo);
    }
    return message;
}

// Clears the details in place and keeps the objects, where reset deletes them.
void pzError::setDefaults() {
    if (mParsingError) {
        mParsingError->setDefaults();
    }
    if (mRuntimeError) {
        mRuntimeError->setDefaults();
    }
    mErrorCode = kNoError;
    mMessagePrefix.clear();
    mLocation.clear();
    mAddlInfo.clear();
}

void pzError::set(const pzError* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // createParsingError and createRuntimeError delete the old detail first, so a copy onto itself
    // would lose its source before reading it.
    if (other == this) {
        return;
    }
    // A detail the source lacks stays: the copy is otherwise exact.
    if (other->mParsingError) {
        createParsingError();
        if (mParsingError) {
            mParsingError->set(other->mParsingError.get());
        }
    }
    if (other->mRuntimeError) {
        createRuntimeError();
        if (mRuntimeError) {
            mRuntimeError->set(other->mRuntimeError.get());
        }
    }
    mErrorCode = other->mErrorCode;
    mMessagePrefix = other->mMessagePrefix;
    mLocation = other->mLocation;
    mAddlInfo = other->mAddlInfo;
}

// Takes the prefix alone from the settings and leaves code, other texts and details as they are;
// null puts the fields back to their defaults instead.
void pzError::set(const pzErrorSettings* settings) {
    if (settings == nullptr) {
        setDefaults();
        return;
    }
    mMessagePrefix = settings->getMessagePrefix();
}

// kErrorWorkaround makes getErrorMessage return this text unchanged, whatever its flags ask for.
void pzError::set(const std::wstring& message) {
    reset();
    mErrorCode = kErrorWorkaround;
    mAddlInfo = message;
}

void pzError::set(std::int16_t code) {
    reset();
    mErrorCode = code;
}

void pzError::set(std::int16_t code, const std::wstring& location) {
    set(code);
    mLocation = location;
}

void pzError::set(std::int16_t code, const std::wstring& location, const std::wstring& addlInfo) {
    set(code, location);
    mAddlInfo = addlInfo;
}

void pzError::set(std::int16_t code, std::int16_t systemCode) {
    set(code, systemCode, std::wstring(), std::wstring());
}

// The type of the second argument picks the overload: an int16_t is a system code with a location,
// an int32_t a script line with an excerpt.
void pzError::set(std::int16_t code, std::int16_t systemCode, const std::wstring& location) {
    set(code, systemCode, location, std::wstring());
}

void pzError::set(std::int16_t code, std::int16_t systemCode, const std::wstring& location,
                  const std::wstring& addlInfo) {
    set(code, location, addlInfo);
    // Has to come after the code is set, since set(code) resets the object and would delete the
    // detail. If memory runs out here, the out-of-memory error replaces the code and texts just
    // stored.
    createRuntimeError();
    if (mRuntimeError) {
        mRuntimeError->set(systemCode);
    }
}

// set(code) also drops a runtime detail left from an earlier error, so the parsing one stands
// alone afterwards.
void pzError::set(std::int16_t code, std::int32_t line, std::wstring scriptPart) {
    set(code);
    createParsingError();
    if (mParsingError) {
        mParsingError->set(line, std::move(scriptPart));
    }
}

void pzError::set(std::int16_t code, std::int32_t line, const std::wstring& fnName, std::wstring scriptPart) {
    set(code);
    createParsingError();
    if (mParsingError) {
        mParsingError->set(line, fnName, std::move(scriptPart));
    }
}

// Of the overloads that take a line, just this one fills the argument index; the others leave it
// kUndefined, as a fresh detail has it.
void pzError::set(std::int16_t code, std::int32_t line, const std::wstring& fnName, std::int32_t argIndex,
                  std::wstring scriptPart) {
    set(code);
    createParsingError();
    if (mParsingError) {
        mParsingError->set(line, fnName, argIndex, std::move(scriptPart));
    }
}

void pzError::set(std::int16_t code, std::int32_t line, const std::wstring& fnName, std::wstring scriptPart,
                  const std::wstring& location) {
    set(code, location);
    createParsingError();
    if (mParsingError) {
        mParsingError->set(line, fnName, std::move(scriptPart));
    }
}

// Clears the message prefix too, so one taken from settings lasts only until the next code or
// message is set.
void pzError::reset() {
    mErrorCode = kNoError;
    mMessagePrefix.clear();
    mLocation.clear();
    mAddlInfo.clear();
    deleteParsingError();
    deleteRuntimeError();
}

// Writes the error's own fields; the parsing and runtime details have dump methods of their own,
// which are not called from here.
void pzError::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzError");
    pzLogFile::write("short   errorCode:     ", mErrorCode);
    pzLogFile::write("wstring messagePrefix: ", mMessagePrefix);
    pzLogFile::write("wstring location:      ", mLocation);
    pzLogFile::write("wstring addlInfo:      ", mAddlInfo);
}

// Any old detail goes first, so callers fill a fresh one. When the allocation fails,
// set(kOutOfMemory, ...) resets the object and the pointer stays null, which is why callers test
// it before use.
void pzError::createParsingError() {
    deleteParsingError();
    try {
        mParsingError = std::make_unique<pzParsingError>();
    } catch (const std::bad_alloc&) {
        set(kOutOfMemory, mClassName + L"/createParsingError/1");
    }
}

void pzError::deleteParsingError() {
    mParsingError.reset();
}

// Follows the same pattern as createParsingError; its failure path runs through reset and so
// deletes a parsing detail as well.
void pzError::createRuntimeError() {
    deleteRuntimeError();
    try {
        mRuntimeError = std::make_unique<pzRuntimeError>();
    } catch (const std::bad_alloc&) {
        set(kOutOfMemory, mClassName + L"/createRuntimeError/1");
    }
}

void pzError::deleteRuntimeError() {
    mRuntimeError.reset();
}
