// Construction, errors, the drawing's state, argument counts, the hand-over of each call
// and the script excerpts of error messages.
#include "script/pzScript.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "script/pzArgument.h"
#include "script/pzAssign.h"
#include "script/pzCharacter.h"
#include "script/pzFunction.h"
#include "script/pzScriptTargets.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzStringOLD.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace {

// Antialiasing choices of OpenDrawing's fourth argument: shapes and text.
struct Antialiasing {
    bool shapes;
    bool text;
};

// The choice works like two bits, 1 for shapes and 2 for text, so 3 turns both on. Any other
// number, such as -1 or 7, also lands in the default and turns both on.
Antialiasing antialiasingOf(std::int16_t choice) {
    switch (choice) {
    case 0: return {false, false};
    case 1: return {true, false};
    case 2: return {false, true};
    default: return {true, true};
    }
}

std::int16_t onOff(bool on) {
    return on ? pzRenderingSettings::kOn : pzRenderingSettings::kOff;
}

} // namespace

const std::wstring pzScript::kClassName = L"pzScript";

// A null userSettings is accepted and leaves the style and font settings null as well. Each build
// step runs only while no error is set, so after a failed construction mAssign may be null or the
// function table incomplete; test isError before reading a script.
pzScript::pzScript(pzUserSettings* userSettings, pzScriptDrawingSpecs* drawingSpecs, pzScriptView* view,
                   pzScriptOutput* output, const pzScriptChecks* checks)
    : mClassName(kClassName), mUserSettings(userSettings),
      mStyleSettings(userSettings ? userSettings->getStyleSettings() : nullptr),
      mFontSettings(userSettings ? userSettings->getFontSettings() : nullptr), mDrawingSpecs(drawingSpecs),
      mView(view), mOutput(output), mChecks(checks) {
    if (!isError())
        createAssign(userSettings);
    if (!isError())
        createFunctions();
    if (!isError())
        mMaxCharIndex = mText.last();
}

// Defaulted here, where pzAssign and pzFunction are complete types, which the owning pointers need
// in order to destroy their objects.
pzScript::~pzScript() = default;

void pzScript::createAssign(const pzUserSettings* userSettings) {
    // The nothrow form yields null instead of throwing when the object's memory cannot be had, and
    // the null is turned into a script error below. kUnknown holds the place of the function id
    // until evaluateArguments calls init with a real one.
    mAssign.reset(new (std::nothrow) pzAssign(userSettings, pzFunction::kUnknown));
    if (!mAssign)
        setError(pzError::kOutOfMemory, mClassName + L"/createAssign/1");
}

void pzScript::createFunctions() {
    try {
        mFunctions.reserve(static_cast<std::size_t>(pzFunction::kNumOfFunctions));
        // Objects are appended in id order, so the vector position equals the function id;
        // getFunction relies on this.
        for (std::int32_t id = 0; id < pzFunction::kNumOfFunctions; ++id) {
            // The table and calendar placeholders are read as layout calls.
            std::int32_t group = pzFunction::getGroupIndex(id);
            if (group == pzFunction::kGroupTables || group == pzFunction::kGroupCalendars)
                group = pzFunction::kGroupLayout;
            mFunctions.push_back(std::make_unique<pzFunction>(group, id));
        }
    } catch (const std::bad_alloc&) {
        // The entries made so far stay in the table: a failure at id 40 leaves positions 0 to 39,
        // and getFunction(40) would read past the end. The error must therefore stop the use of
        // the table.
        setError(pzError::kOutOfMemory, mClassName + L"/createFunctions/1");
    }
}

// Does more than ask: an error found in mAssign is also passed to the script's own setError, so
// that later isError tests see it. A missing mAssign counts as no error.
bool pzScript::isAssignError() {
    if (!mAssign || !mAssign->isError())
        return false;
    setError(mAssign->getError());
    return true;
}

// ---- text ----

void pzScript::setText(const pzStringOLD* text) {
    setText(text ? text->getString() : std::wstring());
}

