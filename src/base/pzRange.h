#pragma once

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzString;

// Optional lower and upper limits, kept twice: as integers for short and long values and as
// reals for float and double values; the two sets are independent and an unset limit does
// not restrict. Clamps values, tests values and arrays, and remembers the index of the last
// array element that failed a test. Nothing requires the minimum to lie below the maximum.
class pzRange {
public:
    static constexpr std::int32_t kNoErroneousElementIndex = -1;

    pzRange() = default;
    pzRange(std::int16_t min, std::int16_t max) : pzRange(true, true, std::int32_t{min}, std::int32_t{max}) {}
    pzRange(std::int32_t min, std::int32_t max) : pzRange(true, true, min, max) {}
    pzRange(float min, float max) : pzRange(true, true, double{min}, double{max}) {}
    pzRange(double min, double max) : pzRange(true, true, min, max) {}
    pzRange(bool hasMin, bool hasMax, std::int32_t min, std::int32_t max);
    pzRange(bool hasMin, bool hasMax, double min, double max);
    // A copy starts without an erroneous index; an assignment carries it over.
    pzRange(const pzRange& other);
    pzRange& operator=(const pzRange& other) = default;

    static pzRange minValue(std::int32_t min) { return pzRange(true, false, min, std::int32_t{0}); }
    static pzRange maxValue(std::int32_t max) { return pzRange(false, true, std::int32_t{0}, max); }
    static pzRange minValue(double min) { return pzRange(true, false, min, 0.0); }
    static pzRange maxValue(double max) { return pzRange(false, true, 0.0, max); }

    void setMinValue(std::int32_t min);
    void setMaxValue(std::int32_t max);
    void setRange(std::int32_t min, std::int32_t max);
    void setMinValue(double min);
    void setMaxValue(double max);
    void setRange(double min, double max);

    // Only the integer limits take part.
    bool operator==(const pzRange& other) const;
    bool operator!=(const pzRange& other) const { return !(*this == other); }

    // Clamping: the minimum first, then the maximum; NaN passes unchanged.
    std::int16_t trim(std::int16_t value) const;
    std::int32_t trim(std::int32_t value) const;
    float trim(float value) const;
    double trim(double value) const;
    bool isValid(std::int16_t value) const;
    bool isValid(std::int32_t value) const;
    bool isValid(float value) const;
    bool isValid(double value) const;
    // Arrays: every element is compared with the minimum before any with the maximum; the
    // first failing element's index (in the whole array) is remembered. A start beyond the
    // end, or a count of 0, tests nothing.
    bool isValid(const std::vector<std::int16_t>& v) const { return isValid(v, 0); }
    bool isValid(const std::vector<std::int32_t>& v) const { return isValid(v, 0); }
    bool isValid(const std::vector<float>& v) const { return isValid(v, 0); }
    bool isValid(const std::vector<double>& v) const { return isValid(v, 0); }
    bool isValid(const std::vector<std::int16_t>& v, std::uint32_t start) const;
    bool isValid(const std::vector<std::int32_t>& v, std::uint32_t start) const;
    bool isValid(const std::vector<float>& v, std::uint32_t start) const;
    bool isValid(const std::vector<double>& v, std::uint32_t start) const;
    bool isValid(const std::vector<std::int16_t>& v, std::uint32_t start, std::uint32_t count) const;
    bool isValid(const std::vector<std::int32_t>& v, std::uint32_t start, std::uint32_t count) const;
    bool isValid(const std::vector<float>& v, std::uint32_t start, std::uint32_t count) const;
    bool isValid(const std::vector<double>& v, std::uint32_t start, std::uint32_t count) const;
    std::int32_t getLastErroneousElementIndex() const { return mErrElementIndex; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    template <typename T>
    bool isValidRun(const std::vector<T>& v, std::uint32_t start, std::uint32_t count) const;
    template <typename T, typename Limit>
    static T clamp(T value, bool hasMin, Limit min, bool hasMax, Limit max);

    bool mHasMinIntegerValue = false;
    bool mHasMaxIntegerValue = false;
    std::int32_t mMinIntegerValue = 0;
    std::int32_t mMaxIntegerValue = 0;
    bool mHasMinRealValue = false;
    bool mHasMaxRealValue = false;
    double mMinRealValue = 0.0;
    double mMaxRealValue = 0.0;
    mutable std::int32_t mErrElementIndex = kNoErroneousElementIndex;   // set by the const tests
};

} // namespace Trelvin
