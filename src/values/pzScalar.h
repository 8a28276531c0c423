#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// The syntax checks of number texts, shared by the scalar values and the number arrays.
// Each answers pzError::kNoError or pzError::kValueError; no blanks, no grouping, no comma.
// The narrow forms check a text already narrowed to ASCII by a reader.
namespace pzNumberSyntax {
std::int16_t integer(std::wstring_view text);      // optional sign, digits
std::int16_t fixedPoint(std::wstring_view text);   // optional sign, digits, at most one point
std::int16_t real(std::wstring_view text);         // as fixedPoint, then an optional exponent
std::int16_t integer(std::string_view text);
std::int16_t fixedPoint(std::string_view text);
std::int16_t real(std::string_view text);
} // namespace pzNumberSyntax

// One typed number value: the common body of pzShort, pzLong, pzFloat and pzDouble.
// Derived names the kind: its kClassName, kID, kDumpLabel and the static verifySyntax.
// The members are defined in pzScalarMembers.h and instantiated once per kind.
template <class T, class Derived>
class pzScalar : public pzPrimitive {
public:
    using ValueType = T;
    // Range bounds: 32-bit integers for the integer kinds, doubles for the real kinds.
    using Bound = std::conditional_t<std::is_integral_v<T>, std::int32_t, double>;
    static constexpr bool kIsReal = std::is_floating_point_v<T>;

    pzScalar();
    explicit pzScalar(T value);
    pzScalar(const pzScalar& other);
    // Only the number of the other is taken; null gives the defaults.
    explicit pzScalar(const Derived* other);
    ~pzScalar() override;

    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    std::wstring toString() const override;
    std::int16_t toShort() const override;
    std::int32_t toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    // A scalar answers index 0 with its value and every other index with nothing.
    std::wstring toStringNth(std::int32_t index) const override;
    std::int16_t toShortNth(std::int32_t index) const override;
    std::int32_t toLongNth(std::int32_t index) const override;
    float toFloatNth(std::int32_t index) const override;
    double toDoubleNth(std::int32_t index) const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual T getValue() const { return mValue; }
    // Copies the number only, not the formatter or the error; null resets the value.
    virtual void set(const Derived* other);
    virtual void setValue(T value) { mValue = value; }
    // Checks the text (the real kinds first turn its first comma into a point) and stores
    // its number. A number beyond the type is refused with kOutOfRange; the value then
    // stays as it was, as for a text of the wrong syntax.
    virtual std::int16_t setValue(const std::wstring& text);
    virtual std::int16_t verifyRange(Bound min, Bound max) const;

    // The number that a text denotes, read as a wide input stream reads it. Meant for texts
    // that verifySyntax accepted; a number beyond the type gives the nearest limit.
    static T toValue(const std::wstring& text);
    // Both bounds belong to the range.
    static std::int16_t verifyRange(T number, Bound min, Bound max);
    // Whole numbers: a fraction below 1e-10 in magnitude (always true for the integer kinds).
    static bool isInteger(T number);
    bool isInteger() const;

private:
    std::wstring mClassName;
    T mValue{};
};