// The text reads as ending in one line separator, so every reader finds a line end.
template <class Fill>
void pzScript::assignText(Fill fill, const wchar_t* site) {
    // The setText variants differ only in the fill step and share the failure handling here. site
    // is appended to the class name, so the error tells which variant ran out of memory.
    try {
        fill(mText);
    } catch (const std::bad_alloc&) {
        // Drops whatever the failed fill left behind, so that no half-copied script is read.
        mText.clear();
        setError(pzError::kOutOfMemory, mClassName + site);
    }
    // Runs after success and failure alike; otherwise the index could still describe the previous
    // text.
    mMaxCharIndex = mText.last();
}

void pzScript::setText(const std::wstring& text) {
    assignText([&](pzScriptText& out) { out.assign(text); }, L"/setText/1");
}

void pzScript::setText(std::wstring&& text) {
    // Inside the function, text is an lvalue, so this calls the copying overload and does not
    // recurse; the cast spells that out.
    setText(static_cast<const std::wstring&>(text));
    // Swapping with a temporary frees the buffer at the end of the statement, whereas clear() may
    // keep its capacity. A very long script is then not held twice while it is read.
    std::wstring().swap(text);   // the caller gave it away: it goes before the reading
}

void pzScript::setText(const wchar_t* text) {
    // A null pointer is replaced by an empty view, because building a string_view from null is
    // undefined.
    assignText([&](pzScriptText& out) { out.assign(text ? std::wstring_view(text) : std::wstring_view()); },
               L"/setText/2");
}

void pzScript::setText(std::int32_t count, const unsigned char* bytes) {
    // Each byte is the character of the same code.
    const std::size_t n = bytes && count > 0 ? static_cast<std::size_t>(count) : 0;
    assignText([&](pzScriptText& out) { out.assign(bytes, n); }, L"/setText/3");
}

// ---- errors ----

void pzScript::setError(std::int16_t code, std::int32_t line, std::wstring scriptPart) {
    // Without an own error object the report is dropped silently. The excerpt is taken by value
    // and moved on, so a long one is not copied again.
    if (pzError* error = getOwnError())
        error->set(code, line, std::move(scriptPart));
}

void pzScript::setError(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                        std::wstring scriptPart) {
    if (pzError* error = getOwnError())
        error->set(code, line, fnName, std::move(scriptPart));
}

void pzScript::setError(std::int16_t code, std::int32_t line, const std::wstring& fnName, std::int32_t argIndex,
                        std::wstring scriptPart) {
    if (pzError* error = getOwnError())
        error->set(code, line, fnName, argIndex + 1, std::move(scriptPart));
}

void pzScript::dump(std::int16_t option, const std::wstring& path) const {
    // option is the remaining depth: each nested object gets one less. Returning before
    // increaseIndent keeps the indent calls paired.
    if (option == 0)
        return;
    const std::wstring ownPath = pzLogFile::getNewPath(path, "pzScript");
    const auto inner = static_cast<std::int16_t>(option - 1);
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(ownPath, mClassName);
    pzLogFile::write(L"Num of functions: ", static_cast<std::int32_t>(mFunctions.size()));
    pzLogFile::write(L"Num of arguments: ", static_cast<std::int32_t>(mArguments.size()));
    // One buffer serves all the arguments, so widenInto can reuse its memory from one to the next.
    std::wstring text;
    for (const pzArgumentText& argument : mArguments) {
        argument.widenInto(text);
        pzLogFile::write(L"argument: ", text);
    }
    pzLogFile::write(L"charPositions: ", mCharPositions);
    pzLogFile::write(L"srcString: ", mText.wide());
    mArgument.widenInto(text);
    pzLogFile::write(L"argument: ", text);
    pzLogFile::write(L"fnName: ", mFnName);
    pzLogFile::write(L"bool isDrawingOpened:", mIsDrawingOpened);
    pzLogFile::write(L"bool isDrawingClosed:", mIsDrawingClosed);
    pzLogFile::write(L"long maxCharIndex:", mMaxCharIndex);
    pzLogFile::write(L"long charIndex:", mCharIndex);
    pzLogFile::write(L"long fnIndex:", mFnIndex);
    pzLogFile::write(L"long argIndex:", mArgIndex);
    pzLogFile::write(L"long lineNumber:", mLineNumber);
    pzLogFile::write(L"short stringSpecifierType:", mStringSpecifierType);
    if (mAssign)
        mAssign->dump(inner, ownPath);
    if (getError() != nullptr)
        getError()->dump(inner, ownPath);
    pzLogFile::decreaseIndent();
}

