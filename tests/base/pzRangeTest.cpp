/*
 * Covers value ranges, unit conversion and two classes whose serialization consists of a heading.
 * A pzRange keeps integer and real limits apart, and a failed array test leaves the offending
 * index in the object, so the order of isValid calls matters to what
 * getLastErroneousElementIndex() returns. Failing conversions are checked through
 * expectRuntimeError for their error code, method name and parameter text.
 */
#include "base/pzFont.h"
#include "base/pzLabelOptions.h"
#include "base/pzRange.h"
#include "base/pzSerialize.h"
#include "base/pzString.h"
#include "base/pzUnitLength.h"
#include "base/pzUnitTime.h"
#include "errors/pzErrorConstants.h"
#include "base/pzBaseTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Trelvin::pzErrorConstants;
using Trelvin::pzRange;
using Trelvin::pzString;
using Trelvin::pzUnitLength;
using Trelvin::pzUnitTime;

TEST(Range, DefaultRestrictsNothing) {
    const pzRange range;
    EXPECT_EQ(range.trim(std::int32_t{-5}), -5);
    EXPECT_EQ(range.trim(1e300), 1e300);
    EXPECT_TRUE(range.isValid(std::vector<double>{-1e9, 1e9}));
    EXPECT_EQ(range.getLastErroneousElementIndex(), -1);
}

