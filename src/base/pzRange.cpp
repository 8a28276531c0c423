/*
 * Applies optional limits to single numbers and to runs of array elements. The setters store a
 * limit together with its flag, and both trimming and testing consult the flag first, so the
 * number of an unset limit has no effect on either. Short and float values are widened to the type
 * of their limits; all trimming meets in one clamp template and all array tests in one run test
 * that records the failing index. Serialization hands two callbacks to pzSerialize, which supplies
 * the writer and the stream they print to.
 */
#include "base/pzRange.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <algorithm>
#include <type_traits>

namespace Trelvin {

pzRange::pzRange(bool hasMin, bool hasMax, std::int32_t min, std::int32_t max)
    : mHasMinIntegerValue(hasMin), mHasMaxIntegerValue(hasMax), mMinIntegerValue(min), mMaxIntegerValue(max) {}

pzRange::pzRange(bool hasMin, bool hasMax, double min, double max)
    : mHasMinRealValue(hasMin), mHasMaxRealValue(hasMax), mMinRealValue(min), mMaxRealValue(max) {}

// mErrElementIndex is left out of the list on purpose of the copy rule: it falls back to its
// default member initializer, -1. A new field has to be added here by hand, or copies silently get
// its default instead of the source's value.
pzRange::pzRange(const pzRange& other)
    : mHasMinIntegerValue(other.mHasMinIntegerValue),
      mHasMaxIntegerValue(other.mHasMaxIntegerValue),
      mMinIntegerValue(other.mMinIntegerValue),
      mMaxIntegerValue(other.mMaxIntegerValue),
      mHasMinRealValue(other.mHasMinRealValue),
      mHasMaxRealValue(other.mHasMaxRealValue),
      mMinRealValue(other.mMinRealValue),
      mMaxRealValue(other.mMaxRealValue) {}

void pzRange::setMinValue(std::int32_t min) {
    mMinIntegerValue = min;
    mHasMinIntegerValue = true;
}

void pzRange::setMaxValue(std::int32_t max) {
    mMaxIntegerValue = max;
    mHasMaxIntegerValue = true;
}

// The argument type selects the set of limits: setRange(1, 5) changes the integer pair,
// setRange(1.0, 5.0) the real pair. The order of the two numbers is not checked.
void pzRange::setRange(std::int32_t min, std::int32_t max) {
    setMinValue(min);
    setMaxValue(max);
}

void pzRange::setMinValue(double min) {
    mMinRealValue = min;
    mHasMinRealValue = true;
}

void pzRange::setMaxValue(double max) {
    mMaxRealValue = max;
    mHasMaxRealValue = true;
}

void pzRange::setRange(double min, double max) {
    setMinValue(min);
    setMaxValue(max);
}

// The numbers are compared even where their flag is off, so two ranges with minimum 5 and no
// maximum differ if one stores 0 and the other 9 as the unused maximum.
bool pzRange::operator==(const pzRange& other) const {
    return mHasMinIntegerValue == other.mHasMinIntegerValue && mHasMaxIntegerValue == other.mHasMaxIntegerValue &&
           mMinIntegerValue == other.mMinIntegerValue && mMaxIntegerValue == other.mMaxIntegerValue;
}

// Compares in the type of the limits, not of the value, so a short meets 32-bit limits without
// narrowing them. Because the maximum is applied last, it wins when the limits cross: with minimum
// 10 and maximum 5, the value 7 becomes 10 and then 5.
template <typename T, typename Limit>
T pzRange::clamp(T value, bool hasMin, Limit min, bool hasMax, Limit max) {
    Limit r = value;
    if (hasMin && r < min)
        r = min;
    if (hasMax && r > max)
        r = max;
    return static_cast<T>(r);
}

std::int16_t pzRange::trim(std::int16_t value) const {
    return clamp(value, mHasMinIntegerValue, mMinIntegerValue, mHasMaxIntegerValue, mMaxIntegerValue);
}

std::int32_t pzRange::trim(std::int32_t value) const {
    return clamp(value, mHasMinIntegerValue, mMinIntegerValue, mHasMaxIntegerValue, mMaxIntegerValue);
}

// The limits are doubles, so the clamped result is rounded to float on return.
float pzRange::trim(float value) const {
    return clamp(value, mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue);
}

double pzRange::trim(double value) const {
    return clamp(value, mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue);
}

// The explicit widening selects the 32-bit overload; passing the short itself would call this
// method again without end.
bool pzRange::isValid(std::int16_t value) const { return isValid(std::int32_t{value}); }

bool pzRange::isValid(std::int32_t value) const {
    return !(mHasMinIntegerValue && value < mMinIntegerValue) && !(mHasMaxIntegerValue && value > mMaxIntegerValue);
}

bool pzRange::isValid(float value) const { return isValid(double{value}); }

// Written as "not below and not above" rather than "at least and at most", so NaN, for which both
// comparisons are false, counts as valid. Values equal to a limit pass too.
bool pzRange::isValid(double value) const {
    return !(mHasMinRealValue && value < mMinRealValue) && !(mHasMaxRealValue && value > mMaxRealValue);
}

// Shared by the eight array overloads below, which instantiate it for their four element types.
// NaN elements pass, as in the single-value test.
template <typename T>
bool pzRange::isValidRun(const std::vector<T>& v, std::uint32_t start, std::uint32_t count) const {
    if (start >= v.size())
        return true;
    // Clips the count to the elements left after start, which also keeps the sum from running past
    // the end: 10 elements, start 3 and count 0xFFFFFFFF give 3 + 7 = 10.
    const std::size_t end = start + std::min<std::size_t>(count, v.size() - start);
    constexpr bool kIsReal = std::is_floating_point_v<T>;
    const bool hasMin = kIsReal ? mHasMinRealValue : mHasMinIntegerValue;
    const bool hasMax = kIsReal ? mHasMaxRealValue : mHasMaxIntegerValue;
    // A double holds every 32-bit integer exactly, so comparing integer elements as doubles loses
    // nothing.
    const double min = kIsReal ? mMinRealValue : mMinIntegerValue;
    const double max = kIsReal ? mMaxRealValue : mMaxIntegerValue;
    // Every element meets the minimum before any meets the maximum.
    for (std::size_t i = start; hasMin && i < end; ++i) {
        if (static_cast<double>(v[i]) < min) {
            // With limits 0 to 10, the elements 20, -1 report index 1, not 0, because the minimum
            // pass ends the test first.
            mErrElementIndex = static_cast<std::int32_t>(i);
            return false;
        }
    }
    for (std::size_t i = start; hasMax && i < end; ++i) {
        if (static_cast<double>(v[i]) > max) {
            mErrElementIndex = static_cast<std::int32_t>(i);
            return false;
        }
    }
    // Success does not reset mErrElementIndex, so the index may stem from an earlier failure and
    // is meaningful only right after a false result.
    return true;
}

// The largest count stands for "to the end", since the run test clips it to what remains.
bool pzRange::isValid(const std::vector<std::int16_t>& v, std::uint32_t start) const {
    return isValidRun(v, start, 0xFFFFFFFFu);
}
bool pzRange::isValid(const std::vector<std::int32_t>& v, std::uint32_t start) const {
    return isValidRun(v, start, 0xFFFFFFFFu);
}
bool pzRange::isValid(const std::vector<float>& v, std::uint32_t start) const {
    return isValidRun(v, start, 0xFFFFFFFFu);
}
bool pzRange::isValid(const std::vector<double>& v, std::uint32_t start) const {
    return isValidRun(v, start, 0xFFFFFFFFu);
}
bool pzRange::isValid(const std::vector<std::int16_t>& v, std::uint32_t start, std::uint32_t count) const {
    return isValidRun(v, start, count);
}
bool pzRange::isValid(const std::vector<std::int32_t>& v, std::uint32_t start, std::uint32_t count) const {
    return isValidRun(v, start, count);
}
bool pzRange::isValid(const std::vector<float>& v, std::uint32_t start, std::uint32_t count) const {
    return isValidRun(v, start, count);
}
bool pzRange::isValid(const std::vector<double>& v, std::uint32_t start, std::uint32_t count) const {
    return isValidRun(v, start, count);
}

pzString pzRange::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path) const {
    const pzString longType(L"long");
    const pzString boolType(L"bool");
    const auto constants = [&longType](const pzSerialize& out, pzStreamStringOut& stream) {
        out.addConstant(stream, longType, pzString(L"kNoErroneousElementIndex"), kNoErroneousElementIndex);
    };
    // The real limits are not written.
    const auto variables = [&](const pzSerialize& out, pzStreamStringOut& stream) {
        // The shorter names below are padded with blanks to the 19 characters of this one, so the
        // values line up in the debug form.
        out.addVariable(stream, boolType, pzString(L"mHasMinIntegerValue"), mHasMinIntegerValue);
        out.addVariable(stream, boolType, pzString(L"mHasMaxIntegerValue"), mHasMaxIntegerValue);
        out.addVariable(stream, longType, pzString(L"mMinIntegerValue   "), mMinIntegerValue);
        out.addVariable(stream, longType, pzString(L"mMaxIntegerValue   "), mMaxIntegerValue);
        out.addVariable(stream, longType, pzString(L"mErrElementIndex   "), mErrElementIndex);
    };
    return pzSerialize::serializeClass(target, flags, depth, indentLevel, path, __FILE__, constants, variables);
}

} // namespace Trelvin