// ---- function table ----

const pzFunction* pzScript::getFunction(std::int32_t id) const {
    // No range check: id must lie in 0 to 187 and the table must be complete. kUnknown would be
    // cast to a huge position.
    return mFunctions[static_cast<std::size_t>(id)].get();
}

std::int32_t pzScript::getNumOfArguments(std::int32_t id) const { return getFunction(id)->getNumOfArguments(); }
// n may exceed the number of descriptors, in which case the last one answers; a function without
// descriptors must not be asked.
std::int16_t pzScript::getArgType(std::int32_t id, std::int32_t n) const { return getFunction(id)->getArgType(n); }
double pzScript::getArgMinValue(std::int32_t id, std::int32_t n) const { return getFunction(id)->getArgMinValue(n); }
double pzScript::getArgMaxValue(std::int32_t id, std::int32_t n) const { return getFunction(id)->getArgMaxValue(n); }
std::int32_t pzScript::getArgMaxRepeat(std::int32_t id, std::int32_t n) const {
    return getFunction(id)->getArgMaxRepeat(n);
}
bool pzScript::getArgIsRequired(std::int32_t id, std::int32_t n) const { return getFunction(id)->getArgIsRequired(n); }
std::int16_t pzScript::getArgConstantType(std::int32_t id, std::int32_t n) const {
    return getFunction(id)->getArgConstantType(n);
}

// ---- checks ----

void pzScript::verifyFunctionIndex(std::int32_t from, std::int32_t to) {
    // Two flags hold the state: none set means not yet opened, only opened means open, both mean
    // closing, and only closed means finished. Since before needs both to be clear, a finished
    // drawing cannot be opened again.
    const bool before = !mIsDrawingOpened && !mIsDrawingClosed;
    const bool open = mIsDrawingOpened && !mIsDrawingClosed;
    // The excerpt is built inside the lambda, so a valid call does not pay for it.
    auto nameError = [&](std::int16_t code) { setError(code, mLineNumber, extractErrScriptPart(from, to)); };
    if (mFnIndex == pzFunction::kOpenDrawing) {
        if (before)
            mIsDrawingOpened = true;
        else
            nameError(pzError::kDrawingOpen2Error);
    } else if (mFnIndex == pzFunction::kCloseDrawing) {
        // Closing a drawing that was not opened is reported as a missing OpenDrawing, without an
        // excerpt.
        if (before)
            setError(pzError::kDrawingOpen1Error);
        else if (open)
            mIsDrawingClosed = true;   // Closing until the call's hand-over
        else
            nameError(pzError::kDrawingClose2Error);
    } else if (mFnIndex == pzFunction::kUnknown) {
        // A wrong name is reported as such only in an open drawing; elsewhere the missing open
        // drawing is the error shown. This branch must come before the group look-up below, which
        // does not accept kUnknown.
        if (open)
            nameError(pzError::kInvalidFunctionName);
        else
            setError(pzError::kDrawingOpen1Error);
    } else if (pzFunction::getGroupIndex(mFnIndex) != pzFunction::kGroupOutput && !open) {
        setError(pzError::kDrawingOpen1Error);
    }
}

// Checks the count against bounds derived from the descriptors. With repeat limits 1, 1 and 10, of
// which the first two are required, most is 12 and fewest is 2: a call with 13 arguments has too
// many and one with 1 has too few. Arguments left empty count too, so the places are checked
// separately afterwards.
void pzScript::verifyNumOfArguments() {
    const pzFunction& function = currentFunction();
    std::int32_t most = 0;
    std::int32_t fewest = 0;
    for (std::int32_t i = 0; i < function.getNumOfArguments(); ++i) {
        most += function.getNthArgument(i)->getMaxRepeat();
        fewest += function.getNthArgument(i)->getIsRequired() ? 1 : 0;
    }
    const auto count = static_cast<std::int32_t>(mArguments.size());
    // Positions count from 0, so position most is the first surplus argument: with most 2 and four
    // arguments, the marked part starts at the third.
    if (count > most)
        return setError(pzError::kTooManyArguments, mLineNumber, mFnName,
                        extractErrScriptPart(getCharPositionFrom(most, true), getCharPositionTo(count, true) - 1));
    if (count < fewest)
        return setError(pzError::kTooFewArguments, mLineNumber, mFnName,
                        extractErrScriptPart(getCharPositionFrom(most, true), getCharPositionTo(count, false)));
    verifyRequiredPlaces(count);
}

