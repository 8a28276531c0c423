// The common frame of the argument evaluators (empty arguments, named constants and their
// "+" join, how errors are recorded) and the evaluators of numbers and angles.
#include "script/pzScript.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzCharacter.h"
#include "script/pzConstants.h"
#include "script/pzFunction.h"
#include "values/pzDouble.h"
#include "values/pzFloat.h"
#include "values/pzLong.h"
#include "values/pzScalar.h"
#include "values/pzShort.h"
#include "values/pzStringOLD.h"
#include "values/pzValueConversions.h"

#include <algorithm>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

using Trelvin::pzMath;

namespace {

using pzValueConversions::ReadStatus;

// The caller checks the syntax first, because kOutOfRange is the one status that becomes an error
// here; after any other status the content of number is passed on. A double carries every int16,
// int32 and float exactly, so one result type serves all kinds. On an error value stays as it was.
template <class T>
std::int16_t readChecked(std::string_view text, double& value) {
    T number{};
    // A number beyond the type is out of range rather than its nearest limit.
    if (pzValueConversions::readChecked<T>(text, number) == ReadStatus::kOutOfRange)
        return pzError::kOutOfRange;
    value = static_cast<double>(number);
    return pzError::kNoError;
}

// The script's digits, signs, points and exponent letters are ASCII: the element narrowed
// to bytes, its first comma a point where the kind takes decimals ("2,5" is 2.5). False
// for a character beyond ASCII, which no number syntax takes.
template <class Char>
bool narrowNumber(std::basic_string_view<Char> text, bool commaIsPoint, std::string& out) {
    out.clear();
    // Starting as true where commas are not points lets each comma through unchanged. Otherwise
    // only the first is replaced: "1,2,3" becomes "1.2,3", and the second comma is left for the
    // syntax check to judge.
    bool commaSeen = !commaIsPoint;
    for (const Char element : text) {
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(element));
        if (c > 0x7F)
            return false;
        char unit = static_cast<char>(c);
        if (unit == ',' && !commaSeen) {
            unit = '.';
            commaSeen = true;
        }
        out.push_back(unit);
    }
    return true;
}

// A one-byte element that is read where it lies: ASCII, and no comma that must become a point.
bool isNumberAsWritten(std::string_view text, bool commaIsPoint) {
    // A comma matters only for kinds with decimals, where the text has to go through
    // narrowNumber() to be rewritten. For integers it stays in place and the syntax check sees it.
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 0x7F || (c == ',' && commaIsPoint))
            return false;
    return true;
}

// The number of elements of a list separated by runs of spaces: the starts of elements,
// counted without a branch so that the count of a long list is cheap.
template <class Char>
std::size_t countElements(std::basic_string_view<Char> text) {
    constexpr auto kSeparator = static_cast<Char>(pzScript::kElementSeparator);
    if (text.empty())
        return 0;
    // An element starting at the first character has no separator before it, so the loop below
    // would miss it. For " 12  7" this gives 0, then the loop counts the "1" and the "7", each of
    // which follows a space: 2 elements.
    std::size_t count = text.front() != kSeparator ? 1 : 0;
    const auto is = [](bool condition) { return static_cast<std::size_t>(condition); };
    for (std::size_t i = 1; i < text.size(); ++i)
        count += is(text[i - 1] == kSeparator) & is(text[i] != kSeparator);
    return count;
}

} // namespace

// Splits at runs of spaces; leading and trailing spaces make no element.
std::vector<std::wstring> pzScript::splitElements(const std::wstring& text) {
    std::vector<std::wstring> elements;
    // The start of an element is found before the loop tests it, so text that is empty or all
    // spaces gives an empty vector. After the last element the search for the next start gives
    // npos, which ends the loop even when trailing spaces remain.
    std::size_t start = text.find_first_not_of(pzScript::kElementSeparator);
    while (start != std::wstring::npos) {
        const std::size_t end = text.find(pzScript::kElementSeparator, start);
        elements.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        start = end == std::wstring::npos ? end : text.find_first_not_of(pzScript::kElementSeparator, end);
    }
    return elements;
}

// ---- common frame ----

