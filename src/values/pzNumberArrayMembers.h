/*
 * Keeps a list of numbers in one vector and gives it the typed-value interface. Reads by index
 * test the position first and give zero or empty text outside the list. Range and whole-number
 * checks come down to a search for the first failing index, which report() turns into a code and a
 * position. Text is split, checked and appended token by token in parse(). Growth through set(),
 * addValue() and addValues() runs under guarded(), which records a failed allocation as an error
 * on the object.
 */
#pragma once

// The members of pzNumberArray, included only by the four kinds' sources, each of which
// instantiates the template once.
#include "values/pzNumberArray.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzStringOLD.h"
#include "values/pzTokenizer.h"
#include "values/pzValueConversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <string>
#include <utility>

namespace pzNumberArrayDetail {

// The array behind result must have room for two cells. Null means that the caller wants no
// details, and nothing is written.
inline void writeResult(std::int32_t* result, std::int32_t code, std::int32_t position) {
    if (result == nullptr)
        return;
    result[0] = code;
    result[1] = position;
}

// True with {kNoError, -1} when nothing failed, else false with {code, failing position}.
inline bool report(std::int32_t failing, std::int16_t code, std::int32_t* result) {
    // The searches that feed this start at index 0 or above, so a negative value can only mean
    // that no element failed.
    if (failing < 0) {
        writeResult(result, 0, -1);
        return true;
    }
    writeResult(result, code, failing);
    return false;
}

} // namespace pzNumberArrayDetail

// While the base part is being built, the virtual calls to setDefaults() and clear() reach the
// versions of this class and no override in Derived.
template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray() : mClassName(Derived::kClassName) {
    setDefaults();
}

// Reserves room only; the list stays empty. A negative capacity counts as 0, since the cast to an
// unsigned size would turn -1 into an enormous request. A failed allocation leaves the constructor
// as an exception, because guarded() is not used here.
template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(std::int32_t capacity) : mClassName(Derived::kClassName) {
    mValues.reserve(static_cast<std::size_t>(std::max(capacity, std::int32_t{0})));
}

template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(const std::vector<T>& values)
    : mClassName(Derived::kClassName), mValues(values) {}

template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(std::vector<T>&& values)
    : mClassName(Derived::kClassName), mValues(std::move(values)) {}

// A count below 1 or a null pointer gives an empty list.
template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(std::int32_t count, const T* values)
    : mClassName(Derived::kClassName) {
    if (count > 0 && values != nullptr)
        mValues.assign(values, values + count);
}

template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(const pzNumberArray& other)
    : pzPrimitive(other), mClassName(Derived::kClassName), mValues(other.mValues) {}

// Works as set() on a new object: null gives an empty list, and a failed allocation is recorded
// with setError() instead of being thrown.
template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::pzNumberArray(const Derived* other) : mClassName(Derived::kClassName) {
    set(other);
}

template <class T, class Derived, class Element>
pzNumberArray<T, Derived, Element>::~pzNumberArray() = default;

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::getID() const {
    return Derived::kID;
}

template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::getNumOfItems() const {
    return count();
}

// A list read as one number is its first element. An empty list gives 0, because nthAs() finds
// index 0 outside it. The three conversions below work the same way.
template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::toShort() const {
    return toShortNth(0);
}

template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::toLong() const {
    return toLongNth(0);
}

template <class T, class Derived, class Element>
float pzNumberArray<T, Derived, Element>::toFloat() const {
    return toFloatNth(0);
}

template <class T, class Derived, class Element>
double pzNumberArray<T, Derived, Element>::toDouble() const {
    return toDoubleNth(0);
}

template <class T, class Derived, class Element>
std::wstring pzNumberArray<T, Derived, Element>::toStringNth(std::int32_t n) const {
    return isInside(n) ? elementText(at(n)) : std::wstring();
}

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::toShortNth(std::int32_t n) const {
    return nthAs<std::int16_t>(n);
}

