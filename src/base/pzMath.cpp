#include "base/pzMath.h"

#include <cmath>
#include <limits>

namespace Trelvin {

namespace {

// Halves away from zero: add or subtract 0.5 in the value's own precision, then cut toward
// zero. The caller has made sure the result fits 32 bits.
template <typename Real>
std::int32_t roundHalfAway(Real x) {
    const Real half = static_cast<Real>(0.5);
    return static_cast<std::int32_t>(x >= 0 ? x + half : x - half);
}

// A threshold and the value every argument beyond it rounds to.
template <typename Real, typename Result>
struct Clamp {
    Real threshold;
    Result value;
};

// The common rounding: clamp at the thresholds (reached counts), then halves away from zero.
// NaN gives 0.
template <typename Result, typename Real>
Result clampedRound(Real x, Clamp<Real, Result> upper, Clamp<Real, Result> lower) {
    if (x >= upper.threshold)
        return upper.value;
    if (x <= lower.threshold)
        return lower.value;
    if (std::isnan(x))
        return Result{0};
    return static_cast<Result>(roundHalfAway(x));
}

// The same rule for any magnitude. Beyond 2^(mantissa bits) every value is whole already,
// and adding 0.5 there could round to the wrong neighbour.
template <typename Real>
Real roundWhole(Real x) {
    constexpr Real kAllWhole = static_cast<Real>(1ull << std::numeric_limits<Real>::digits) / 2;
    if (!(std::fabs(x) < kAllWhole))
        return x;   // whole already, infinite or NaN
    const Real half = static_cast<Real>(0.5);
    return std::trunc(x >= 0 ? x + half : x - half);
}

// The round-to-decimals scales (0 to 9 digits) come from tables; other counts use powers.
constexpr double kScales[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1e6, 1e7, 1e8, 1e9};
constexpr double kInverseScales[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 1e-05, 1e-06, 1e-07, 1e-08, 1e-09};
constexpr float kScalesF[] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1e6f, 1e7f, 1e8f, 1e9f};
constexpr float kInverseScalesF[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 1e-05f, 1e-06f, 1e-07f, 1e-08f, 1e-09f};

// 10^n by repeated multiplication in the value's precision, then inverted for negative n.
template <typename Real>
Real powerOfTen(std::int16_t n) {
    Real power = 1;
    for (int i = 0; i < std::abs(static_cast<int>(n)); ++i)
        power *= 10;
    return n < 0 ? 1 / power : power;
}

template <typename Real>
bool isEven(Real whole) {
    return std::fabs(std::fmod(whole, static_cast<Real>(2))) < pzMath::kEpsilon;
}

// The decimal exponent with a tolerance of one unit in the last place of the logarithm, so
// that a value a hair below a power of ten counts as that power and an exact power of ten,
// above or below 1, gives its own exponent. Formed with one rounding (a fused multiply-add).
template <typename Real>
std::int16_t decimalExponent(Real x, Real epsilon) {
    if (x == 0 || !std::isfinite(x))
        return 0;
    const Real l = std::log10(std::fabs(x));
    return static_cast<std::int16_t>(std::floor(std::fma(std::fabs(l) + 1, epsilon, l)));
}

} // namespace

std::int16_t pzMath::abs(std::int16_t x) {
    return static_cast<std::int16_t>(x < 0 ? -x : x);   // -32768 wraps to itself
}

std::int32_t pzMath::abs(std::int32_t x) {
    return x < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(x)) : x;
}

std::int16_t pzMath::roundToShort(double x) {
    return clampedRound<std::int16_t>(x, {32767.5, 32767}, {-32768.5, -32768});
}

std::int16_t pzMath::roundToShort(float x) {
    return clampedRound<std::int16_t>(x, {32767.5f, 32767}, {-32768.5f, -32768});
}

std::int32_t pzMath::roundToLong(double x) {
    return clampedRound<std::int32_t>(x, {2147483647.5, maxLongValue()}, {-2147483648.5, minLongValue()});
}

std::int32_t pzMath::roundToLong(float x) {
    return clampedRound<std::int32_t>(x, {2147483648.0f, maxLongValue()}, {-2147483648.0f, minLongValue()});
}

std::uint32_t pzMath::roundToUInt(double x) {
    if (x >= 2147483647.5)
        return 2147483647u;
    if (!(x > 0.0))
        return 0u;   // zero, negative and NaN
    return static_cast<std::uint32_t>(x + 0.5);
}

double pzMath::round(double x) {
    return clampedRound<double>(x, {2147483647.5, 2147483647.0}, {-2147483648.5, -2147483648.0});
}

float pzMath::round(float x) {
    return clampedRound<float>(x, {2147483648.0f, 2147483648.0f}, {-2147483648.0f, -2147483648.0f});
}

// Multiplies by the tabled reciprocal rather than dividing, as the number formats always
// have: round(0.3, 1) is 3 * 0.1 = 0.30000000000000004.
double pzMath::round(double x, std::int16_t digits) {
    if (digits >= 0 && digits <= 9)
        return roundWhole(x * kScales[digits]) * kInverseScales[digits];
    const double scale = std::pow(10.0, digits);
    return roundWhole(x * scale) / scale;
}

float pzMath::round(float x, std::int16_t digits) {
    if (digits >= 0 && digits <= 9)
        return roundWhole(x * kScalesF[digits]) * kInverseScalesF[digits];
    const float scale = powerOfTen<float>(digits);
    return roundWhole(x * scale) / scale;
}

std::int16_t pzMath::roundToEvenShort(float x) {
    const float lo = std::floor(x);
    const float hi = std::ceil(x);
    const float even = isEven(lo) ? lo : (isEven(hi) ? hi : lo - 1.0f);
    if (!std::isfinite(even))
        return 0;
    // Keep the low 16 bits, two's complement, of whatever whole number came out.
    const auto low16 = static_cast<std::int32_t>(std::fmod(even, 65536.0f));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low16));
}

float pzMath::floor(float x) { return std::floor(x); }
double pzMath::floor(double x) { return std::floor(x); }
float pzMath::ceil(float x) { return std::ceil(x); }
double pzMath::ceil(double x) { return std::ceil(x); }
float pzMath::mod(float x, float y) { return std::fmod(x, y); }
double pzMath::mod(double x, double y) { return std::fmod(x, y); }

double pzMath::integ(double x) {
    double whole = 0.0;
    std::modf(x, &whole);
    return whole;
}

double pzMath::frac(double x) {
    double whole = 0.0;
    return std::modf(x, &whole);
}

float pzMath::integ(float x) { return static_cast<float>(integ(static_cast<double>(x))); }
float pzMath::frac(float x) { return static_cast<float>(frac(static_cast<double>(x))); }

bool pzMath::isInteger(double x) { return abs(frac(x)) < kEpsilon; }
bool pzMath::isInteger(float x) { return abs(frac(x)) < kEpsilon; }

std::int16_t pzMath::exponent(double x) { return decimalExponent(x, doubleEpsilon()); }
std::int16_t pzMath::exponent(float x) { return decimalExponent(x, floatEpsilon()); }

double pzMath::mantissa(double x, std::int16_t e) { return x / powerOfTen<double>(e); }
float pzMath::mantissa(float x, std::int16_t e) { return x / powerOfTen<float>(e); }

} // namespace Trelvin