const pzFunction& pzScript::currentFunction() const {
    // There is no range check: mFnIndex must already be the index of a known function. init() sets
    // it to pzFunction::kUnknown, and extractFunctionName() looks it up for each call.
    return *mFunctions[static_cast<std::size_t>(mFnIndex)];
}

const pzArgumentText& pzScript::currentArgument() const {
    return mArguments[static_cast<std::size_t>(mArgIndex)];
}

// The wide copy is made once per argument and kept in mWidened, with mWidenedIndex telling which
// argument it belongs to. recycleArguments() sets that index to -1 for each new call; without
// this, argument 0 of the next call would get the text of the previous one. The returned reference
// changes its content as soon as another argument is widened, so it must not be held across a
// change of mArgIndex.
const std::wstring& pzScript::currentText() const {
    if (mWidenedIndex != mArgIndex) {
        currentArgument().widenInto(mWidened);
        mWidenedIndex = mArgIndex;
    }
    return mWidened;
}

std::wstring pzScript::argumentExcerpt() const {
    return extractErrScriptPart(getCharPositionFrom(mArgIndex, false), getCharPositionTo(mArgIndex, false));
}

// Elements count from 0 and runs of spaces do not count, the same numbering that readNumberList()
// uses.
std::wstring pzScript::elementExcerpt(std::int32_t element) const {
    return extractErrScriptPart(getCharPositionFrom(mArgIndex, false), getCharPositionTo(mArgIndex, false),
                                element);
}

// Evaluation starts after extractArguments() has read the call to its closing bracket, so the line
// number recorded is the one the reader has reached by then, while the excerpt is taken from the
// positions of the argument itself.
void pzScript::setArgumentError(std::int16_t code) {
    setError(code, mLineNumber, mFnName, mArgIndex, argumentExcerpt());
}

void pzScript::setElementError(std::int16_t code, std::int32_t element) {
    setError(code, mLineNumber, mFnName, mArgIndex, elementExcerpt(element));
}

// True means that the argument is dealt with, either by an error or by a void value, and the
// evaluator must return at once in both cases. A quoted empty string does not count as empty,
// since extractString() keeps a mark on each side of the content.
bool pzScript::handleEmptyArgument() {
    if (!currentArgument().empty())
        return false;
    if (currentFunction().getArgIsRequired(mArgIndex)) {
        setArgumentError(pzError::kNotEnoughData);
        return true;
    }
    mAssign->addVoid();
    isAssignError();
    return true;
}

// The first character alone decides: a letter leads to the constants, while a digit, sign or point
// leads to the number syntax.
bool pzScript::isConstantText(const std::wstring& text) const {
    return !text.empty() && pzCharacter::isLetter(text.front());
}

// Looks at the stored argument directly, so the test does not fill the wide copy behind
// currentText().
bool pzScript::isConstantArgument() const {
    return !currentArgument().empty() && pzCharacter::isLetter(currentArgument().front());
}

// An unknown name gives an empty string with the error set. Callers decide by isError(), as
// readConstantValue() does, and not by the text.
std::wstring pzScript::evaluateConstant(std::int16_t classID, const std::wstring& name) {
    const std::int16_t index = pzConstants::getIndex(classID, name);
    if (index == pzConstants::kUnknown) {
        setArgumentError(pzError::kInvalidConstant);
        return std::wstring();
    }
    return pzConstants::getValue(classID, index);
}

