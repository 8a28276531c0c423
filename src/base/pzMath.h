#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// Static numeric helpers. Their rounding and tolerance rules decide how the whole system
// turns computed geometry into integers and when two values count as equal:
//  - rounding to integers takes halves away from zero and clamps at fixed thresholds, so
//    every result fits its type ("short" is 16-bit, "long" 32-bit, as on the original platforms);
//  - isEqual compares at machine precision scaled by the magnitudes; the fixed-tolerance
//    tests are named after their decimals (isEqual0001 is 0.0001).
// Float forms compute in single precision unless a member says otherwise.
class pzMath {
public:
    pzMath() = delete;

    static constexpr double kEpsilon = 1e-10;   // absolute tolerance of the numeric algorithms
    static constexpr double kLog10 = 2.302585092994046;
    static constexpr double kLog2 = 0.6931471805599453;
    static constexpr double kSqrt3 = 1.7320508075688772;
    static constexpr double kSqrt2 = 1.4142135623730951;
    static constexpr double kEuler = 2.718281828459045;
    static constexpr double kPi025 = 0.7853981633974483;
    static constexpr double kPi050 = 1.5707963267948966;
    static constexpr double kPi075 = 2.356194490192345;
    static constexpr double kPi100 = 3.141592653589793;
    static constexpr double kPi125 = 3.9269908169872414;
    static constexpr double kPi150 = 4.71238898038469;
    static constexpr double kPi175 = 5.497787143782138;
    static constexpr double kPi200 = 6.283185307179586;
    static constexpr double kPi250 = 7.853981633974483;
    static constexpr double kPi300 = 9.42477796076938;
    static constexpr double kPi350 = 10.995574287564276;
    static constexpr double kPi400 = 12.566370614359172;

    // Limits of the system's numeric types.
    static constexpr std::int16_t minShortValue() { return -32768; }
    static constexpr std::int16_t maxShortValue() { return 32767; }
    static constexpr std::int32_t minLongValue() { return -2147483647 - 1; }
    static constexpr std::int32_t maxLongValue() { return 2147483647; }
    static constexpr float minFloatValue() { return 1.17549435e-38f; }
    static constexpr float maxFloatValue() { return 3.40282347e+38f; }
    static constexpr float floatEpsilon() { return 1.1920928955078125e-07f; }
    static constexpr double minDoubleValue() { return 2.2250738585072014e-308; }
    static constexpr double maxDoubleValue() { return 1.7976931348623157e+308; }
    static constexpr double doubleEpsilon() { return 2.220446049250313e-16; }

