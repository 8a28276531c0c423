// Elementary functions, factorial, radix and angle conversions of pzMath.
#include "base/pzMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Trelvin {

namespace {

// std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
// magnitude and the sign put back: -8 gives about -2.
template <typename Real>
Real realCubicRoot(Real x) {
    const Real third = static_cast<Real>(0.3333333333333333);
    return x >= 0 ? std::pow(x, third) : -std::pow(-x, third);
}

template <typename Real>
Real sinHypOf(Real x) {
    return (std::exp(x) - std::exp(-x)) * static_cast<Real>(0.5);
}

template <typename Real>
Real cosHypOf(Real x) {
    return (std::exp(x) + std::exp(-x)) * static_cast<Real>(0.5);
}

template <typename Real>
Real areaCscHypOf(Real x, Real epsilon) {
    // Within epsilon of zero 1 / x would be huge or infinite, so that range returns 0.
    if (x > epsilon || x < -epsilon)
        return std::log(1 / x + std::sqrt(1 / (x * x) + 1));
    return 0;
}

// The fraction term of Stirling's series with the rational correction the system has
// always used for non-whole positive arguments.
template <typename Real>
Real factorialOfFraction(Real x) {
    const Real a = static_cast<Real>(0.08106103);
    const Real b = static_cast<Real>(0.1121105);
    const Real c = static_cast<Real>(2.410858);
    const Real d = static_cast<Real>(1.452342);
    // For x = 0.5 the exponent is 0.405465 - 0.5 - 0.026247 = -0.120782, which gives about 0.88623
    // for 0.5!.
    return std::exp((x + static_cast<Real>(0.5)) * std::log(x + 1) - x - x * (a * x + b) / (x * (x + c) + d));
}

// x! for whole x, multiplied from the left in the value's precision; x itself carries any
// hair of fraction the whole-number test let through.
template <typename Real>
Real factorialOfWhole(Real x) {
    // This test has to precede the cast below: a huge x wouldn't fit std::int32_t, and that
    // conversion is undefined.
    if (x > 171)
        return std::numeric_limits<Real>::infinity();   // beyond every finite double factorial
    const auto n = static_cast<std::int32_t>(x);
    if (n <= 1)
        return x;
    Real product = x;
    // Stops as soon as the product overflows, which a float does at 35!, long before the limit of
    // 171. For 5 the factors 5, 4, 3, 2, 1 give 120.
    for (std::int32_t k = n - 1; k >= 1 && std::isfinite(product); --k)
        product *= static_cast<Real>(k);
    return product;
}

// '0' and every character that isn't a hex digit share the final return, so a bad digit counts as
// 0 and isn't reported.
std::int32_t hexDigitValue(std::uint32_t c) {
    if (c >= '1' && c <= '9')
        return static_cast<std::int32_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::int32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::int32_t>(c - 'a' + 10);
    return 0;
}

// Goes through unsigned char because plain char may be signed, and a negative one would turn into
// a huge code.
std::uint32_t code(char c) { return static_cast<unsigned char>(c); }
std::uint32_t code(wchar_t c) { return static_cast<std::uint32_t>(c); }

} // namespace

float pzMath::sqrt(float x) { return std::sqrt(x); }
double pzMath::sqrt(double x) { return std::sqrt(x); }
float pzMath::cubicRoot(float x) { return realCubicRoot(x); }
double pzMath::cubicRoot(double x) { return realCubicRoot(x); }
float pzMath::sin(float x) { return std::sin(x); }
double pzMath::sin(double x) { return std::sin(x); }
float pzMath::cos(float x) { return std::cos(x); }
double pzMath::cos(double x) { return std::cos(x); }
float pzMath::tan(float x) { return std::tan(x); }
double pzMath::tan(double x) { return std::tan(x); }
float pzMath::arcSin(float x) { return std::asin(x); }
double pzMath::arcSin(double x) { return std::asin(x); }
float pzMath::arcCos(float x) { return std::acos(x); }
double pzMath::arcCos(double x) { return std::acos(x); }
float pzMath::arcTan(float x) { return std::atan(x); }
double pzMath::arcTan(double x) { return std::atan(x); }
float pzMath::arcTan2(float y, float x) { return std::atan2(y, x); }
double pzMath::arcTan2(double y, double x) { return std::atan2(y, x); }
float pzMath::sinHyp(float x) { return sinHypOf(x); }
double pzMath::sinHyp(double x) { return sinHypOf(x); }
float pzMath::cosHyp(float x) { return cosHypOf(x); }
double pzMath::cosHyp(double x) { return cosHypOf(x); }
float pzMath::areaSinHyp(float x) { return std::log(x + std::sqrt(x * x + 1.0f)); }
double pzMath::areaSinHyp(double x) { return std::log(x + std::sqrt(x * x + 1.0)); }
// Defined for x >= 1; between -1 and 1 the square root is of a negative number and gives NaN.
float pzMath::areaCosHyp(float x) { return std::log(x + std::sqrt(x * x - 1.0f)); }
double pzMath::areaCosHyp(double x) { return std::log(x + std::sqrt(x * x - 1.0)); }
// Needs x strictly between -1 and 1: the logarithm is infinite at either end, and outside the
// quotient is negative and gives NaN. areaCotHyp needs the opposite, |x| above 1.
float pzMath::areaTanHyp(float x) { return 0.5f * std::log((1.0f + x) / (1.0f - x)); }
double pzMath::areaTanHyp(double x) { return 0.5 * std::log((1.0 + x) / (1.0 - x)); }
float pzMath::areaCotHyp(float x) { return 0.5f * std::log((x + 1.0f) / (x - 1.0f)); }
double pzMath::areaCotHyp(double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }
// Needs x above 0 and at most 1: a larger x makes the root's argument negative, and 0 divides by
// zero.
float pzMath::areaSecHyp(float x) { return std::log((1.0f + std::sqrt(1.0f - x * x)) / x); }
double pzMath::areaSecHyp(double x) { return std::log((1.0 + std::sqrt(1.0 - x * x)) / x); }
float pzMath::areaCscHyp(float x) { return areaCscHypOf(x, floatEpsilon()); }
double pzMath::areaCscHyp(double x) { return areaCscHypOf(x, doubleEpsilon()); }
float pzMath::logN(float x) { return std::log(x); }
double pzMath::logN(double x) { return std::log(x); }
float pzMath::log10(float x) { return std::log10(x); }
double pzMath::log10(double x) { return std::log10(x); }
float pzMath::log2(float x) { return static_cast<float>(static_cast<double>(std::log(x)) / kLog2); }
double pzMath::log2(double x) { return std::log(x) / kLog2; }
float pzMath::logX(float x, float base) { return std::log(x) / std::log(base); }
double pzMath::logX(double x, double base) { return std::log(x) / std::log(base); }
float pzMath::exp(float x) { return std::exp(x); }
double pzMath::exp(double x) { return std::exp(x); }
float pzMath::pow(float x, float y) { return std::pow(x, y); }
double pzMath::pow(double x, double y) { return std::pow(x, y); }