// Names of a combinable class joined by "+": each name once, blanks allowed around "+".
std::int32_t pzScript::evaluateCombinedConstants(std::int16_t classID, const std::wstring& text) {
    // The state tells what may come next; blanks leave it unchanged. In "A + B" it goes from
    // kStart to kAfterName, kAfterPlus and kAfterName again, and the result is the sum of the two
    // values.
    enum class State { kStart, kAfterName, kAfterPlus };
    std::vector<bool> used(static_cast<std::size_t>(pzConstants::getNumOfConstants(classID)), false);
    std::int32_t sum = 0;
    State state = State::kStart;
    // The 0 returned on failure can also be a genuine sum, so the caller has to ask isError().
    auto fail = [&] {
        setArgumentError(pzError::kInvalidConstant);
        return 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (c == pzCharacter::kSpace || c == pzCharacter::kTab || c == pzCharacter::kVerticalTab) {
            ++i;
        } else if (c == kCombineCharacter) {
            // A "+" needs a name before it, which refuses a leading "+" and "A++B".
            if (state != State::kAfterName)
                return fail();
            state = State::kAfterPlus;
            ++i;
        } else if (pzCharacter::isAlphaNum(c)) {
            // Two names with only blanks between them, as in "A B", are refused.
            if (state == State::kAfterName)
                return fail();
            std::size_t end = i;
            while (end < text.size() && pzCharacter::isAlphaNum(text[end]))
                ++end;
            const std::int16_t index = pzConstants::getIndex(classID, text.substr(i, end - i));
            // The unknown index has to be ruled out first, because it must not be used to index
            // the vector. A repeated name is refused, as its value would be added twice.
            if (index == pzConstants::kUnknown || used[static_cast<std::size_t>(index)])
                return fail();
            used[static_cast<std::size_t>(index)] = true;
            sum += pzLong::toValue(pzConstants::getValue(classID, index));
            state = State::kAfterName;
            i = end;
        } else {
            return fail();
        }
    }
    // A trailing "+" is an error. Text without any name would give 0 and no error, but
    // evaluateScalar() comes here only with text that starts with a letter.
    return state == State::kAfterPlus ? fail() : sum;
}

bool pzScript::readConstantValue(std::wstring& value) {
    // Where the argument takes no constants, a word is reported as a wrong value; kInvalidConstant
    // is kept for names that are missing from an existing class.
    const std::int16_t classID = currentFunction().getArgConstantType(mArgIndex);
    if (classID == pzConstants::kNoConst) {
        setArgumentError(pzError::kValueError);
        return false;
    }
    value = evaluateConstant(classID, currentText());
    return !isError();
}

// ---- numbers ----

template <class Char>
std::int16_t pzScript::readNumber(NumberKind kind, std::basic_string_view<Char> text, double& value) {
    const bool decimals = kind != NumberKind::kShort && kind != NumberKind::kLong;
    std::string_view number;
    // Only one-byte text can be viewed as a std::string_view without a copy; wide text goes
    // through narrowNumber() below.
    if constexpr (std::is_same_v<Char, char>) {
        if (isNumberAsWritten(text, decimals))
            number = text;
    }
    // Still empty means that the text could not be used in place, or that it was empty itself,
    // which narrowNumber() passes on as empty. From here number may point into mNumberText, which
    // the next call overwrites, so the view must not outlive this call.
    if (number.empty()) {
        if (!narrowNumber(text, decimals, mNumberText))
            return pzError::kValueError;   // as the syntax check answers
        number = mNumberText;
    }
    std::int16_t code = pzError::kNoError;
    // Syntax comes before conversion in each case, so malformed text gets the syntax check's code
    // and only well-formed text can be out of range for its type.
    switch (kind) {
    case NumberKind::kShort:
        code = pzNumberSyntax::integer(number);
        return code != pzError::kNoError ? code : readChecked<std::int16_t>(number, value);
    case NumberKind::kLong:
        code = pzNumberSyntax::integer(number);
        return code != pzError::kNoError ? code : readChecked<std::int32_t>(number, value);
    case NumberKind::kDouble:
        code = pzNumberSyntax::real(number);
        return code != pzError::kNoError ? code : readChecked<double>(number, value);
    case NumberKind::kFloat:
    case NumberKind::kAngle:
        code = pzNumberSyntax::fixedPoint(number);
        return code != pzError::kNoError ? code : readChecked<float>(number, value);
    }
    // Each kind listed above returns from the switch; this answers a value outside the list.
    return pzError::kValueError;
}

// The descriptor's bounds as the kind compares them: integers against whole bounds.
void pzScript::currentBounds(NumberKind kind, double& low, double& high) const {
    low = currentFunction().getArgMinValue(mArgIndex);
    high = currentFunction().getArgMaxValue(mArgIndex);
    if (kind == NumberKind::kShort) {
        low = pzMath::roundToShort(low);
        high = pzMath::roundToShort(high);
    } else if (kind == NumberKind::kLong) {
        low = pzMath::roundToLong(low);
        high = pzMath::roundToLong(high);
    }
}