// Counting is not enough: a required position that the call leaves empty, or does not
// reach, would shift or lose a value silently.
void pzScript::verifyRequiredPlaces(std::int32_t count) {
    const pzFunction& function = currentFunction();
    // Take descriptors that are required, optional and required. Two arguments satisfy the count
    // of 2, yet position 2 is not reached and is caught here; three arguments with the first left
    // empty fail at position 0.
    for (std::int32_t i = 0; i < function.getNumOfArguments(); ++i) {
        if (!function.getNthArgument(i)->getIsRequired())
            continue;
        // There is no argument at this position to point at, so the error carries no argument
        // number, unlike the empty-place error below.
        if (i >= count) {
            const std::int32_t end = getCharPositionTo(count, false);
            return setError(pzError::kTooFewArguments, mLineNumber, mFnName,
                            extractErrScriptPart(getCharPositionFrom(count, true), end));
        }
        if (mArguments[static_cast<std::size_t>(i)].empty())
            return setError(pzError::kTooFewArguments, mLineNumber, mFnName, i,
                            extractErrScriptPart(getCharPositionFrom(i, false), getCharPositionTo(i, false)));
    }
}

// The order matters: the count is checked first, then init prepares mAssign for this function, and
// only then are values read. Reading stops at the first error, so later arguments are not
// evaluated.
void pzScript::evaluateArguments() {
    verifyNumOfArguments();
    if (isError())
        return;
    mAssign->init(mFnIndex);
    if (isAssignError())
        return;
    // mArgIndex is a member, so the readers, which get no parameters, know their position. After
    // an error it still names the argument that failed.
    for (mArgIndex = 0; mArgIndex < static_cast<std::int32_t>(mArguments.size()); ++mArgIndex) {
        // A position behind the last descriptor takes the kind of the last one, which is how a
        // repeated argument gets its reader.
        evaluateArgument(currentFunction().getArgType(mArgIndex));
        if (isError())
            return;
    }
}

// Only chooses the reader. Nothing is returned, so the caller must test isError after each
// argument.
void pzScript::evaluateArgument(std::int16_t type) {
    switch (type) {
    case pzArgument::kString: return evaluateString();
    case pzArgument::kShort: return evaluateShort();
    case pzArgument::kLong: return evaluateLong();
    case pzArgument::kFloat: return evaluateFloat();
    case pzArgument::kDouble: return evaluateDouble();
    case pzArgument::kDataItem: return evaluateDataItem();
    case pzArgument::kAngle: return evaluateAngle();
    case pzArgument::kStringArray: return evaluateStringArray();
    case pzArgument::kShortArray: return evaluateShortArray();
    case pzArgument::kLongArray: return evaluateLongArray();
    case pzArgument::kFloatArray: return evaluateFloatArray();
    case pzArgument::kDoubleArray: return evaluateDoubleArray();
    case pzArgument::kDataArray: return evaluateDataArray();
    case pzArgument::kAngleArray: return evaluateAngleArray();
    case pzArgument::kFontName: return evaluateFontName();
    case pzArgument::kSourceName: return evaluateSourceName();
    case pzArgument::kTargetName: return evaluateTargetName();
    case pzArgument::kLineShape: return evaluateLineShape();
    case pzArgument::kStroke: return evaluateStroke();
    case pzArgument::kColor: return evaluateColor();
    case pzArgument::kPattern: return evaluatePattern();
    case pzArgument::kShadow: return evaluateShadow();
    case pzArgument::kPolygon: return evaluatePolygon();
    case pzArgument::kIndexArray: return evaluateIndexArray();
    default: return;   // kVoid and unknown kinds read nothing
    }
}

// ---- hand-over ----