    // Elementary value operations. min and max return the second argument on a tie (and,
    // for floating values, when the comparison is unordered); abs of the most negative
    // integer stays itself.
    static std::int16_t abs(std::int16_t x);
    static std::int32_t abs(std::int32_t x);
    static float abs(float x) { return x < 0.0f ? -x : x; }
    static double abs(double x) { return x < 0.0 ? -x : x; }
    static std::int16_t min(std::int16_t a, std::int16_t b) { return a < b ? a : b; }
    static std::int32_t min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static float min(float a, float b) { return a < b ? a : b; }
    static double min(double a, double b) { return a < b ? a : b; }
    static std::int16_t max(std::int16_t a, std::int16_t b) { return a > b ? a : b; }
    static std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static double max(double a, double b) { return a > b ? a : b; }
    static double max(double a, double b, double c) { return max(max(a, b), c); }
    static double max(double a, double b, double c, double d) { return max(max(a, b, c), d); }
    // The low test comes first: with low > high a value below low gives low.
    static std::int16_t clamp(std::int16_t x, std::int16_t low, std::int16_t high) { return clampOf(x, low, high); }
    static std::int32_t clamp(std::int32_t x, std::int32_t low, std::int32_t high) { return clampOf(x, low, high); }
    static float clamp(float x, float low, float high) { return clampOf(x, low, high); }
    static double clamp(double x, double low, double high) { return clampOf(x, low, high); }
    static bool isBetween(std::int16_t x, std::int16_t low, std::int16_t high) { return low <= x && x <= high; }
    static bool isBetween(std::int32_t x, std::int32_t low, std::int32_t high) { return low <= x && x <= high; }
    static bool isBetween(float x, float low, float high) { return low <= x && x <= high; }
    static bool isBetween(double x, double low, double high) { return low <= x && x <= high; }
    static std::int32_t sgn(std::int32_t x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }
    static double sgn(double x) { return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0); }
    static std::int32_t sgn2(std::int32_t x) { return x < 0 ? -1 : 1; }
    static double sgn2(double x) { return x < 0.0 ? -1.0 : 1.0; }
    static double absMin(double a, double b) { return min(abs(a), abs(b)); }
    static double absMax(double a, double b) { return max(abs(a), abs(b)); }

    // Tolerant comparison; every test is a strict "less than".
    static bool isEqual01(double x) { return abs(x) < 0.01; }
    static bool isEqual001(double x) { return abs(x) < 0.001; }
    static bool isEqual0001(double x) { return abs(x) < 0.0001; }
    static bool isEqual01(double a, double b) { return abs(a - b) < 0.01; }
    static bool isEqual001(double a, double b) { return abs(a - b) < 0.001; }
    static bool isEqual0001(double a, double b) { return abs(a - b) < 0.0001; }
    static double relEpsilon(double x) { return abs(x) * doubleEpsilon() + doubleEpsilon(); }
    static bool isEqual(double a, double b) { return abs(a - b) < min(relEpsilon(a), relEpsilon(b)); }

    // Rounding: halves away from zero, clamped to the result type; NaN gives 0.
    static std::int16_t roundToShort(double x);
    static std::int16_t roundToShort(float x);
    static std::int32_t roundToLong(double x);
    static std::int32_t roundToSInt(double x) { return roundToLong(x); }
    static std::int32_t roundToLong(float x);
    static std::uint32_t roundToUInt(double x);   // at most 2147483647, the signed maximum
    static double round(double x);                 // clamped to the 32-bit range
    static float round(float x);                   // clamped to +-2147483648
    // Rounds to a number of decimals (negative counts round to tens, hundreds...). Unlike
    // the integer rounding it is not clamped: round(1e6, 4) is 1000000.
    static double round(double x, std::int16_t digits);
    static float round(float x, std::int16_t digits);
    // Nearest even whole number; results beyond 16 bits keep their low 16 bits.
    static std::int16_t roundToEvenShort(float x);

    static float floor(float x);
    static double floor(double x);
    static float ceil(float x);
    static double ceil(double x);
    static float mod(float x, float y);
    static double mod(double x, double y);
    static float integ(float x);
    static double integ(double x);
    static float frac(float x);
    static double frac(double x);
    static bool isInteger(float x);
    static bool isInteger(double x);
    // The decimal exponent: the largest whole e with 10^e <= |x|, a value a hair below a power
    // of ten counting as that power; 0 for 0 (and for infinities and NaN).
    static std::int16_t exponent(float x);
    static std::int16_t exponent(double x);
    static float mantissa(float x, std::int16_t e);
    static double mantissa(double x, std::int16_t e);

    // Elementary functions. The hyperbolic functions are computed from the two exponentials.
    static float sqrt(float x);
    static double sqrt(double x);
    static float cubicRoot(float x);
    static double cubicRoot(double x);
    static float sin(float x);
    static double sin(double x);
    static float cos(float x);
    static double cos(double x);
    static float tan(float x);
    static double tan(double x);
    static float cot(float x) { return cos(x) / sin(x); }
    static double cot(double x) { return cos(x) / sin(x); }
    static float sec(float x) { return 1.0f / cos(x); }
    static double sec(double x) { return 1.0 / cos(x); }
    static float csc(float x) { return 1.0f / sin(x); }
    static double csc(double x) { return 1.0 / sin(x); }
    static float arcSin(float x);
    static double arcSin(double x);
    static float arcCos(float x);
    static double arcCos(double x);
    static float arcTan(float x);
    static double arcTan(double x);
    static float arcTan2(float y, float x);
    static double arcTan2(double y, double x);
    static float arcCot(float x) { return arcTan(1.0f / x); }
    static double arcCot(double x) { return arcTan(1.0 / x); }
    static float arcSec(float x) { return arcCos(1.0f / x); }
    static double arcSec(double x) { return arcCos(1.0 / x); }
    static float arcCsc(float x) { return arcSin(1.0f / x); }
    static double arcCsc(double x) { return arcSin(1.0 / x); }
    static float sinHyp(float x);
    static double sinHyp(double x);
    static float cosHyp(float x);
    static double cosHyp(double x);
    static float tanHyp(float x) { return sinHyp(x) / cosHyp(x); }
    static double tanHyp(double x) { return sinHyp(x) / cosHyp(x); }
    static float cotHyp(float x) { return cosHyp(x) / sinHyp(x); }
    static double cotHyp(double x) { return cosHyp(x) / sinHyp(x); }
    static float secHyp(float x) { return 1.0f / cosHyp(x); }
    static double secHyp(double x) { return 1.0 / cosHyp(x); }
    static float cscHyp(float x) { return 1.0f / sinHyp(x); }
    static double cscHyp(double x) { return 1.0 / sinHyp(x); }
    static float areaSinHyp(float x);
    static double areaSinHyp(double x);
    static float areaCosHyp(float x);
    static double areaCosHyp(double x);
    static float areaTanHyp(float x);
    static double areaTanHyp(double x);
    static float areaCotHyp(float x);
    static double areaCotHyp(double x);
    static float areaSecHyp(float x);
    static double areaSecHyp(double x);
    static float areaCscHyp(float x);
    static double areaCscHyp(double x);
    static float logN(float x);
    static double logN(double x);
    static float log10(float x);
    static double log10(double x);
    static float log2(float x);
    static double log2(double x);
    static float logX(float x, float base);
    static double logX(double x, double base);
    static float exp(float x);
    static double exp(double x);
    static float pow(float x, float y);
    static double pow(double x, double y);

    // x! for whole and fractional arguments (reflection for negatives); gamma(x) = (x - 1)!.
    static float factorial(float x);
    static double factorial(double x);
    static float gamma(float x) { return factorial(x - 1.0f); }
    static double gamma(double x) { return factorial(x - 1.0); }

    static float degToRad(float x) { return x * 0.017453292f; }
    static double degToRad(double x) { return x * 0.017453292519943295; }
    static float radToDeg(float x) { return x * 57.29578f; }
    static double radToDeg(double x) { return x * 57.29577951308232; }
    // Hexadecimal digits; any character that is no digit (and "0") counts 0.
    static std::int32_t hexToDec(char c);
    static std::int32_t hexToDec(char c1, char c2);
    static std::int32_t hexToDec(char c1, char c2, char c3, char c4);
    static std::int32_t hexToDecimal(wchar_t c);
    static std::int32_t hexToDecimal(wchar_t c1, wchar_t c2);
    static std::int32_t hexToDecimal(wchar_t c1, wchar_t c2, wchar_t c3, wchar_t c4);
    // Reads the decimal digits of n as octal digits (8 and 9 count with their own value).
    static std::int32_t octalToDecimal(std::int32_t n);
    // The octal digits of n read as a decimal number; saturates at 2147483647.
    static std::int32_t decimalToOctal(std::int32_t n);
    // Exactly `digits` hex digits (leading zeros, more significant digits dropped), or as
    // many as the value needs for 0 (none for the value 0). More digits than the value's
    // plus sixteen throws std::out_of_range.
    static std::string decToHex(std::uint32_t value, std::uint32_t digits, bool upperCase);

    // Reductions over arrays; an empty array gives 0. posMin/posMax consider elements >= 0
    // (-1 when there is none), negMin/negMax elements <= 0 (1 when there is none).
    static std::int16_t min(const std::vector<std::int16_t>& v);
    static std::int32_t min(const std::vector<std::int32_t>& v);
    static float min(const std::vector<float>& v);
    static double min(const std::vector<double>& v);
    static std::int16_t max(const std::vector<std::int16_t>& v);
    static std::int32_t max(const std::vector<std::int32_t>& v);
    static float max(const std::vector<float>& v);
    static double max(const std::vector<double>& v);
    static std::int16_t absMin(const std::vector<std::int16_t>& v);
    static std::int32_t absMin(const std::vector<std::int32_t>& v);
    static float absMin(const std::vector<float>& v);
    static double absMin(const std::vector<double>& v);
    static std::int16_t absMax(const std::vector<std::int16_t>& v);
    static std::int32_t absMax(const std::vector<std::int32_t>& v);
    static float absMax(const std::vector<float>& v);
    static double absMax(const std::vector<double>& v);
    static std::int16_t posMin(const std::vector<std::int16_t>& v);
    static std::int32_t posMin(const std::vector<std::int32_t>& v);
    static float posMin(const std::vector<float>& v);
    static double posMin(const std::vector<double>& v);
    static std::int16_t posMax(const std::vector<std::int16_t>& v);
    static std::int32_t posMax(const std::vector<std::int32_t>& v);
    static float posMax(const std::vector<float>& v);
    static double posMax(const std::vector<double>& v);
    static std::int16_t negMin(const std::vector<std::int16_t>& v);
    static std::int32_t negMin(const std::vector<std::int32_t>& v);
    static float negMin(const std::vector<float>& v);
    static double negMin(const std::vector<double>& v);
    static std::int16_t negMax(const std::vector<std::int16_t>& v);
    static std::int32_t negMax(const std::vector<std::int32_t>& v);
    static float negMax(const std::vector<float>& v);
    static double negMax(const std::vector<double>& v);
    // Sums in the element type: 16- and 32-bit integers wrap around, floats add in single precision.
    static std::int16_t sum(const std::vector<std::int16_t>& v);
    static std::int32_t sum(const std::vector<std::int32_t>& v);
    static float sum(const std::vector<float>& v);
    static double sum(const std::vector<double>& v);
    // Ties: the last of equal extremes for float and double, the first for the integers.
    static std::int32_t minIndex(const std::vector<std::int16_t>& v);
    static std::int32_t minIndex(const std::vector<std::int32_t>& v);
    static std::int32_t minIndex(const std::vector<float>& v);
    static std::int32_t minIndex(const std::vector<double>& v);
    static std::int32_t maxIndex(const std::vector<std::int16_t>& v);
    static std::int32_t maxIndex(const std::vector<std::int32_t>& v);
    static std::int32_t maxIndex(const std::vector<float>& v);
    static std::int32_t maxIndex(const std::vector<double>& v);

private:
    template <typename T>
    static T clampOf(T x, T low, T high) { return x < low ? low : (x > high ? high : x); }
};

} // namespace Trelvin