// The value must already fit the kind's type, which holds for results of readNumber() and of the
// constants' conversions. Angles stay in degrees up to this point, so the bounds checked earlier
// are in degrees too.
void pzScript::appendNumber(NumberKind kind, double value) {
    switch (kind) {
    case NumberKind::kShort: mAssign->addShort(static_cast<std::int16_t>(value)); break;
    case NumberKind::kLong: mAssign->addLong(static_cast<std::int32_t>(value)); break;
    case NumberKind::kFloat: mAssign->addFloat(static_cast<float>(value)); break;
    case NumberKind::kDouble: mAssign->addDouble(value); break;
    case NumberKind::kAngle: mAssign->addFloat(pzMath::degToRad(static_cast<float>(value))); break;
    }
    isAssignError();
}

void pzScript::appendNumberList(NumberKind kind, const std::vector<double>& values) {
    const auto count = static_cast<std::int32_t>(values.size());
    switch (kind) {
    case NumberKind::kShort: {
        std::vector<std::int16_t> items(values.begin(), values.end());
        mAssign->addShortArray(count, items.data());
        break;
    }
    case NumberKind::kLong: {
        std::vector<std::int32_t> items(values.begin(), values.end());
        mAssign->addLongArray(count, items.data());
        break;
    }
    case NumberKind::kDouble:
        mAssign->addDoubleArray(count, values.data());
        break;
    case NumberKind::kFloat:
    case NumberKind::kAngle: {
        // The named local vector selects the overload for floats, which may change and move from
        // it while the caller's doubles stay intact. That overload also does the isAssignError()
        // call, hence the return.
        std::vector<float> items(values.begin(), values.end());
        return appendNumberList(kind, items);
    }
    }
    isAssignError();
}

// Uses up the caller's vector: the elements are changed in place and then moved away, so it must
// not be read afterwards.
void pzScript::appendNumberList(NumberKind kind, std::vector<float>& values) {
    if (kind == NumberKind::kAngle) {
        // Angles become radians by one factor, the degree-to-radian ratio as a float.
        const auto factor = static_cast<float>(pzMath::degToRad(1.0));
        // Adding 0.0F turns a negative zero into a plain zero, so "-0" does not come out as -0,
        // and leaves other values as they are.
        for (float& value : values)
            value = value * factor + 0.0F;
    }
    mAssign->addFloatArray(std::move(values));
    isAssignError();
}

// A constant's value text read as the kind's type; never held to the bounds.
void pzScript::appendConstantScalar(NumberKind kind, const std::wstring& value) {
    switch (kind) {
    case NumberKind::kShort: return appendNumber(kind, pzShort::toValue(value));
    case NumberKind::kLong: return appendNumber(kind, pzLong::toValue(value));
    case NumberKind::kDouble: return appendNumber(kind, pzDouble::toValue(value));
    case NumberKind::kFloat:
    case NumberKind::kAngle: return appendNumber(kind, pzFloat::toValue(value));
    }
}

// The order is fixed: empty arguments first, since the later steps expect text, then names, then
// numbers. Each step that fails has recorded its error before returning, and nothing is appended
// after it.
void pzScript::evaluateScalar(NumberKind kind) {
    if (handleEmptyArgument())
        return;
    const std::wstring& text = currentText();
    if (isConstantText(text)) {
        const std::int16_t classID = currentFunction().getArgConstantType(mArgIndex);
        const bool integral = kind == NumberKind::kShort || kind == NumberKind::kLong;
        // Sums of names make sense only for the integer kinds; for the others even a combinable
        // class is read as one single name.
        if (integral && pzConstants::isCombinable(classID)) {
            const std::int32_t sum = evaluateCombinedConstants(classID, text);
            if (isError())
                return;
            // A short keeps the low 16 bits of the sum.
            return appendNumber(kind, kind == NumberKind::kShort ? pzValueConversions::low16(sum) : sum);
        }
        std::wstring value;
        if (readConstantValue(value))
            appendConstantScalar(kind, value);
        return;
    }
    double value = 0.0;
    const std::int16_t code = readNumber(kind, std::wstring_view(text), value);
    if (code != pzError::kNoError)
        return setArgumentError(code);
    double low = 0.0;
    double high = 0.0;
    currentBounds(kind, low, high);
    // Both bounds are allowed values. A number too large for its type has already left with the
    // same code from readNumber().
    if (value < low || value > high)
        return setArgumentError(pzError::kOutOfRange);
    appendNumber(kind, value);
}