void pzScript::assignFunction() {
    // Uses the group from the static table, not the one the function object was built with. Table
    // and calendar calls therefore arrive as their own groups and reach the view through the
    // default branch.
    switch (pzFunction::getGroupIndex(mFnIndex)) {
    case pzFunction::kGroupGlobals:
        return;
    case pzFunction::kGroupOutput:
        // A script may run without an output object; its output calls are then ignored without an
        // error.
        if (mOutput == nullptr)
            return;
        mOutput->assign(mAssign.get());
        if (mOutput->isError())
            setError(mOutput->getError());
        return;
    case pzFunction::kGroupMisc:
        return assignFormatSettings();
    default:
        return assignView();
    }
}

void pzScript::assignFormatSettings() {
    pzFormatSettings* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    if (format == nullptr)
        return;
    const pzAssign& call = *mAssign;
    switch (mFnIndex) {
    case pzFunction::kSetDecimalPoint:
        // An empty text keeps the decimal point: a point of U+0000 would print nothing.
        if (call.getCharacter(0) != L'\0')
            format->setDecimalPointCharacter(call.getCharacter(0));
        break;
    case pzFunction::kSetThousandsSep:
        // No test for U+0000 here, unlike the decimal point: an empty text is handed on as the
        // separator.
        format->setThousandsSeparator(call.getCharacter(0));
        break;
    case pzFunction::kNumberOptions:
        // Each argument is applied on its own, so a call that fills only the second changes the
        // thousands separator and keeps the rest.
        if (!call.isEmpty(0) && call.getCharacter(0) != L'\0')
            format->setDecimalPointCharacter(call.getCharacter(0));
        if (!call.isEmpty(1))
            format->setThousandsSeparator(call.getCharacter(1));
        if (!call.isEmpty(2))
            format->setThousandsGroupSize(call.getNthShort(2, 0));
        break;
    case pzFunction::kDateTimeOptions:
        if (!call.isEmpty(0))
            format->setDateOrderID(call.getShort(0));
        if (!call.isEmpty(1))
            format->setWeekStartIndex(call.getShort(1));
        break;
    default:
        break;   // SetDateFormat and SetTimeFormat change nothing here
    }
}

void pzScript::assignView() {
    // Both flags take part: verifyFunctionIndex has already set them for the present call, so
    // CloseDrawing arrives here with opened and closed both set.
    if (!mIsDrawingOpened)
        return;
    if (mIsDrawingClosed) {
        // CloseDrawing ends the drawing's open state and reaches nobody.
        mIsDrawingOpened = false;
        return;
    }
    if (mView == nullptr)
        return;
    // The view returns the view that takes the next call, so the target can change from call to
    // call. If it returns null, this and the following view calls are dropped without an error.
    mView = mView->assign(mAssign.get());
    if (mView == nullptr)
        return;
    if (mView->isError())
        return setError(mView->getError());
    // Done only after the view has taken OpenDrawing without an error, so a refused call leaves
    // specs and settings as they were.
    if (mFnIndex == pzFunction::kOpenDrawing)
        assignDrawingSpecs();
}

void pzScript::assignDrawingSpecs() {
    const pzAssign& call = *mAssign;
    if (mDrawingSpecs != nullptr) {
        mDrawingSpecs->setDimension(call.getFloat(0), call.getFloat(1));
        mDrawingSpecs->setRenderingInfo(pzScriptDrawingSpecs::kBitmap);   // the drawing is always a bitmap
    }
    // Specs and user settings are independent; either may be null without stopping the other.
    if (mUserSettings == nullptr)
        return;
    if (pzRenderingSettings* rendering = mUserSettings->getRenderingSettings()) {
        // Arguments count from 0, so index 3 is the fourth argument.
        const Antialiasing choice = antialiasingOf(call.getShort(3, 3));
        rendering->setShapeAntialiasing(onOff(choice.shapes));
        rendering->setTextAntialiasing(onOff(choice.text));
        // Only the value 1 turns this on; any other number turns it off.
        rendering->setFractionalMetrics(onOff(call.getShort(5, 0) == 1));
    }
    mUserSettings->setFileName(call.getString(4, std::wstring()));
}

// ---- script excerpts ----