template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::toLongNth(std::int32_t n) const {
    return nthAs<std::int32_t>(n);
}

template <class T, class Derived, class Element>
float pzNumberArray<T, Derived, Element>::toFloatNth(std::int32_t n) const {
    return nthAs<float>(n);
}

template <class T, class Derived, class Element>
double pzNumberArray<T, Derived, Element>::toDoubleNth(std::int32_t n) const {
    return nthAs<double>(n);
}

template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::clear() {
    mValues.clear();
}

template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::getNumOfValues() const {
    return count();
}

template <class T, class Derived, class Element>
T pzNumberArray<T, Derived, Element>::getNthValue(std::int32_t n) const {
    return isInside(n) ? at(n) : T{};
}

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::addValues(const std::wstring& text, wchar_t separator) {
    return addValues(text, std::wstring(1, separator));
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::addValues(const std::wstring& text, wchar_t separator, std::int32_t* result) {
    return addValues(text, std::wstring(1, separator), result);
}

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max) const {
    return verifyRange(min, max, 0, count());
}

// count() is passed as the length although fewer elements may remain; sliceEnd() cuts the excess.
// With 5 elements and from 3, the end is min(3 + 5, 5) = 5, so elements 3 and 4 are checked.
template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max, std::int32_t from) const {
    return verifyRange(min, max, from, count());
}

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max, std::int32_t from,
                                                            std::int32_t n) const {
    return firstOutOfRange(min, max, from, n) < 0 ? pzError::kNoError : pzError::kOutOfRange;
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max, std::int32_t* result) const {
    return verifyRange(min, max, 0, count(), result);
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max, std::int32_t from,
                                                    std::int32_t* result) const {
    return verifyRange(min, max, from, count(), result);
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t n,
                                                    std::int32_t* result) const {
    return pzNumberArrayDetail::report(firstOutOfRange(min, max, from, n), pzError::kOutOfRange, result);
}

