/*
 * Pins down the numeric rules of the pzMath functions with literal arguments and expected results,
 * chiefly at limits, ties, signs and missing matches, where overloads can differ. The tests share
 * no state, so they can run in any order. EXPECT_EQ demands the exact value, while the DOUBLE_EQ
 * and NEAR forms leave room for rounding or approximation.
 */
#include "base/pzMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using Trelvin::pzMath;

TEST(Math, RoundingToIntegersClampsAndTakesHalvesAwayFromZero) {
    EXPECT_EQ(pzMath::roundToShort(32767.49), 32767);
    // Rounding gives 32768, one more than 16 bits can hold, so the upper limit comes back instead
    // of a wrapped value.
    EXPECT_EQ(pzMath::roundToShort(32767.5), 32767);
    EXPECT_EQ(pzMath::roundToShort(1e9), 32767);
    EXPECT_EQ(pzMath::roundToShort(-32768.5), -32768);
    EXPECT_EQ(pzMath::roundToShort(-2.5), -3);
    EXPECT_EQ(pzMath::roundToShort(2.5f), 3);
    EXPECT_EQ(pzMath::roundToShort(-0.5f), -1);
    EXPECT_EQ(pzMath::roundToLong(2147483647.4), 2147483647);
    EXPECT_EQ(pzMath::roundToLong(-1e12), -2147483647 - 1);
    EXPECT_EQ(pzMath::roundToLong(3e9f), 2147483647);
    EXPECT_EQ(pzMath::roundToSInt(0.5), 1);
    EXPECT_EQ(pzMath::roundToUInt(-0.3), 0u);
    EXPECT_EQ(pzMath::roundToUInt(0.49), 0u);
    // The unsigned form still stops at the largest signed 32-bit value, although 3e9 would fit in
    // an unsigned one.
    EXPECT_EQ(pzMath::roundToUInt(3e9), 2147483647u);
    // A float cannot hold 2147483647; the nearest one is 2147483648, so the float and double
    // overloads show different limits.
    EXPECT_EQ(pzMath::round(3e9f), 2147483648.0f);
    EXPECT_EQ(pzMath::round(3e9), 2147483647.0);
    EXPECT_EQ(pzMath::round(-2.5), -3.0);
    EXPECT_EQ(pzMath::roundToLong(std::nan("")), 0);
}

TEST(Math, RoundingToDecimalsIsNotClamped) {
    EXPECT_EQ(pzMath::round(0.3, 1), 0.30000000000000004);   // times the tabled 0.1
    EXPECT_EQ(pzMath::round(1234.5678, -2), 1200.0);
    EXPECT_EQ(pzMath::round(1e6, 4), 1000000.0);
    EXPECT_EQ(pzMath::round(1e12, 0), 1e12);
    // Scaled by 100 this is a half, -234.5, which goes away from zero to -235. The expected value
    // is written as a product because scaling back multiplies by 0.01, and the literal -2.35 need
    // not be the same double.
    EXPECT_EQ(pzMath::round(-2.345, 2), -235.0 * 0.01);
    EXPECT_EQ(pzMath::round(9007199254740993.0, 0), 9007199254740993.0);   // already whole
    EXPECT_EQ(pzMath::round(2.5f, 0), 3.0f);
    EXPECT_EQ(pzMath::round(1234.5678f, -2), 1200.0f);
    EXPECT_EQ(pzMath::round(1e6f, 4), 1000000.0f);
}

TEST(Math, RoundToEvenShort) {
    struct Case { float x; std::int16_t even; };
    // The result is the nearest even integer, so odd whole numbers move too: 3 lies midway between
    // 2 and 4 and takes the lower, as -3 takes -4. 40000 does not fit in 16 bits and wraps to
    // 40000 - 65536 = -25536.
    const Case cases[] = {{-2.5f, -2}, {-3.0f, -4}, {2.5f, 2}, {3.5f, 4}, {3.0f, 2}, {5.0f, 4},
                          {4.0f, 4}, {40000.0f, -25536}};
    for (const Case& c : cases)
        EXPECT_EQ(pzMath::roundToEvenShort(c.x), c.even) << c.x;
}

