/*
 * Gives one stored number the whole typed-value interface: its text, its conversions, its indexed
 * reads and its parsing from text. Derived is consulted at compile time for its name, ID, dump
 * label and syntax check, so one body serves each kind without a virtual call for these. A text
 * enters through setValue, which checks the syntax, reads the number and stores it only when both
 * steps succeed. Reads go the other way, from mValue through a formatter or a conversion, and
 * leave the value unchanged.
 */
#pragma once

// The members of pzScalar, included only by the four kinds' sources, each of which
// instantiates the template once.
#include "values/pzScalar.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzStringOLD.h"
#include "values/pzValueConversions.h"

template <class T, class Derived>
pzScalar<T, Derived>::pzScalar() : mClassName(Derived::kClassName) {
    // During construction this virtual call runs the version of this class, not an override in
    // Derived.
    setDefaults();
}

template <class T, class Derived>
pzScalar<T, Derived>::pzScalar(T value) : mClassName(Derived::kClassName), mValue(value) {}

// Takes over the base part as well as the number, unlike the constructor from a Derived pointer,
// which goes through set.
template <class T, class Derived>
pzScalar<T, Derived>::pzScalar(const pzScalar& other)
    : pzPrimitive(other), mClassName(Derived::kClassName), mValue(other.mValue) {}

template <class T, class Derived>
pzScalar<T, Derived>::pzScalar(const Derived* other) : mClassName(Derived::kClassName) {
    set(other);
}

template <class T, class Derived>
pzScalar<T, Derived>::~pzScalar() = default;

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::getID() const {
    return Derived::kID;
}

template <class T, class Derived>
std::int32_t pzScalar<T, Derived>::getNumOfItems() const {
    return 1;
}

template <class T, class Derived>
std::wstring pzScalar<T, Derived>::toString() const {
    // A held formatter wins over the plain notation. It works on doubles, which hold each 16-bit
    // or 32-bit integer and each float exactly.
    if (hasFormat())
        return formatValue(static_cast<double>(mValue));
    if constexpr (kIsReal)
        return pzStringOLD::toString(static_cast<double>(mValue));
    else
        return std::to_wstring(mValue);
}

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::toShort() const {
    return pzValueConversions::convert<std::int16_t>(mValue);
}

template <class T, class Derived>
std::int32_t pzScalar<T, Derived>::toLong() const {
    return pzValueConversions::convert<std::int32_t>(mValue);
}

template <class T, class Derived>
float pzScalar<T, Derived>::toFloat() const {
    return pzValueConversions::convert<float>(mValue);
}

template <class T, class Derived>
double pzScalar<T, Derived>::toDouble() const {
    return pzValueConversions::convert<double>(mValue);
}

template <class T, class Derived>
std::wstring pzScalar<T, Derived>::toStringNth(std::int32_t index) const {
    // Index 0 goes through toString, so a held formatter applies here too.
    return index == 0 ? toString() : std::wstring();
}

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::toShortNth(std::int32_t index) const {
    return index == 0 ? toShort() : std::int16_t{0};
}

template <class T, class Derived>
std::int32_t pzScalar<T, Derived>::toLongNth(std::int32_t index) const {
    return index == 0 ? toLong() : 0;
}

template <class T, class Derived>
float pzScalar<T, Derived>::toFloatNth(std::int32_t index) const {
    return index == 0 ? toFloat() : 0.0f;
}

template <class T, class Derived>
double pzScalar<T, Derived>::toDoubleNth(std::int32_t index) const {
    return index == 0 ? toDouble() : 0.0;
}

template <class T, class Derived>
void pzScalar<T, Derived>::setDefaults() {
    pzPrimitive::setDefaults();
    mValue = 0;
}

template <class T, class Derived>
void pzScalar<T, Derived>::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] { pzLogFile::write(Derived::kDumpLabel, mValue); });
    pzPrimitive::dump(level, path);
}

template <class T, class Derived>
void pzScalar<T, Derived>::set(const Derived* other) {
    // Null also resets the base part through setDefaults, whereas a real source changes nothing
    // but mValue.
    if (other == nullptr)
        setDefaults();
    else
        mValue = other->getValue();
}

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::setValue(const std::wstring& text) {
    // Works on a copy because commaToPoint edits in place. For a double "3,5" becomes "3.5";
    // pzShort keeps the comma, and its syntax check refuses the text.
    std::wstring number = text;
    if constexpr (kIsReal)
        pzStringOLD::commaToPoint(number);
    // The check must come before the reading: readLeading takes a number from the start of a text,
    // so "12abc" could otherwise be stored as 12.
    const std::int16_t code = Derived::verifySyntax(number);
    if (code != pzError::kNoError)
        return code;
    // Reading into a local keeps mValue intact on refusal. For pzShort "70000" passes the syntax
    // check but exceeds 32767, so kOutOfRange is returned and the old number stays.
    T read{};
    if (pzValueConversions::readLeading(number, read) == pzValueConversions::ReadStatus::kOutOfRange)
        return pzError::kOutOfRange;
    mValue = read;
    return pzError::kNoError;
}

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::verifyRange(Bound min, Bound max) const {
    return verifyRange(mValue, min, max);
}

template <class T, class Derived>
T pzScalar<T, Derived>::toValue(const std::wstring& text) {
    return pzValueConversions::readLeadingValue<T>(text);
}

template <class T, class Derived>
std::int16_t pzScalar<T, Derived>::verifyRange(T number, Bound min, Bound max) {
    // Integers are compared in 32 bits, so a short can be checked against bounds such as 0 to
    // 40000 without the upper bound wrapping.
    const auto widened = static_cast<Bound>(number);
    return (widened < min || widened > max) ? pzError::kOutOfRange : pzError::kNoError;
}

template <class T, class Derived>
bool pzScalar<T, Derived>::isInteger(T number)
{
    return Trelvin::pzMath::isInteger(static_cast<double>(number));
}

template <class T, class Derived>
bool pzScalar<T, Derived>::isInteger() const
{
    return isInteger(mValue);
}