// An index outside the list gives false, whereas isInteger() over an empty slice gives true.
template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isNthInteger(std::int32_t n) const
{
    return isInside(n) && Trelvin::pzMath::isInteger(static_cast<double>(at(n)));
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger() const
{
    return firstNotWhole(0, count()) < 0;
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger(std::int32_t from) const
{
    return firstNotWhole(from, count()) < 0;
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger(std::int32_t from, std::int32_t n) const
{
    return firstNotWhole(from, n) < 0;
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger(std::int32_t* result) const
{
    return isInteger(0, count(), result);
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger(std::int32_t from, std::int32_t* result) const
{
    return isInteger(from, count(), result);
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::isInteger(std::int32_t from, std::int32_t n, std::int32_t* result) const
{
    return pzNumberArrayDetail::report(firstNotWhole(from, n), pzError::kValueError, result);
}

template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::transform(T offset, T scale)
    requires std::is_floating_point_v<T>
{
    // clang 14 instantiates constrained members with the class's explicit instantiation;
    // the whole-number kinds must compile to nothing here rather than warn.
    if constexpr (std::is_floating_point_v<T>) {
        // The parameters come as offset, then scale: transform(1, 2) turns 3 into 2 * 3 + 1 = 7,
        // while swapped arguments would give 5. fma rounds once, after the addition.
        for (T& v : mValues)
            v = std::fma(scale, v, offset);
    }
}

template <class T, class Derived, class Element>
template <class To>
To pzNumberArray<T, Derived, Element>::nthAs(std::int32_t n) const {
    return isInside(n) ? pzValueConversions::convert<To>(at(n)) : To{};
}

// Gives the index after the slice's last element. The sum is taken in 64 bits, since from 10 and n
// 2147483647 would overflow 32 bits; the minimum then brings it back to count(). A negative from
// still uses up length: from -2 and n 5 end at 3, so the searches look at elements 0 to 2.
template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::sliceEnd(std::int32_t from, std::int32_t n) const {
    const std::int64_t end = std::int64_t{from} + n;
    return static_cast<std::int32_t>(std::min<std::int64_t>(end, count()));
}

// The unformatted elements are written straight into the text, without a text of their
// own: a list of a quarter million numbers prints in milliseconds.
template <class T, class Derived, class Element>
std::wstring pzNumberArray<T, Derived, Element>::toString() const {
    std::wstring text;
    if (hasFormat()) {
        for (const T value : mValues)
            text += formatValue(static_cast<double>(value));
        return text;
    }
    // Written narrow first, then widened once at its exact length: a wide text sized by a
    // guess would hold four bytes for every character the guess overshot.
    constexpr std::size_t kTypicalLength = 4;
    std::string narrow;
    narrow.reserve(mValues.size() * kTypicalLength);
    // One buffer serves all elements. The append stops at the returned end, so digits left from a
    // longer number are not copied: 56 after 1234 leaves 5634 in the buffer, and the first two are
    // taken.
    std::array<char, pzStringOLD::kNumberTextSize> digits{};
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        if (i > 0)
            narrow += ' ';
        char* end = writeElement(digits.data(), mValues[i]);
        narrow.append(digits.data(), end);
    }
    text.assign(narrow.begin(), narrow.end());
    return text;
}

// Returns the position after the last character; the callers use it as the end of the text, so no
// closing zero is needed. Real kinds go through double, float included. The choice is made at
// compile time, so the other branch is not instantiated for the kind.
template <class T, class Derived, class Element>
char* pzNumberArray<T, Derived, Element>::writeElement(char* first, T value) {
    if constexpr (kIsReal)
        return pzStringOLD::writeNumber(first, static_cast<double>(value));
    else
        return std::to_chars(first, first + pzStringOLD::kNumberTextSize, value).ptr;
}

template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::setDefaults() {
    pzPrimitive::setDefaults();
    clear();
}

template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] { pzLogFile::write(Derived::kDumpLabel, mValues); });
    pzPrimitive::dump(level, path);
}

template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::set(const Derived* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;   // emptying first would lose the elements to copy
    // The old elements are gone before the new room is reserved, so a failed allocation leaves the
    // list empty with kOutOfMemory set.
    guarded(L"/set/1", [&] {
        mValues.clear();
        mValues.reserve(static_cast<std::size_t>(other->getNumOfValues()));
        for (std::int32_t i = 0; i < other->getNumOfValues(); ++i)
            mValues.push_back(other->getNthValue(i));
    });
    // Runs even when the copy failed. A formatter already held here stays when the other list has
    // none.
    if (other->hasFormat())
        setFormat(other->getFormat());
}

// push_back leaves the vector as it was when it cannot allocate, so a failure loses only the new
// value.
template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::addValue(T value) {
    guarded(L"/addValue/1", [&] { mValues.push_back(value); });
}

// Does nothing for n below 1 or null. values must not point into this list's own elements, which
// the vector's range insert does not allow.
template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::addValues(std::int32_t n, const T* values) {
    if (n < 1 || values == nullptr)
        return;
    guarded(L"/addValues/1", [&] { mValues.insert(mValues.end(), values, values + n); });
}

template <class T, class Derived, class Element>
std::int16_t pzNumberArray<T, Derived, Element>::addValues(const std::wstring& text,
                                                          const std::wstring& separators) {
    std::int32_t result[2] = {0, -1};
    if (parse(text, separators, result, L"/addValues/2"))
        return pzError::kNoError;
    return static_cast<std::int16_t>(result[0]);
}

template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::addValues(const std::wstring& text, const std::wstring& separators,
                                                  std::int32_t* result) {
    std::int32_t local[2] = {0, -1};
    const bool ok = parse(text, separators, local, L"/addValues/3");
    pzNumberArrayDetail::writeResult(result, local[0], local[1]);
    return ok;
}

// An empty token is taken as the end of the text. What values already holds stays in front.
template <class T, class Derived, class Element>
void pzNumberArray<T, Derived, Element>::toList(const std::wstring& text, std::vector<T>& values,
                                                wchar_t separator) {
    pzTokenizer tokenizer(text, separator, true);
    for (std::wstring token = tokenizer.getNextToken(); !token.empty(); token = tokenizer.getNextToken())
        values.push_back(Element::toValue(token));
}

template <class T, class Derived, class Element>
std::wstring pzNumberArray<T, Derived, Element>::elementText(T value) const {
    if (hasFormat())
        return formatValue(static_cast<double>(value));
    std::array<char, pzStringOLD::kNumberTextSize> digits{};
    return std::wstring(digits.data(), writeElement(digits.data(), value));
}

// Gives the first failing index, or -1 when the slice passes or holds no elements. For {5, 20, 7}
// with bounds 0 and 10 it stops at 1. The index counts from the start of the list, not of the
// slice.
template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::firstOutOfRange(Bound min, Bound max, std::int32_t from,
                                                                std::int32_t n) const {
    for (std::int32_t i = std::max(from, std::int32_t{0}); i < sliceEnd(from, n); ++i) {
        if (Element::verifyRange(at(i), min, max) != pzError::kNoError)
            return i;
    }
    return -1;
}

template <class T, class Derived, class Element>
std::int32_t pzNumberArray<T, Derived, Element>::firstNotWhole(std::int32_t from, std::int32_t n) const {
    for (std::int32_t i = std::max(from, std::int32_t{0}); i < sliceEnd(from, n); ++i) {
        if (!Trelvin::pzMath::isInteger(static_cast<double>(at(i))))
            return i;
    }
    return -1;
}

// Runs a step and turns std::bad_alloc into kOutOfMemory on this object, with a place such as
// pzLongArray/addValue/1. Other exceptions pass through. False means that the step was cut short;
// what it had changed by then stays.
template <class T, class Derived, class Element>
template <class Step>
bool pzNumberArray<T, Derived, Element>::guarded(const wchar_t* site, Step step) {
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + site);
        return false;
    }
}