template <class T, class Char>
bool pzScript::readNumberList(NumberKind kind, std::basic_string_view<Char> text, std::vector<T>& values) {
    constexpr auto kSeparator = static_cast<Char>(kElementSeparator);
    values.clear();
    // The exact count is reserved up front, so the vector does not grow while a long list is read.
    values.reserve(countElements(text));
    std::int32_t element = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == kSeparator) {
            ++i;
            continue;
        }
        // Elements are mostly a few characters: a plain scan finds their end sooner than a
        // call that searches.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != kSeparator)
            ++end;
        double value = 0.0;
        // The first refused element ends the reading with its own number: in "5  x7" the "x7" is
        // element 1, however many spaces precede it. The values read so far remain in the vector,
        // so the caller must go by the result. Text without elements gives an empty list and true.
        const std::int16_t code = readNumber(kind, text.substr(i, end - i), value);
        if (code != pzError::kNoError) {
            setElementError(code, element);
            return false;
        }
        values.push_back(static_cast<T>(value));
        ++element;
        i = end;
    }
    return true;
}

template <class T>
bool pzScript::readCurrentNumberList(NumberKind kind, std::vector<T>& values) {
    // The generic lambda accepts a view of either character width, so a list can be read without
    // the wide copy of currentText().
    return readCurrent([&](auto text) { return readNumberList(kind, text, values); });
}

// The template bodies are in this source file, so other files can link only to the instantiations
// named here; a further element type or text width needs its own line.
template bool pzScript::readCurrentNumberList(NumberKind, std::vector<double>&);
template bool pzScript::readCurrentNumberList(NumberKind, std::vector<float>&);
template bool pzScript::readNumberList(NumberKind, std::wstring_view, std::vector<double>&);

template <class T>
void pzScript::evaluateListOf(NumberKind kind) {
    std::vector<T> values;
    // The whole list is read before any bound is checked. With bounds 0 to 10, "50 x" therefore
    // reports element 1 as malformed and not element 0 as out of range. Each element adds exactly
    // one value, so the index in the loop below is also the element number for the excerpt.
    if (!readCurrentNumberList(kind, values))
        return;
    double low = 0.0;
    double high = 0.0;
    currentBounds(kind, low, high);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] < low || values[i] > high)
            return setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(i));
    appendNumberList(kind, values);
}

void pzScript::evaluateList(NumberKind kind) {
    if (handleEmptyArgument())
        return;
    // A single constant stands for the list as one scalar of the element type.
    if (evaluateNamed([&](const std::wstring& value) { appendConstantScalar(kind, value); }))
        return;
    // Floats and angles are collected as float, so that the finished vector can be handed over
    // without a copy. The other kinds share double, which holds every short and long exactly.
    if (kind == NumberKind::kFloat || kind == NumberKind::kAngle)
        evaluateListOf<float>(kind);
    else
        evaluateListOf<double>(kind);
}

void pzScript::evaluateShort() { evaluateScalar(NumberKind::kShort); }
// Read exactly like a short, including names joined by "+" where the argument's constant class is
// combinable.
void pzScript::evaluatePattern() { evaluateScalar(NumberKind::kShort); }
void pzScript::evaluateLong() { evaluateScalar(NumberKind::kLong); }
void pzScript::evaluateFloat() { evaluateScalar(NumberKind::kFloat); }
void pzScript::evaluateDouble() { evaluateScalar(NumberKind::kDouble); }
void pzScript::evaluateAngle() { evaluateScalar(NumberKind::kAngle); }
void pzScript::evaluateShortArray() { evaluateList(NumberKind::kShort); }
void pzScript::evaluateLongArray() { evaluateList(NumberKind::kLong); }
void pzScript::evaluateFloatArray() { evaluateList(NumberKind::kFloat); }
void pzScript::evaluateDoubleArray() { evaluateList(NumberKind::kDouble); }
void pzScript::evaluateAngleArray() { evaluateList(NumberKind::kAngle); }
