// Reductions of pzMath over arrays of the system's four numeric types.
#include "base/pzMath.h"

#include <cstddef>
#include <type_traits>

namespace Trelvin {

namespace {

// Non-positive is "below 1" for the integers, which is the same as <= 0.
template <typename T>
bool isNonNegative(T x) { return x >= 0; }
template <typename T>
bool isNonPositive(T x) { return x <= 0; }

// One pass: start from the first element of the class and take each element of the class
// that beats the running value strictly. `none` is the answer when no element qualifies.
template <typename T, typename InClass, typename Better>
T reduce(const std::vector<T>& v, InClass inClass, Better better, T none) {
    // An empty vector gives 0 whatever none is, so posMin answers 0 for {} but -1 for {-3}.
    if (v.empty())
        return T{0};
    bool found = false;
    // This placeholder is never compared: until found is true, the || below short-circuits before
    // better runs.
    T best{};
    for (T x : v) {
        if (!inClass(x))
            continue;
        if (!found || better(x, best))
            best = x;
        found = true;
    }
    return found ? best : none;
}

template <typename T>
T smallest(const std::vector<T>& v) {
    return reduce(v, [](T) { return true; }, [](T a, T b) { return a < b; }, T{0});
}

template <typename T>
T largest(const std::vector<T>& v) {
    return reduce(v, [](T) { return true; }, [](T a, T b) { return a > b; }, T{0});
}

// Returns the magnitude, not the element: {-3, 2, -7} gives 2. The search starts from the first
// element because a start of 0 would beat every other magnitude.
template <typename T>
T smallestMagnitude(const std::vector<T>& v) {
    if (v.empty())
        return T{0};
    T best = pzMath::abs(v.front());
    for (T x : v)
        if (pzMath::abs(x) < best)
            best = pzMath::abs(x);
    return best;
}

template <typename T>
T largestMagnitude(const std::vector<T>& v) {
    if (v.empty())
        return T{0};
    T best = pzMath::abs(v.front());
    for (T x : v)
        if (pzMath::abs(x) > best)
            best = pzMath::abs(x);
    return best;
}

// With no element >= 0 the answer is -1, which lies outside the class and so can't be mistaken for
// a found value. Zero belongs to the class: {-4, 0, 6} gives 0.
template <typename T>
T positiveMin(const std::vector<T>& v) {
    return reduce(v, isNonNegative<T>, [](T a, T b) { return a < b; }, T(-1));
}

template <typename T>
T positiveMax(const std::vector<T>& v) {
    return reduce(v, isNonNegative<T>, [](T a, T b) { return a > b; }, T(-1));
}

// Picks the element furthest below zero; zero itself qualifies, and 1 marks a vector of strictly
// positive values. {-5, 0, 3} gives -5 here and 0 from negativeMax.
template <typename T>
T negativeMin(const std::vector<T>& v) {
    return reduce(v, isNonPositive<T>, [](T a, T b) { return a < b; }, T(1));
}

template <typename T>
T negativeMax(const std::vector<T>& v) {
    return reduce(v, isNonPositive<T>, [](T a, T b) { return a > b; }, T(1));
}

// Integers wrap around as their own width does (unsigned arithmetic, then back).
template <typename T>
T total(const std::vector<T>& v) {
    if constexpr (std::is_integral_v<T>) {
        using Unsigned = std::make_unsigned_t<T>;
        // Signed overflow would be undefined for 32-bit elements, so the sum runs in the unsigned
        // type. For 16-bit elements the + promotes to int and the outer cast cuts it back: 30000 +
        // 30000 is 60000, which returns as -5536.
        Unsigned sum = 0;
        for (T x : v)
            sum = static_cast<Unsigned>(sum + static_cast<Unsigned>(x));
        return static_cast<T>(sum);
    } else {
        T sum = 0;
        for (T x : v)
            sum += x;
        return sum;
    }
}

// Floating arrays let a later equal extreme take over; integer arrays keep the first.
template <typename T, typename Better>
std::int32_t extremeIndex(const std::vector<T>& v, Better better) {
    // Index 0 is also the answer for an empty vector, so callers must check for emptiness before
    // indexing with the result.
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        // For {2, 1, 1} a minimum search returns 2 for float or double and 1 for the integer
        // types, since better is strict and only the floating case accepts equality.
        const bool takesTie = std::is_floating_point_v<T> && v[i] == v[best];
        if (better(v[i], v[best]) || takesTie)
            best = i;
    }
    return static_cast<std::int32_t>(best);
}

template <typename T>
std::int32_t indexOfMin(const std::vector<T>& v) {
    return extremeIndex(v, [](T a, T b) { return a < b; });
}

template <typename T>
std::int32_t indexOfMax(const std::vector<T>& v) {
    return extremeIndex(v, [](T a, T b) { return a > b; });
}

} // namespace

#define PZ_MATH_REDUCTION(Result, member, helper)                                   \
    Result pzMath::member(const std::vector<std::int16_t>& v) { return helper(v); } \
    Result pzMath::member(const std::vector<std::int32_t>& v) { return helper(v); } \
    Result pzMath::member(const std::vector<float>& v) { return helper(v); }        \
    Result pzMath::member(const std::vector<double>& v) { return helper(v); }

// Each overload returns its own element type, so a 16-bit sum stays 16 bits wide and wraps there.
// PZ_MATH_REDUCTION is for results whose type is fixed, such as an index.
#define PZ_MATH_SAME_TYPE_REDUCTION(member, helper)                                          \
    std::int16_t pzMath::member(const std::vector<std::int16_t>& v) { return helper(v); }  \
    std::int32_t pzMath::member(const std::vector<std::int32_t>& v) { return helper(v); }  \
    float pzMath::member(const std::vector<float>& v) { return helper(v); }                \
    double pzMath::member(const std::vector<double>& v) { return helper(v); }

PZ_MATH_SAME_TYPE_REDUCTION(min, smallest)
PZ_MATH_SAME_TYPE_REDUCTION(max, largest)
PZ_MATH_SAME_TYPE_REDUCTION(absMin, smallestMagnitude)
PZ_MATH_SAME_TYPE_REDUCTION(absMax, largestMagnitude)
PZ_MATH_SAME_TYPE_REDUCTION(posMin, positiveMin)
PZ_MATH_SAME_TYPE_REDUCTION(posMax, positiveMax)
PZ_MATH_SAME_TYPE_REDUCTION(negMin, negativeMin)
PZ_MATH_SAME_TYPE_REDUCTION(negMax, negativeMax)
PZ_MATH_SAME_TYPE_REDUCTION(sum, total)
PZ_MATH_REDUCTION(std::int32_t, minIndex, indexOfMin)
PZ_MATH_REDUCTION(std::int32_t, maxIndex, indexOfMax)

#undef PZ_MATH_REDUCTION
#undef PZ_MATH_SAME_TYPE_REDUCTION

} // namespace Trelvin
