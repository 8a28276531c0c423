#pragma once

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzPrimitive.h"
#include "values/pzStringOLD.h"
#include "values/pzValueConversions.h"

#include <cstdint>
#include <string>
#include <type_traits>

// The syntax checks of number texts, shared by the scalar values and the number arrays.
// Each answers pzError::kNoError or pzError::kValueError; no blanks, no grouping, no comma.
namespace pzNumberSyntax {
std::int16_t integer(const std::wstring& text);      // optional sign, digits
std::int16_t fixedPoint(const std::wstring& text);   // optional sign, digits, at most one point
std::int16_t real(const std::wstring& text);         // as fixedPoint, then an optional exponent
} // namespace pzNumberSyntax

// One typed number value: the common body of pzShort, pzLong, pzFloat and pzDouble.
// Derived names the kind: its kClassName, kID, kDumpLabel and the static verifySyntax.
template <class T, class Derived>
class pzScalar : public pzPrimitive {
public:
    using ValueType = T;
    // Range bounds: 32-bit integers for the integer kinds, doubles for the real kinds.
    using Bound = std::conditional_t<std::is_integral_v<T>, std::int32_t, double>;
    static constexpr bool kIsReal = std::is_floating_point_v<T>;

    pzScalar() : mClassName(Derived::kClassName) { setDefaults(); }
    explicit pzScalar(T value) : mClassName(Derived::kClassName), mValue(value) {}
    pzScalar(const pzScalar& other) : pzPrimitive(other), mClassName(Derived::kClassName), mValue(other.mValue) {}
    // Only the number of the other is taken; null gives the defaults.
    explicit pzScalar(const Derived* other) : mClassName(Derived::kClassName) {
        if (other == nullptr)
            setDefaults();
        else
            mValue = other->getValue();
    }

    std::int16_t getID() const override { return Derived::kID; }
    std::int32_t getNumOfItems() const override { return 1; }

    std::wstring toString() const override {
        if (hasFormat())
            return formatValue(static_cast<double>(mValue));
        if constexpr (kIsReal)
            return pzStringOLD::toString(static_cast<double>(mValue));
        else
            return std::to_wstring(mValue);
    }
    std::int16_t toShort() const override { return pzValueConversions::convert<std::int16_t>(mValue); }
    std::int32_t toLong() const override { return pzValueConversions::convert<std::int32_t>(mValue); }
    float toFloat() const override { return pzValueConversions::convert<float>(mValue); }
    double toDouble() const override { return pzValueConversions::convert<double>(mValue); }

    // A scalar answers index 0 with its value and every other index with nothing.
    std::wstring toStringNth(std::int32_t index) const override { return index == 0 ? toString() : std::wstring(); }
    std::int16_t toShortNth(std::int32_t index) const override { return index == 0 ? toShort() : 0; }
    std::int32_t toLongNth(std::int32_t index) const override { return index == 0 ? toLong() : 0; }
    float toFloatNth(std::int32_t index) const override { return index == 0 ? toFloat() : 0.0f; }
    double toDoubleNth(std::int32_t index) const override { return index == 0 ? toDouble() : 0.0; }

    void setDefaults() override {
        pzPrimitive::setDefaults();
        mValue = 0;
    }

    void dump(std::int16_t level, const std::wstring& path) const override {
        dumpFields(level, path, mClassName, [&] { pzLogFile::write(Derived::kDumpLabel, mValue); });
        pzPrimitive::dump(level, path);
    }

    virtual T getValue() const { return mValue; }
    // Copies the number only, not the formatter or the error; null resets the value.
    virtual void set(const Derived* other) {
        if (other == nullptr)
            setDefaults();
        else
            mValue = other->getValue();
    }
    virtual void setValue(T value) { mValue = value; }

    // Checks the text (the real kinds first turn its first comma into a point) and stores
    // its number. A number beyond the type is refused with kOutOfRange; the value then
    // stays as it was, as for a text of the wrong syntax.
    virtual std::int16_t setValue(const std::wstring& text) {
        std::wstring number = text;
        if constexpr (kIsReal)
            pzStringOLD::commaToPoint(number);
        const std::int16_t code = Derived::verifySyntax(number);
        if (code != pzError::kNoError)
            return code;
        T read{};
        if (pzValueConversions::readLeading(number, read) == pzValueConversions::ReadStatus::kOutOfRange)
            return pzError::kOutOfRange;
        mValue = read;
        return pzError::kNoError;
    }

    virtual std::int16_t verifyRange(Bound min, Bound max) const { return verifyRange(mValue, min, max); }

    // The number that a text denotes, read as a wide input stream reads it. Meant for texts
    // that verifySyntax accepted; a number beyond the type gives the nearest limit.
    static T toValue(const std::wstring& text) { return pzValueConversions::readLeadingValue<T>(text); }

    // Both bounds belong to the range.
    static std::int16_t verifyRange(T number, Bound min, Bound max) {
        const auto widened = static_cast<Bound>(number);
        return (widened < min || widened > max) ? pzError::kOutOfRange : pzError::kNoError;
    }

    // Whole numbers of the real kinds: a fraction below 1e-10 in magnitude.
    static bool isInteger(T number)
        requires kIsReal
    {
        return Trelvin::pzMath::isInteger(static_cast<double>(number));
    }
    bool isInteger() const
        requires kIsReal
    {
        return isInteger(mValue);
    }

private:
    std::wstring mClassName;
    T mValue{};
};