std::wstring pzScript::extractErrScriptPart(std::int32_t from, std::int32_t to) const {
    // The inner max keeps the bounds of clamp in order should last be negative, since clamp is
    // undefined when its upper bound lies below the lower. Both ends of the part are inclusive.
    const std::int32_t last = mMaxCharIndex;
    // A part never cuts a character that takes two units of the text.
    from = mText.charStart(std::clamp(from, 0, std::max(last, 0)));
    to = mText.charEnd(std::min(to, last));
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };

    // The part may start on a line break; its line then starts there.
    const std::int32_t lineStart = mText.at(from) == kLineSeparator ? from : mText.findLineStart(from);
    // The end of the line is the character before the next break. If to lies on the break itself,
    // it is pulled back: with a break at 20, to 20 becomes 19, while to 15 stays and the line
    // still ends at 19. The closing mark thus stays ahead of the break.
    const std::int32_t lineEnd = mText.findLineBreak(std::max(to, 0)) - 1;
    if (lineEnd < to)
        to = lineEnd;

    const pzErrorSettings* settings = mUserSettings ? mUserSettings->getErrorSettings() : nullptr;
    const std::wstring prefix = settings ? settings->getErrPartPrefix() : L"--->";
    const std::wstring postfix = settings ? settings->getErrPartPostfix() : L"<---";
    const std::int32_t maxChars = settings ? settings->getMaxCharsOfErrScriptPart() : -1;

    // Built in one buffer: the excerpt of a long line (a huge argument) is as long as the line.
    std::wstring excerpt;
    excerpt.reserve(static_cast<std::size_t>(std::max(lineEnd - lineStart + 1, 0)) + prefix.size() + postfix.size() + 4);
    mText.appendRange(excerpt, lineStart, from - 1);
    excerpt += prefix;
    // Remembers where the marked part begins, so that the whitespace step below leaves the text in
    // front of the prefix alone.
    const std::size_t partStart = excerpt.size();
    mText.appendRange(excerpt, from, to);
    pzStringOLD::dropWhiteSpacesExtraneousInPlace(excerpt, partStart);
    excerpt += postfix;
    mText.appendRange(excerpt, to + 1, lineEnd);

    const auto n = static_cast<std::int32_t>(excerpt.size());
    // n includes the two marks, not just the script text.
    if (maxChars == pzErrorSettings::kOneLine || n <= maxChars) {
        pzStringOLD::dropWhiteSpacesExtraneousInPlace(excerpt);
        return excerpt;
    }
    std::wstring marked;
    if (lineStart != 0) {
        marked.reserve(excerpt.size() + 4);
        marked += pzCharacter::kEllipsis;
        marked += L' ';
        marked += excerpt;
    } else {
        marked = std::move(excerpt);
    }
    if (lineEnd != last)
        marked += std::wstring(L" ") + pzCharacter::kEllipsis;
    // Cuts a window around the middle of the excerpt; the 4 allows for an ellipsis and a space at
    // each end. With n 200 and maxChars 80, a is 62 and b is 142, so up to 81 characters remain.
    // The lower bound a - 1 for b keeps the length from going negative.
    const std::int32_t a = std::clamp((n + 4 - maxChars) / 2, 0, static_cast<std::int32_t>(marked.size()));
    const std::int32_t b = std::clamp((n + 4 + maxChars) / 2, a - 1, static_cast<std::int32_t>(marked.size()) - 1);
    return pzStringOLD::dropWhiteSpacesExtraneous(marked.substr(at(a), at(b - a + 1)));
}