TEST(Range, IntegerLimitsClampAndTestArrays) {
    // Only integer limits are set here; they also govern the 16-bit overloads, but not the real
    // ones.
    const pzRange range(std::int32_t{0}, std::int32_t{10});
    EXPECT_EQ(range.trim(std::int32_t{-5}), 0);
    EXPECT_EQ(range.trim(std::int32_t{15}), 10);
    EXPECT_EQ(range.trim(std::int16_t{15}), 10);
    EXPECT_EQ(range.trim(15.0), 15.0);   // the real limits are unset
    EXPECT_FALSE(range.isValid(std::vector<std::int32_t>{1, 11, -1}));
    EXPECT_EQ(range.getLastErroneousElementIndex(), 2);   // the minimum scan goes first
    EXPECT_TRUE(range.isValid(std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(range.getLastErroneousElementIndex(), 2);   // kept by a passing test
    EXPECT_TRUE(range.isValid(std::vector<std::int32_t>{1, 2}, 5));
    // The two extra arguments confine the test to elements 1 and 2, so the bad values at both ends
    // go unseen. In the failing case below, the reported index 2 counts from the start of the
    // vector, not of the window.
    EXPECT_TRUE(range.isValid(std::vector<std::int32_t>{-1, 2, 3, -4}, 1, 2));
    EXPECT_FALSE(range.isValid(std::vector<std::int32_t>{-1, 2, 30, -4}, 1, 2));
    EXPECT_EQ(range.getLastErroneousElementIndex(), 2);
}

TEST(Range, RealLimitsAndComparison) {
    const pzRange range(1.0, 2.0);
    EXPECT_EQ(range.trim(0.5), 1.0);
    EXPECT_EQ(range.trim(2.5f), 2.0f);
    // NaN is neither below the minimum nor above the maximum, so trim returns it unchanged and
    // isValid accepts it.
    EXPECT_TRUE(std::isnan(range.trim(std::nan(""))));
    EXPECT_TRUE(range.isValid(std::int32_t{100}));
    EXPECT_FALSE(range.isValid(2.5));
    EXPECT_TRUE(range.isValid(std::nan("")));
    EXPECT_TRUE(range == pzRange());   // only the integer limits compare
    EXPECT_FALSE(pzRange(std::int16_t{0}, std::int16_t{1}) == pzRange());
    EXPECT_EQ(pzRange::minValue(std::int32_t{3}).trim(std::int32_t{1}), 3);
    EXPECT_EQ(pzRange::maxValue(std::int32_t{3}).trim(std::int32_t{9}), 3);
    EXPECT_EQ(pzRange::maxValue(0.5).trim(9.0), 0.5);
    pzRange changed;
    // Both kinds of limit can be set on one object, and the type of the argument selects which of
    // them applies.
    changed.setRange(std::int32_t{2}, std::int32_t{4});
    changed.setMinValue(-1.0);
    EXPECT_EQ(changed.trim(std::int32_t{9}), 4);
    EXPECT_EQ(changed.trim(-3.0), -1.0);
}

TEST(Range, CrossedLimitsAndCopies) {
    // With crossed limits the maximum wins, because it is applied after the minimum: 0 is raised
    // to 10 and then lowered to 5. pzMath::clamp treats crossed limits differently.
    const pzRange crossed(std::int32_t{10}, std::int32_t{5});
    EXPECT_EQ(crossed.trim(std::int32_t{7}), 5);
    EXPECT_EQ(crossed.trim(std::int32_t{0}), 5);
    pzRange reported(std::int32_t{0}, std::int32_t{1});
    EXPECT_FALSE(reported.isValid(std::vector<std::int32_t>{0, 0, 0, 5}));
    EXPECT_EQ(reported.getLastErroneousElementIndex(), 3);
    // Copy construction takes the limits but starts with no erroneous index; assignment carries
    // the index along.
    const pzRange copy(reported);
    EXPECT_EQ(copy.getLastErroneousElementIndex(), -1);
    pzRange assigned;
    assigned = reported;
    EXPECT_EQ(assigned.getLastErroneousElementIndex(), 3);
}

TEST(Range, Serialization) {
    // The third argument is the depth, and 0 would produce no text. Real limits were never set, so
    // no line mentions them.
    const std::wstring text = pzRange(std::int32_t{0}, std::int32_t{10})
                                  .serialize(Trelvin::pzSerialize::kTargetDebug, 3, 1, 0, pzString())
                                  .getWString();
    EXPECT_NE(text.find(L"   const long kNoErroneousElementIndex: -1\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   bool mHasMinIntegerValue: true\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   long mMaxIntegerValue:    10\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"   long mErrElementIndex:    -1\n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"Real"), std::wstring::npos);
}

TEST(Units, ByIdAndByText) {
    // Lengths are converted to points, 72 to the inch, which makes a millimetre 72 / 25.4. Times
    // are converted to seconds.
    EXPECT_EQ(pzUnitLength::toBase(1.0, pzUnitLength::kInch), 72.0);
    EXPECT_EQ(pzUnitLength::toBase(2.0, pzUnitLength::kMillimeter), 2 * 2.8346456692913384);
    EXPECT_EQ(pzUnitTime::toBase(1.0, pzUnitTime::kHours), 3600.0);
    struct Case { const char* text; double length; };
    // Blanks before the unit and white space after it are ignored, and a number without a unit is
    // already in points. One foot is 12 * 72 = 864, two picas are 2 * 12 = 24.
    const Case lengths[] = {{"12.5mm", 12.5 * 2.8346456692913384}, {"12.5 mm", 12.5 * 2.8346456692913384},
                            {"3in", 216.0}, {"12", 12.0}, {"1ft", 864.0}, {"2pc", 24.0}, {"1m\t", 2834.6456692913384}};
    for (const Case& c : lengths)
        EXPECT_EQ(pzUnitLength::toBase(pzString(c.text)), c.length) << c.text;
    EXPECT_EQ(pzUnitTime::toBase(pzString("1.5min")), 90.0);
    EXPECT_EQ(pzUnitTime::toBase(pzString("250ms")), 0.25);
    EXPECT_EQ(pzUnitTime::toBase(pzString("2h")), 7200.0);
    EXPECT_EQ(pzUnitLength::getBaseMetricID(), 1);
    EXPECT_EQ(pzUnitTime::getBaseMetricID(), 2);
}

TEST(Units, Failures) {
    const auto metric = pzErrorConstants::kInvalidMetric;
    pztest::expectRuntimeError([] { pzUnitLength::toBase(1.0, 0); }, metric, "toBase", L"0");
    pztest::expectRuntimeError([] { pzUnitLength::toBase(1.0, 9); }, metric, "toBase", L"9");
    pztest::expectRuntimeError([] { pzUnitTime::toBase(1.0, 5); }, metric, "toBase", L"5");
    // Unit names are case-sensitive, so MM is unknown. A unit without a number is also reported as
    // an invalid metric, while empty text fails in the number conversion.
    pztest::expectRuntimeError([] { pzUnitLength::toBase(pzString("12 MM")); }, metric, "toBase", L"MM");
    pztest::expectRuntimeError([] { pzUnitLength::toBase(pzString("mm")); }, metric, "toBase", L"mm");
    pztest::expectRuntimeError([] { pzUnitLength::toBase(pzString("")); }, pzErrorConstants::kStreamError,
                               "toDouble", L"");
}

TEST(Placeholders, AreAllEqualAndSerializeTheirHeadingOnly) {
    EXPECT_TRUE(Trelvin::pzFont() == Trelvin::pzFont());
    EXPECT_FALSE(Trelvin::pzLabelOptions() != Trelvin::pzLabelOptions());
    // Depth 0 yields empty text, whereas 1 and -1 both write the heading. The path "p" shows up in
    // the indented text form.
    EXPECT_TRUE(Trelvin::pzFont().serialize(2, 3, 0, 0, pzString()).isEmpty());
    EXPECT_EQ(Trelvin::pzLabelOptions().serialize(1, 3, 1, 0, pzString()).getWString(),
              L"<class name=\"pzLabelOptions.cpp\">\n</class>\n");
    EXPECT_EQ(Trelvin::pzFont().serialize(2, 3, -1, 0, pzString("p")).getWString(),
              L"------------\np/pzFont.cpp\n------------\n");
}