// Extends x! to real x. Negative arguments are first mapped to non-negative ones, so the recursion
// goes only one level deep.
double pzMath::factorial(double x) {
    if (abs(x) < doubleEpsilon())
        return 1.0;
    if (x < 0.0) {
        // Uses x! = (x + 1)! / (x + 1): -0.5 becomes 0.5! / 0.5, about 1.7725. The reflection
        // below wouldn't do here, because -1 - x would still be negative.
        if (x > -1.0)
            return factorial(x + 1.0) / (x + 1.0);
        // For -1.5 this is -pi / (0.5! * sin(-1.5 pi)), about -3.545.
        return -kPi100 / (factorial(-1.0 - x) * std::sin(kPi100 * x));   // reflection
    }
    return isInteger(x) ? factorialOfWhole(x) : factorialOfFraction(x);
}

float pzMath::factorial(float x) {
    if (abs(x) < floatEpsilon())
        return 1.0f;
    if (x < 0.0f) {
        if (x > -1.0f)
            return factorial(x + 1.0f) / (x + 1.0f);
        // The reflection goes through the double overload, and only the final result is narrowed.
        const double wide = x;
        return static_cast<float>(-kPi100 / (factorial(-1.0 - wide) * std::sin(kPi100 * wide)));
    }
    return isInteger(x) ? factorialOfWhole(x) : factorialOfFraction(x);
}

std::int32_t pzMath::hexToDec(char c) { return hexDigitValue(code(c)); }

std::int32_t pzMath::hexToDec(char c1, char c2) { return 16 * hexToDec(c1) + hexToDec(c2); }

// The most significant digit comes first: 'F', 'F', '1', '0' gives 256 * 255 + 16 = 65296.
std::int32_t pzMath::hexToDec(char c1, char c2, char c3, char c4) {
    return 256 * hexToDec(c1, c2) + hexToDec(c3, c4);
}

std::int32_t pzMath::hexToDecimal(wchar_t c) { return hexDigitValue(code(c)); }

std::int32_t pzMath::hexToDecimal(wchar_t c1, wchar_t c2) { return 16 * hexToDecimal(c1) + hexToDecimal(c2); }

std::int32_t pzMath::hexToDecimal(wchar_t c1, wchar_t c2, wchar_t c3, wchar_t c4) {
    return 256 * hexToDecimal(c1, c2) + hexToDecimal(c3, c4);
}

// Reads the decimal digits of n as octal digits: 17 gives 7 + 1 * 8 = 15. Digits 8 and 9 aren't
// rejected but weighted like the others, so 19 gives 17.
std::int32_t pzMath::octalToDecimal(std::int32_t n) {
    if (n <= 0)
        return 0;
    std::int64_t result = 0;
    std::int64_t weight = 1;
    for (; n > 0; n /= 10, weight *= 8)
        result += (n % 10) * weight;
    return static_cast<std::int32_t>(result);
}

std::int32_t pzMath::decimalToOctal(std::int32_t n) {
    std::ostringstream octal;
    // The reverse packing: 15 becomes the text 17 and then the number 17. A negative n is printed
    // as its 32-bit pattern, so -1 gives 37777777777, which needs the long long before the cap
    // applies.
    octal << std::oct << static_cast<std::uint32_t>(n);
    const long long asDecimal = std::stoll(octal.str());
    return static_cast<std::int32_t>(std::min<long long>(asDecimal, maxLongValue()));
}

std::string pzMath::decToHex(std::uint32_t value, std::uint32_t digits, bool upperCase) {
    const char* table = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;   // least significant digit first
    // Zero produces no digits, so with digits == 0 the result for 0 is an empty string.
    for (; value != 0; value >>= 4)
        text.push_back(table[value & 0xFu]);
    if (digits == 0) {
        std::reverse(text.begin(), text.end());
        return text;
    }
    // These zeros lead the text after the reversal, and substr keeps its last characters: 0x1F
    // gives 001F for 4 digits and F for 1, dropping the high digit without notice.
    text.append(16, '0');
    std::reverse(text.begin(), text.end());
    // A count beyond the padded text throws std::out_of_range here, as it always has.
    return text.substr(text.size() - digits);
}

} // namespace Trelvin
