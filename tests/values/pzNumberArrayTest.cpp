/*
 * Exercises the short, long, float and double arrays through the interface they share: parsing,
 * range and whole-number checks, transformation, conversion to text and copying. Most checks come
 * in two styles, one returning an error code and one returning a bool and filling result with a
 * code and a position. On success that pair is 0 and -1. A failed parse or check is reported to
 * the caller this way, while an attached number formatter changes how the elements are printed and
 * joined.
 */
#include "values/pzDoubleArray.h"
#include "values/pzFloatArray.h"
#include "values/pzLongArray.h"
#include "values/pzShortArray.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Converts character by character, which suits the ASCII texts used here.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
}

TEST(NumberArray, ParsesTextsWithDecimalCommas) {
    pzFloatArray a;
    // Starts with values that no outcome here produces, so a call that leaves the pair unwritten
    // is noticed.
    std::int32_t result[2] = {7, 7};
    EXPECT_TRUE(a.addValues(L"1 2,5   -3", L' ', result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
    EXPECT_EQ(a.getValues(), (std::vector<float>{1.0f, 2.5f, -3.0f}));

    EXPECT_TRUE(a.addValues(L"", L' ', result));
    // Runs of separators produce no empty elements, so a text of blanks alone succeeds and adds
    // nothing.
    EXPECT_TRUE(a.addValues(L"    ", L' ', result));
    EXPECT_EQ(a.getNumOfValues(), 3);

    pzDoubleArray d;
    // The double array accepts an exponent; the float array refuses 1e3 in the next test.
    EXPECT_EQ(d.addValues(L"1,5e3", L' '), pzError::kNoError);
    EXPECT_DOUBLE_EQ(d.getNthValue(0), 1500.0);
}

// Positions count elements from zero. Code 1140 marks text that does not parse as the element
// type, and 1120 a number outside its range: 40000 exceeds the short maximum of 32767.
TEST(NumberArray, TheFirstBadElementStopsTheParse) {
    struct Case { const wchar_t* text; std::int16_t code; std::int32_t position; const char* kind; };
    const Case cases[] = {
        {L"1 x 3", 1140, 1, "float"},   {L"1e3", 1140, 0, "float"},   {L"1,2,5", 1140, 0, "float"},
        {L"1,5", 1140, 0, "long"},      {L"1.5", 1140, 0, "long"},    {L"7 40000", 1120, 1, "short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.text));
        // Preset to the success pair, so the failing call has to overwrite both entries.
        std::int32_t result[2] = {0, -1};
        bool ok = true;
        if (std::string(c.kind) == "float")
            ok = pzFloatArray().addValues(c.text, L' ', result);
        else if (std::string(c.kind) == "long")
            ok = pzLongArray().addValues(c.text, L' ', result);
        else
            ok = pzShortArray().addValues(c.text, L' ', result);
        EXPECT_FALSE(ok);
        EXPECT_EQ(result[0], c.code);
        EXPECT_EQ(result[1], c.position);
    }
    pzFloatArray kept;
    EXPECT_EQ(kept.addValues(L"1 x 3", L' '), pzError::kValueError);
    EXPECT_EQ(kept.getValues(), (std::vector<float>{1.0f}));   // what came before stays
    // The failure goes to the caller and is not stored in the array.
    EXPECT_FALSE(kept.isError());
}

TEST(NumberArray, SuccessiveParsesAppendAndCountTheirOwnPositions) {
    pzLongArray a;
    std::int32_t result[2];
    EXPECT_TRUE(a.addValues(L"1 2", L' ', result));
    EXPECT_FALSE(a.addValues(L"3 4 y", L' ', result));
    // The position is relative to this call's text, not to the array, where the bad element would
    // have had index 4. The 3 and 4 before it are kept.
    EXPECT_EQ(result[1], 2);
    EXPECT_EQ(a.getNumOfValues(), 4);
    EXPECT_TRUE(a.addValues(L"5,6", L",", result));
    EXPECT_EQ(a.toString(), L"1 2 3 4 5 6");
}

// Both 11 and -1 lie outside 0 to 10, and the earlier one, at position 1, is reported.
TEST(NumberArray, RangeChecksNameTheLowestFailingPosition) {
    pzFloatArray a(std::vector<float>{5, 11, -1});
    std::int32_t result[2];
    EXPECT_FALSE(a.verifyRange(0, 10, result));
    EXPECT_EQ(result[0], 1120);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(a.verifyRange(0, 10), pzError::kOutOfRange);
    EXPECT_EQ(a.verifyRange(-1, 11), pzError::kNoError);

    // Both limits belong to the range.
    const pzFloatArray bounds(std::vector<float>{0, 10});
    EXPECT_TRUE(bounds.verifyRange(0, 10, result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
    EXPECT_TRUE(pzFloatArray().verifyRange(0, 10, result));

    const pzLongArray slice(std::vector<std::int32_t>{50, 60, 5});
    // The last two numbers are a start and an end position. The end may lie past the last element,
    // and 50 and 60 before the start are ignored although they exceed 10.
    EXPECT_TRUE(slice.verifyRange(0, 10, 2, 5, result));    // only position 2
    EXPECT_TRUE(slice.verifyRange(0, 10, 3, result));       // nothing from 3 on
    EXPECT_FALSE(slice.verifyRange(0, 55, 0, 2, result));
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(slice.verifyRange(0, 10, 2), pzError::kNoError);
}

TEST(NumberArray, WholeNumberTests) {
    const pzFloatArray a(std::vector<float>{1, 2.5f});
    std::int32_t result[2];
    EXPECT_FALSE(a.isInteger(0, 2, result));
    EXPECT_EQ(result[0], 1140);
    EXPECT_EQ(result[1], 1);
    // The end position is exclusive, so the 2.5 at position 1 is not looked at.
    EXPECT_TRUE(a.isInteger(0, 1));
    EXPECT_TRUE(a.isNthInteger(0));
    EXPECT_FALSE(a.isNthInteger(1));
    // A position past the end counts as not whole instead of failing.
    EXPECT_FALSE(a.isNthInteger(2));
    EXPECT_TRUE(pzFloatArray().isInteger(result));
    EXPECT_EQ(result[1], -1);

    // The tolerance is one-sided: a value slightly above a whole number passes, one slightly below
    // does not.
    const pzDoubleArray d(std::vector<double>{2.00000000001, 2.99999999999});
    EXPECT_TRUE(d.isNthInteger(0));
    EXPECT_FALSE(d.isNthInteger(1));
    EXPECT_FALSE(d.isInteger(1, result));
}

// The offset comes first and the factor second: 3 with offset 1 and factor 2 gives 2 * 3 + 1 = 7.
TEST(NumberArray, TransformIsOneFusedMultiplyAdd) {
    pzFloatArray degrees(std::vector<float>{180.0f});
    const auto scale = static_cast<float>(Trelvin::pzMath::kPi100 / 180.0);
    degrees.transform(0.0f, scale);
    EXPECT_EQ(degrees.getNthValue(0), std::fma(scale, 180.0f, 0.0f));
    EXPECT_FLOAT_EQ(degrees.getNthValue(0), static_cast<float>(Trelvin::pzMath::kPi100));

    pzDoubleArray d(std::vector<double>{3.0});
    d.transform(1.0, 2.0);
    EXPECT_EQ(d.getNthValue(0), 7.0);
    // 0.1 * 10 - 1 is exact with one rounding and not with two.
    pzDoubleArray fused(std::vector<double>{0.1});
    fused.transform(-1.0, 10.0);
    EXPECT_EQ(fused.getNthValue(0), std::fma(10.0, 0.1, -1.0));
    // The double nearest 0.1 is slightly too large. Rounding the product first would give exactly
    // 1 and then 0, while the fused form keeps a remainder of about 5.6e-17.
    EXPECT_NE(fused.getNthValue(0), 0.0);
}

TEST(NumberArray, AccessAndConversions) {
    const pzFloatArray a(std::vector<float>{1, 2.5f, -3});
    // Positions outside the array yield zero or an empty text, so callers cannot tell a missing
    // element from a stored zero by value alone.
    EXPECT_EQ(a.getNthValue(-1), 0.0f);
    EXPECT_EQ(a.getNthValue(3), 0.0f);
    EXPECT_EQ(a.toStringNth(3), L"");
    EXPECT_EQ(a.toStringNth(1), L"2.5");
    EXPECT_EQ(a.toString(), L"1 2.5 -3");
    EXPECT_EQ(pzFloatArray().toShort(), 0);
    EXPECT_EQ(pzFloatArray().toString(), L"");
    EXPECT_EQ(pzDoubleArray(std::vector<double>{1234567}).toString(), L"1.23457e+06");
    EXPECT_EQ(pzShortArray(std::vector<std::int16_t>{-5, 7}).toString(), L"-5 7");
    // Narrowing keeps the low 16 bits: 65537 is 65536 + 1, which leaves 1.
    EXPECT_EQ(pzLongArray(std::vector<std::int32_t>{65537}).toShort(), 1);
    // The fraction is cut off towards zero, not rounded to -3.
    EXPECT_EQ(pzFloatArray(std::vector<float>{-2.7f}).toLong(), -2);
    EXPECT_EQ(a.getID(), pzPrimitive::kFloatArray);
    EXPECT_EQ(pzShortArray().getID(), pzPrimitive::kShortArray);
    EXPECT_EQ(pzLongArray().getID(), pzPrimitive::kLongArray);
    EXPECT_EQ(pzDoubleArray().getID(), pzPrimitive::kDoubleArray);
    EXPECT_EQ(a.getNumOfItems(), 3);
    const std::int16_t buffer[] = {4, 5, 6};
    EXPECT_EQ(pzShortArray(2, buffer).toString(), L"4 5");
}

// Unformatted elements print as the C library's "%g" does, whichever way they are written.
TEST(NumberArray, ElementsPrintWithSixSignificantDigits) {
    // 999999 and 1000000 sit on either side of the switch to exponent form, which begins when six
    // digits no longer hold the whole part.
    const std::vector<double> values = {0.0,      -0.0,     5,         -7,    999999, -999999, 1000000, 123456.5,
                                        0.1,      1e-5,     1e300,     -2.5,  1.0 / 3, 65536.25, 4e6, 2147483648.0};
    std::string expected;
    for (const double v : values) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%g", v);
        expected += (expected.empty() ? "" : " ") + std::string(digits);
    }
    EXPECT_EQ(narrow(pzDoubleArray(values).toString()), expected);
    // The smallest 32-bit value is written as a subtraction because 2147483648 itself does not fit
    // an int.
    EXPECT_EQ(narrow(pzLongArray(std::vector<std::int32_t>{-2147483647 - 1, 0, 42}).toString()), "-2147483648 0 42");
}

TEST(NumberArray, FormattedElementsAreJoinedWithoutSeparators) {
    pzFormatSettings settings;
    pzDoubleArray a(std::vector<double>{1, 2});
    a.setNumberFormat(settings, L"<|f1|>");
    // With a formatter attached no blank is inserted, so any gap has to come from the prefix or
    // postfix.
    EXPECT_EQ(a.toString(), L"<1.0><2.0>");
    EXPECT_EQ(a.toStringNth(1), L"<2.0>");
}

TEST(NumberArray, SetCopiesDeeplyAndKeepsAnOwnFormatterWhenTheOtherHasNone) {
    pzFormatSettings settings;
    pzLongArray target(std::vector<std::int32_t>{9});
    target.setNumberFormat(settings, L"|f1|");
    auto source = std::make_unique<pzLongArray>(std::vector<std::int32_t>{1, 2});
    target.set(source.get());
    // The source is destroyed before the target is read, so shared storage would show up here.
    source.reset();
    EXPECT_EQ(target.toString(), L"1.02.0");

    pzLongArray formatted(std::vector<std::int32_t>{3});
    formatted.setNumberFormat(settings, L"|f2| ");
    // This source has a formatter, so its f2 replaces the target's f1.
    target.set(&formatted);
    EXPECT_EQ(target.toString(), L"3.00 ");

    target.setError(pzError::kValueError);
    // Null empties the array and also drops its formatter and stored error.
    target.set(nullptr);
    EXPECT_EQ(target.getNumOfValues(), 0);
    EXPECT_FALSE(target.hasFormat());
    EXPECT_FALSE(target.isError());

    const pzLongArray copy(&formatted);
    EXPECT_EQ(copy.toString(), L"3.00 ");
}

TEST(NumberArray, ToListAppendsWithoutChecks) {
    std::vector<double> values = {9};
    pzDoubleArray::toList(L"1  2.5 x", values, L' ');
    // The existing 9 stays in front, the double blank adds nothing, and the unreadable x becomes 0
    // without any report.
    EXPECT_EQ(values, (std::vector<double>{9, 1, 2.5, 0}));
}

TEST(NumberArray, SetWithItselfKeepsTheElements) {
    pzShortArray a(std::vector<std::int16_t>{1, 2});
    // Clearing the target before copying would destroy the source here, as they are the same
    // object.
    a.set(&a);
    EXPECT_EQ(a.toString(), L"1 2");
}