TEST(Math, WholePartsAndTolerances) {
    EXPECT_EQ(pzMath::frac(-2.25), -0.25);
    EXPECT_EQ(pzMath::integ(-2.75), -2.0);
    EXPECT_FALSE(pzMath::isInteger(-2.5));
    // The tolerance works on one side only: a value slightly further from zero than a whole number
    // passes, one slightly short of it does not.
    EXPECT_TRUE(pzMath::isInteger(3.00000000001));
    EXPECT_TRUE(pzMath::isInteger(-3.00000000001));
    EXPECT_FALSE(pzMath::isInteger(2.99999999999));
    EXPECT_TRUE(pzMath::isInteger(7.0f));
    EXPECT_TRUE(pzMath::isEqual(1.0, 1.0 + 2.220446049250313e-16));
    EXPECT_TRUE(pzMath::isEqual(0.0, 1e-300));
    // Doubles near 1e6 are about 1.2e-10 apart, so adding 1e-9 really gives another number, and
    // the tolerance does not grow to cover it.
    EXPECT_FALSE(pzMath::isEqual(1e6, 1e6 + 1e-9));
    // The comparison is strict: a difference equal to the tolerance already counts as unequal.
    EXPECT_FALSE(pzMath::isEqual0001(0.0001));
    EXPECT_TRUE(pzMath::isEqual0001(-0.00009));
    EXPECT_TRUE(pzMath::isEqual01(1.0, 1.009));
    // With the limits crossed, only one of them acts. 5 is below the lower limit 10 and becomes
    // 10; 20 passes that test, exceeds the upper limit 0 and becomes 0.
    EXPECT_EQ(pzMath::clamp(5, 10, 0), 10);
    EXPECT_EQ(pzMath::clamp(20, 10, 0), 0);
    EXPECT_EQ(pzMath::sgn(0.0), 0.0);
    EXPECT_EQ(pzMath::sgn(-0.0), 0.0);
    EXPECT_EQ(pzMath::sgn2(0.0), 1.0);
    // The lowest value of a signed type has no positive counterpart in that type, so it comes back
    // still negative.
    EXPECT_EQ(pzMath::abs(std::int16_t{-32768}), -32768);
    EXPECT_EQ(pzMath::abs(std::int32_t{-2147483647 - 1}), -2147483647 - 1);
    EXPECT_EQ(pzMath::absMin(-3.0, 2.0), 2.0);
    EXPECT_TRUE(std::isnan(pzMath::min(std::nan(""), std::nan(""))));
    EXPECT_EQ(pzMath::max(std::nan(""), 2.0), 2.0);   // unordered: the second
}

TEST(Math, DecimalExponentAndMantissa) {
    struct Case { double x; std::int16_t e; };
    // Zero has no logarithm and is given exponent 0. The double just below 1 is treated like 1 and
    // also gives 0.
    const Case cases[] = {{999.9, 2}, {1000.0, 3}, {0.05, -2}, {0.0, 0}, {0.001, -3}, {0.0001, -4},
                          {1e-300, -300}, {-123.0, 2}, {0.99999999999999989, 0}, {1e300, 300}};
    for (const Case& c : cases)
        EXPECT_EQ(pzMath::exponent(c.x), c.e) << c.x;
    EXPECT_EQ(pzMath::exponent(0.001f), -3);
    EXPECT_EQ(pzMath::exponent(1000.0f), 3);
    EXPECT_EQ(pzMath::mantissa(1234.0, 3), 1.234);
    EXPECT_DOUBLE_EQ(pzMath::mantissa(0.05, -2), 5.0);
}

TEST(Math, ElementaryFunctions) {
    EXPECT_EQ(pzMath::cubicRoot(27.0), 3.0);
    EXPECT_EQ(pzMath::cubicRoot(-8.0), -2.0);
    EXPECT_DOUBLE_EQ(pzMath::logX(8.0, 2.0), 3.0);
    EXPECT_DOUBLE_EQ(pzMath::log2(8.0), 3.0);
    EXPECT_FLOAT_EQ(pzMath::log2(8.0f), 3.0f);
    EXPECT_DOUBLE_EQ(pzMath::areaCscHyp(-1.0), -0.881373587019543);
    EXPECT_EQ(pzMath::areaCscHyp(0.0), 0.0);
    EXPECT_DOUBLE_EQ(pzMath::tanHyp(0.5), std::tanh(0.5));
    EXPECT_DOUBLE_EQ(pzMath::areaSinHyp(2.0), std::asinh(2.0));
    EXPECT_DOUBLE_EQ(pzMath::areaTanHyp(0.5), std::atanh(0.5));
    EXPECT_DOUBLE_EQ(pzMath::degToRad(180.0), pzMath::kPi100);
    EXPECT_DOUBLE_EQ(pzMath::radToDeg(pzMath::kPi050), 90.0);
}

TEST(Math, FactorialAndGamma) {
    EXPECT_EQ(pzMath::factorial(5.0), 120.0);
    EXPECT_EQ(pzMath::factorial(0.0), 1.0);
    // The exact value is half the square root of pi, about 0.886227; the tolerance leaves room for
    // an approximated result.
    EXPECT_NEAR(pzMath::factorial(0.5), 0.88622716, 1e-6);
    // Uses x! = x * (x - 1)! backwards: with x = 0.5, dividing 0.5! by 0.5 gives (-0.5)!.
    EXPECT_DOUBLE_EQ(pzMath::factorial(-0.5), pzMath::factorial(0.5) / 0.5);
    EXPECT_NEAR(pzMath::factorial(-1.5), std::tgamma(-0.5), 1e-5);   // reflection
    EXPECT_EQ(pzMath::gamma(5.0), 24.0);
    EXPECT_DOUBLE_EQ(pzMath::factorial(170.0), std::tgamma(171.0));
    // 170! is about 7.3e306 and still fits in a double, but 171! does not. For float the last one
    // that fits is 34!.
    EXPECT_TRUE(std::isinf(pzMath::factorial(171.0)));
    EXPECT_EQ(pzMath::factorial(10.0f), 3628800.0f);
    EXPECT_TRUE(std::isinf(pzMath::factorial(35.0f)));
    EXPECT_TRUE(std::isinf(pzMath::factorial(1e30)));
}