// The whole parse runs under one guard: a failure to allocate ends it with kOutOfMemory.
template <class T, class Derived, class Element>
bool pzNumberArray<T, Derived, Element>::parse(const std::wstring& text, const std::wstring& separators,
                                               std::int32_t* result, const wchar_t* site) {
    // Counts tokens of this text from 0, not elements of the list, and lives outside the step so
    // that it is still known after an exception.
    std::int32_t position = 0;
    bool ok = true;
    const bool completed = guarded(site, [&] {
        pzTokenizer tokenizer(text, separators, true);
        for (std::wstring token = tokenizer.getNextToken(); !token.empty();
             token = tokenizer.getNextToken(), ++position) {
            // Comes before the syntax check, so that "2,5" is judged and read as "2.5".
            if constexpr (kIsReal)
                pzStringOLD::commaToPoint(token);
            std::int16_t code = Element::verifySyntax(token);
            T value{};
            // The number is read only after its syntax has passed. 3000000000 is a correct integer
            // but does not fit 32 bits, so that kind gives kOutOfRange.
            if (code == pzError::kNoError &&
                pzValueConversions::readLeading(token, value) == pzValueConversions::ReadStatus::kOutOfRange)
                code = pzError::kOutOfRange;
            if (code != pzError::kNoError) {
                pzNumberArrayDetail::writeResult(result, code, position);
                ok = false;
                // Leaves the step, not parse(): guarded() still returns true, and ok carries the
                // failure. A bad token sets no error on the object.
                return;
            }
            mValues.push_back(value);
        }
    });
    if (!completed) {
        pzNumberArrayDetail::writeResult(result, pzError::kOutOfMemory, position);
        return false;
    }
    // Text without tokens also ends here: nothing is added and the result is a success.
    if (ok)
        pzNumberArrayDetail::writeResult(result, pzError::kNoError, -1);
    return ok;
}