namespace {

bool isElementSeparator(wchar_t c) {
    return c == pzScript::kElementSeparator || c == pzScript::kLineSeparator;
}

// The two texts whose elements an error can point at: the script itself, and a text of
// the caller's.
struct ScriptView {
    // Held by reference, so a view must not outlive its text; the callers build it for one call
    // only.
    const pzScriptText& text;
    std::int32_t size() const { return text.last() + 1; }
    wchar_t at(std::int32_t i) const { return text.at(i); }
    std::int32_t findLineBreak(std::int32_t from) const { return text.findLineBreak(from); }
    std::int32_t findCommentEnd(std::int32_t from) const { return text.findCommentEnd(from); }
};

struct WideView {
    const std::wstring& text;
    std::int32_t size() const { return static_cast<std::int32_t>(text.size()); }
    wchar_t at(std::int32_t i) const { return text[static_cast<std::size_t>(i)]; }
    std::int32_t findLineBreak(std::int32_t from) const { return found(text.find(pzScript::kLineSeparator, pos(from))); }
    std::int32_t findCommentEnd(std::int32_t from) const { return found(text.find(L"*/", pos(from))); }

private:
    static std::size_t pos(std::int32_t i) { return static_cast<std::size_t>(i); }
    // Translates npos into -1, because narrowToElement takes a negative position as not found.
    static std::int32_t found(std::size_t position) {
        return position == std::wstring::npos ? -1 : static_cast<std::int32_t>(position);
    }
};

// Narrows [from, to] of `text` to element `element` of a list separated by runs of spaces
// and line breaks. With comments, a comment is stepped over; an unclosed block comment
// ends the scan where it starts.
template <class Text>
void narrowToElement(const Text& text, std::int32_t& from, std::int32_t& to, std::int32_t element,
                     bool withComments) {
    // Elements count from 0 and both ends are inclusive. For "10  20 30" and element 1, the 2 at
    // position 4 raises index to 1 and sets from to 4; the space at 6 then sets to to 5. If the
    // list has fewer elements, from and to stay as they were.
    const std::int32_t end = std::min(to, text.size() - 1);
    std::int32_t index = 0;
    bool inSeparator = false;
    for (std::int32_t i = from; i <= end; ++i) {
        const wchar_t c = text.at(i);
        // The bound on i + 1 keeps the look-ahead inside the range; a solidus at the very end is
        // treated as an ordinary character.
        if (withComments && c == L'/' && i + 1 <= end) {
            const wchar_t next = text.at(i + 1);
            if (next == L'/' || next == L'*') {
                const std::int32_t close = next == L'/' ? text.findLineBreak(i + 2) : text.findCommentEnd(i + 2);
                if (close < 0)
                    return;
                // For a block comment the 1 moves from the asterisk to the closing solidus; the
                // loop's own step then goes on behind it.
                i = close + (next == L'/' ? 0 : 1);
                continue;
            }
            ++i;   // the solidus and the character after it belong to the element
            continue;
        }
        if (isElementSeparator(c)) {
            // Only the first separator of a run can end an element, so several spaces do not
            // create empty elements.
            if (!inSeparator && index == element) {
                to = i - 1;
                return;
            }
            inSeparator = true;
        } else if (inSeparator) {
            inSeparator = false;
            if (++index == element)
                from = i;
        }
    }
}

} // namespace

std::wstring pzScript::extractErrScriptPart(std::int32_t from, std::int32_t to, std::int32_t element) const {
    // from and to are copies, so the narrowing stays local. The script may hold comments between
    // elements, hence the true.
    narrowToElement(ScriptView{mText}, from, to, element, true);
    return extractErrScriptPart(from, to);
}

// Marks an element in a text that is not part of the script, so positions refer to that text
// alone. For "10 20 30" and element 1, from is 3 and to is 4, which gives "10 --->20<--- 30" with
// the default marks. The limit on excerpt length is not applied.
std::wstring pzScript::extractErrScriptPart(const std::wstring& text, std::int32_t element) const {
    std::int32_t from = 0;
    std::int32_t to = static_cast<std::int32_t>(text.size()) - 1;
    // Comments are not looked for here, so a solidus is an ordinary character of an element.
    narrowToElement(WideView{text}, from, to, element, false);
    const pzErrorSettings* settings = mUserSettings ? mUserSettings->getErrorSettings() : nullptr;
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(std::max(i, 0)); };
    std::wstring result = text.substr(0, at(from));
    result += settings ? settings->getErrPartPrefix() : L"--->";
    // An empty text gives from 0 and to -1; the two marks then stand side by side with nothing
    // between them.
    if (to >= from)
        result += text.substr(at(from), at(to - from + 1));
    result += settings ? settings->getErrPartPostfix() : L"<---";
    if (to + 1 < static_cast<std::int32_t>(text.size()))
        result += text.substr(at(to + 1));
    return pzStringOLD::dropWhiteSpacesExtraneous(result);
}