TEST(Math, RadixConversions) {
    EXPECT_EQ(pzMath::hexToDec('0', 'F'), 15);
    EXPECT_EQ(pzMath::hexToDec('f', 'f'), 255);
    // A character that is no hex digit counts as zero, so this is 0 * 16 + 1.
    EXPECT_EQ(pzMath::hexToDec('G', '1'), 1);
    EXPECT_EQ(pzMath::hexToDecimal(L'F', L'F', L'F', L'F'), 65535);
    EXPECT_EQ(pzMath::hexToDec('1', '2', 'a', 'B'), 0x12AB);
    EXPECT_EQ(pzMath::octalToDecimal(17), 15);
    // The decimal digits are read as octal ones without refusing 8 or 9: 1 * 8 + 9 = 17. Negative
    // input gives 0.
    EXPECT_EQ(pzMath::octalToDecimal(19), 17);
    EXPECT_EQ(pzMath::octalToDecimal(0), 0);
    EXPECT_EQ(pzMath::octalToDecimal(-5), 0);
    EXPECT_EQ(pzMath::decimalToOctal(8), 10);
    EXPECT_EQ(pzMath::decimalToOctal(511), 777);
    EXPECT_EQ(pzMath::decToHex(255, 2, false), "ff");
    // A digit count of 0 means as many digits as the value needs, which for the value 0 is none.
    // Other counts pad with zeros or keep just the low digits.
    EXPECT_EQ(pzMath::decToHex(255, 0, true), "FF");
    EXPECT_EQ(pzMath::decToHex(0x1234, 2, false), "34");
    EXPECT_EQ(pzMath::decToHex(0x1234, 4, false), "1234");
    EXPECT_EQ(pzMath::decToHex(0, 0, false), "");
    EXPECT_EQ(pzMath::decToHex(0, 3, false), "000");
    EXPECT_THROW(pzMath::decToHex(0, 17, false), std::out_of_range);
}

TEST(Math, Reductions) {
    EXPECT_EQ(pzMath::posMin(std::vector<double>{-5, 3, 7}), 3.0);
    EXPECT_EQ(pzMath::negMax(std::vector<double>{5, -3, -1}), -1.0);
    // With no match, the integer forms return a value of the opposite sign, which cannot be
    // mistaken for a hit: -1 from posMin, 1 from negMin.
    EXPECT_EQ(pzMath::posMin(std::vector<std::int32_t>{-5, -3}), -1);
    EXPECT_EQ(pzMath::negMin(std::vector<std::int32_t>{1, 2}), 1);
    EXPECT_EQ(pzMath::posMin(std::vector<float>{}), 0.0f);
    EXPECT_EQ(pzMath::posMax(std::vector<std::int16_t>{0, -4}), 0);   // zero is non-negative
    // Ties depend on the element type: the floating-point overloads report the last of equal
    // values, the integer ones the first.
    EXPECT_EQ(pzMath::minIndex(std::vector<double>{2, 1, 1}), 2);
    EXPECT_EQ(pzMath::minIndex(std::vector<std::int32_t>{2, 1, 1}), 1);
    EXPECT_EQ(pzMath::maxIndex(std::vector<float>{3, 3}), 1);
    EXPECT_EQ(pzMath::maxIndex(std::vector<std::int16_t>{3, 3}), 0);
    // The sum keeps the element type, so 60000 wraps to 60000 - 65536 = -5536.
    EXPECT_EQ(pzMath::sum(std::vector<std::int16_t>{30000, 30000}), -5536);
    EXPECT_EQ(pzMath::sum(std::vector<std::int32_t>{2147483647, 1}), -2147483647 - 1);
    EXPECT_EQ(pzMath::sum(std::vector<float>{16777216.0f, 1.0f}), 16777216.0f);   // single precision
    EXPECT_EQ(pzMath::absMax(std::vector<double>{-7, 3}), 7.0);
    EXPECT_EQ(pzMath::absMin(std::vector<double>{-7, 3}), 3.0);
    EXPECT_EQ(pzMath::min(std::vector<double>{}), 0.0);
    EXPECT_EQ(pzMath::max(std::vector<std::int32_t>{-1, -9}), -1);
}
