/*
 * Checks how numeric scalings get their limits and axis values from a script call and a data
 * range. Most cases go through setUpNumeric and compare the major and minor values with lists
 * worked out beforehand, or the error location with the check that should refuse the input. A few
 * set flags on the object afterwards and run setUp again, or call one search function directly.
 * The tests go from limits and script arguments to the choice of interval and then to the separate
 * kinds of axis.
 */
#include "pzAxisScalingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using pzaxistest::ScalingCall;
using pzaxistest::errorLocation;
using pzaxistest::setUpNumeric;

namespace {
void expectValues(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-9) {
    // ASSERT leaves this helper but not the calling test. It keeps the loop from reading past the
    // end of a shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
}

// Multiplies instead of adding up, so rounding does not accumulate. The count is of values, one
// more than the intervals: steps(0, 10, 11) ends at 100.
std::vector<double> steps(double from, double step, int count) {
    std::vector<double> v;
    for (int i = 0; i < count; ++i)
        v.push_back(from + i * step);
    return v;
}
} // namespace

TEST(AxisScalingLimits, SingleValueWidensToWholeNumbers) {
    struct Case { double v, lo, hi; };
    // A whole number moves out by one on both sides, so 5 gives 4 to 6. A fraction goes to its
    // neighbouring whole numbers, so -2.5 gives -3 to -2.
    for (const Case c : {Case{0, -1, 1}, Case{5, 4, 6}, Case{-3, -4, -2}, Case{2.5, 2, 3}, Case{-2.5, -3, -2}}) {
        SCOPED_TRACE(c.v);
        auto s = setUpNumeric({}, c.v, c.v);
        ASSERT_FALSE(s->isError());
        EXPECT_EQ(s->getMinUC(), c.lo);
        EXPECT_EQ(s->getMaxUC(), c.hi);
        EXPECT_TRUE(s->getHasPredefinedMinUC());
        EXPECT_EQ(s->getMajorValueUC().front(), c.lo);
        EXPECT_EQ(s->getMajorValueUC().back(), c.hi);
    }
}

TEST(AxisScalingLimits, RejectedLimitsNameTheirCheck) {
    struct Case { ScalingCall call; double lo, hi; const wchar_t* location; };
    // The rows break a rule each: a fixed minimum above the data, a fixed maximum below them,
    // equal limits, a zero base, a zero on a logarithmic axis, a fractional power of a negative
    // number, and percentages of 100 and 0, which have no finite normal quantile.
    const Case cases[] = {
        {{pzAxisScaling::kLinear, 10.0}, 0, 3, L"pzAxisScaling/verifyScalingLimits/2"},
        {{pzAxisScaling::kLinear, {}, -5.0}, 0, 3, L"pzAxisScaling/verifyScalingLimits/3"},
        {{pzAxisScaling::kLinear, 5.0, 5.0}, 0, 3, L"pzAxisScaling/verifyScalingLimits/1"},
        {{pzAxisScaling::kLogarithmic, {}, {}, 0, 0, 0.0}, 1, 100, L"pzAxisScaling/verifyScalingLimits/4"},
        {{pzAxisScaling::kLogarithmic}, 0, 100, L"pzAxisScaling/verifyScalingLimits/6"},
        {{pzAxisScaling::kPower, {}, {}, 0, 0, 0.5}, -1, 10, L"pzAxisScaling/verifyScalingLimits/11"},
        {{pzAxisScaling::kProbability}, 1, 100, L"pzAxisScaling/verifyScalingLimits/17"},
        {{pzAxisScaling::kProbability}, 0, 50, L"pzAxisScaling/verifyScalingLimits/15"},
    };
    for (const Case& c : cases) {
        // Copying wide characters one by one into a narrow string works because the locations are
        // plain ASCII.
        SCOPED_TRACE(std::string(c.location, c.location + std::wcslen(c.location)));
        auto s = setUpNumeric(c.call, c.lo, c.hi);
        // Stops here on failure, since the next line dereferences the error.
        ASSERT_TRUE(s->isError());
        EXPECT_EQ(s->getError()->getErrorCode(), pzError::kScalingError);
        EXPECT_EQ(errorLocation(*s), c.location);
    }
    // The same data pass the limit check with a whole power and below 100 %; a square axis
    // still cannot place negative values in order, so its set-up refuses them.
    EXPECT_EQ(errorLocation(*setUpNumeric({pzAxisScaling::kPower, {}, {}, 0, 0, 2.0}, -1, 10)),
              L"pzAxisScaling/setUpPowerScaling/3");
    EXPECT_FALSE(setUpNumeric({pzAxisScaling::kPower, {}, {}, 0, 0, 2.0}, 0, 10)->isError());
    EXPECT_FALSE(setUpNumeric({pzAxisScaling::kProbability}, 1, 99.9)->isError());
}

TEST(AxisScalingLimits, BarChartCutsFixedLimitsToWholeNumbers) {
    auto s = setUpNumeric({pzAxisScaling::kLinear, -2.7, 9.7}, 0, 5, 12, pzAxisScaling::kBarChart2DKind);
    ASSERT_FALSE(s->isError());
    // Cutting goes towards zero, so -2.7 becomes -2; rounding down would give -3.
    EXPECT_EQ(s->getMinUC(), -2.0);
    EXPECT_EQ(s->getMaxUC(), 9.0);
}

TEST(AxisScalingLimits, SetUpAgainStartsFromTheScript) {
    auto s = setUpNumeric({pzAxisScaling::kLinear, {}, 50.0, 5}, 0, 10);
    ASSERT_FALSE(s->isError());
    expectValues(s->getMajorValueUC(), {0, 10, 20, 30, 40, 50});
    // The second set-up sees wider data but must keep the script's maximum of 50. The test leaves
    // open how many intervals result and asks just that the count agrees with the stored values.
    s->setMinDataUC(-20);
    s->setUp(0, 2);
    ASSERT_FALSE(s->isError());
    EXPECT_EQ(s->getMaxUC(), 50.0);
    EXPECT_EQ(s->getNumOfMajorIntervals(), static_cast<std::int32_t>(s->getMajorValueUC().size()) - 1);
}

TEST(AxisScalingLimits, FactorClipCopyAndValueAccess) {
    auto s = setUpNumeric({}, 0, 100);
    EXPECT_DOUBLE_EQ(s->getFactor(), 1.0);
    // Equal limits leave no range to divide by, so the calculation reports an error and the factor
    // still reads 1.
    s->setMinUC(5);
    s->setMaxUC(5);
    s->calculateScalingFactor();
    EXPECT_EQ(errorLocation(*s), L"pzAxisScaling/calculateScalingFactor/1");
    EXPECT_DOUBLE_EQ(s->getFactor(), 1.0);

    pzAxisScaling copy(s.get());
    EXPECT_EQ(copy.getMajorValueUC(), s->getMajorValueUC());
    // An index outside the eleven values, before the first or one past the last, gives 0 and no
    // error, so a caller cannot tell it from a real zero.
    EXPECT_EQ(copy.getMajorValueUC(-1), 0.0);
    EXPECT_EQ(copy.getMajorValueUC(11), 0.0);
    // Clipping keeps the major values inside the new range. 35 itself does not become a value, so
    // four values and three intervals remain.
    copy.clipScaling(35, 70);
    expectValues(copy.getMajorValueUC(), {40, 50, 60, 70});
    EXPECT_EQ(copy.getNumOfMajorIntervals(), 3);
    copy.clipScaling(200, 300);
    EXPECT_TRUE(copy.getMajorValueUC().empty());
    // The count is the number of values less one, so an empty axis reports -1. Loops and divisions
    // using it have to allow for that.
    EXPECT_EQ(copy.getNumOfMajorIntervals(), -1);
    // Setting from null brings back the defaults, among them the limit of 12 intervals.
    copy.set(nullptr);
    EXPECT_EQ(copy.getMaxNumOfMajorIntervals(), 12);
    EXPECT_EQ(copy.getType(), pzAxisScaling::kLinear);
}

TEST(AxisScalingScript, ArgumentsByType) {
    pzAxisScaling s(static_cast<const pzUserSettings*>(nullptr));
    pzAssign call(nullptr, pzFunction::kUnknown);
    // The arguments are type, minimum, maximum, major count, minor count, base and the equidistant
    // flag. The void in second place leaves the minimum automatic.
    call.addShort(3);
    call.addVoid();
    call.addDouble(50);
    call.addShort(5);
    call.addShort(0);
    call.addDouble(2);
    call.addShort(1);
    s.assign(&call);
    EXPECT_TRUE(s.isLogarithmicScaling());
    EXPECT_EQ(s.getBase(), 2.0);
    EXPECT_TRUE(s.getUseEquidistantLogScaling());
    EXPECT_FALSE(s.getHasPredefinedMinUC());
    EXPECT_TRUE(s.getHasPredefinedMaxUC());
    EXPECT_EQ(s.getMaxUC(), 50.0);
    EXPECT_EQ(s.getNumOfMajorIntervals(), 5);

    pzAssign linear(nullptr, pzFunction::kUnknown);
    linear.addShort(1);
    linear.addVoid();
    linear.addVoid();
    linear.addShort(0);
    linear.addShort(0);
    linear.addShort(1);   // for other kinds the equidistant flag sits one place earlier
    s.assign(&linear);
    // The second call goes to the same object, and the base of 2 from the first has to give way to
    // the default because this call names none.
    EXPECT_EQ(s.getBase(), 10.0);
    EXPECT_TRUE(s.getUseEquidistantLogScaling());

    pzAssign options(nullptr, pzFunction::kUnknown);
    options.addShort(1);
    options.addShort(0);
    options.addShort(1);
    // The middle 0 is the integers-only switch; the outer arguments turn on reversal and the
    // suppressed zero label.
    s.assignOptions(&options);
    EXPECT_TRUE(s.getDoReverseScaling());
    EXPECT_FALSE(s.getUseIntegersOnly());
    EXPECT_TRUE(s.getDoSuppressZeroLabel());
}

TEST(AxisScalingNiceIntervals, ChoosesCountAndLength) {
    struct Case {
        const char* name;
        ScalingCall call;
        double lo, hi;
        std::int32_t maxIntervals;
        std::vector<double> values;
    };
    // With free limits the grid encloses the data: 0 to 37 takes steps of 5 up to 40, as steps of
    // 2 would need 19 intervals, and a limit of 4 forces steps of 10. A fixed minimum anchors the
    // grid, so from 2 it runs 2, 7 and on to 42. A requested count is just a guide while limits
    // are free (3 yields two intervals of 5) but exact when both are fixed, even at 10 / 3. Across
    // zero, zero stays a value, so a limit of 1 still gives two intervals.
    const Case cases[] = {
        {"0..100", {}, 0, 100, 12, steps(0, 10, 11)},
        {"3..97", {}, 3, 97, 12, steps(0, 10, 11)},
        {"-3..7", {}, -3, 7, 12, steps(-3, 1, 11)},
        {"0..37", {}, 0, 37, 12, steps(0, 5, 9)},
        {"0..37 max 4", {}, 0, 37, 4, steps(0, 10, 5)},
        {"0.5..7.3 max 5", {}, 0.5, 7.3, 5, steps(0, 2, 5)},
        {"fixed min 5", {pzAxisScaling::kLinear, 5.0}, 0, 38, 12, steps(5, 5, 8)},
        {"fixed min 2", {pzAxisScaling::kLinear, 2.0}, 0, 38, 12, steps(2, 5, 9)},
        {"count 3 on 0..10", {pzAxisScaling::kLinear, {}, {}, 3}, 0, 10, 12, steps(0, 5, 3)},
        {"fixed 0 and 100", {pzAxisScaling::kLinear, 0.0, 100.0}, 0, 1, 12, steps(0, 20, 6)},
        {"fixed 4 and 6", {pzAxisScaling::kLinear, 4.0, 6.0}, 0, 1, 12, steps(4, 0.2, 11)},
        {"fixed 0 and 10, count 4", {pzAxisScaling::kLinear, 0.0, 10.0, 4}, 0, 1, 12, steps(0, 2.5, 5)},
        {"fixed 0 and 10, count 3", {pzAxisScaling::kLinear, 0.0, 10.0, 3}, 0, 1, 12, steps(0, 10.0 / 3, 4)},
        {"max 1 across zero", {}, -5, 5, 1, {-10, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = setUpNumeric(c.call, c.lo, c.hi, c.maxIntervals);
        ASSERT_FALSE(s->isError());
        expectValues(s->getMajorValueUC(), c.values);
        EXPECT_EQ(s->getNumOfMajorIntervals(), static_cast<std::int32_t>(c.values.size()) - 1);
        // The axis starts and ends on a major value, so the limits must have been moved to the
        // outer values of the grid.
        EXPECT_EQ(s->getMinUC(), s->getMajorValueUC().front());
        EXPECT_EQ(s->getMaxUC(), s->getMajorValueUC().back());
    }
}

TEST(AxisScalingNiceIntervals, SearchRulesDirectly) {
    pzAxisScaling s(static_cast<const pzUserSettings*>(nullptr));
    EXPECT_DOUBLE_EQ(s.findBestInterval(0, 1, false, false, 1, 12, true, 3, pzAxisScaling::kScales), 1.0);
    EXPECT_DOUBLE_EQ(s.findBestInterval(0, 37, false, false, 1, 12, false, 3, pzAxisScaling::kScales), 5.0);
    EXPECT_EQ(s.calculateNumOfIntervals(-3, 7, 1), 10);
    // The count is taken after widening to multiples of the length: 3 to 97 becomes 0 to 100,
    // hence 10 and not 9.4.
    EXPECT_EQ(s.calculateNumOfIntervals(3, 97, 10), 10);
    // The second form, with the tables in the caller's hands, agrees with the first.
    std::vector<double> lengths(36), extensions(36);
    // Has to run before the search below, which reads the two tables filled here. The caller
    // provides their size.
    s.findPossibleIntervals(-3, 7, lengths, extensions);
    EXPECT_DOUBLE_EQ(s.findBestInterval(-3, 7, lengths, extensions), 1.0);
    // A negative count is refused before any search.
    s.setNumOfMajorIntervals(-2);
    // The returned 0 is no usable length, so callers need to look at the error before dividing by
    // it.
    EXPECT_EQ(s.calculateIntervalLength(0, 10), 0.0);
    EXPECT_EQ(errorLocation(s), L"pzAxisScaling/calculateIntervalLength/1");
}

TEST(AxisScalingNiceIntervals, NoAllowedCountStillEnds) {
    // With no interval allowed, fixed limits still give one interval between them. With free
    // limits and a negative maximum, the test asks just for the two values an axis needs.
    auto s = setUpNumeric({pzAxisScaling::kLinear, 0.0, 10.0}, 0, 1, 0);
    ASSERT_FALSE(s->isError());
    expectValues(s->getMajorValueUC(), {0, 10});
    auto t = setUpNumeric({}, 0, 10, -3);
    ASSERT_FALSE(t->isError());
    EXPECT_GE(t->getNumOfMajorValues(), 2);
}

TEST(AxisScalingKinds, LinearSnapsZero) {
    auto s = setUpNumeric({pzAxisScaling::kLinear, {}, {}, 0, 2}, -0.3, 0.7);
    ASSERT_FALSE(s->isError());
    ASSERT_EQ(s->getNumOfMajorValues(), 11);
    // In doubles, -0.3 + 3 * 0.1 leaves about 5.6e-17, which would not compare equal to zero or
    // label cleanly, so the value is set to zero itself.
    EXPECT_EQ(s->getMajorValueUC(3), 0.0);   // exactly
    expectValues(s->getMajorValueUC(), steps(-0.3, 0.1, 11), 1e-12);
    // A minor count of 2 halves an interval and adds one value inside it, so ten intervals give
    // ten, beginning at -0.25.
    ASSERT_EQ(s->getNumOfMinorValues(), 10);
    EXPECT_NEAR(s->getMinorValueUC(0), -0.25, 1e-12);
}

TEST(AxisScalingKinds, PercentLimits) {
    auto s = setUpNumeric({pzAxisScaling::kPercent}, 20, 70);
    ASSERT_FALSE(s->isError());
    // Data of one sign are measured against their own range, so they fill 0 to 100 % or, when
    // negative, -100 to 0 %, whatever their size.
    expectValues(s->getMajorValueUC(), steps(0, 10, 11));
    auto t = setUpNumeric({pzAxisScaling::kPercent}, -80, -30);
    ASSERT_FALSE(t->isError());
    EXPECT_EQ(t->getMinUC(), -100.0);
    EXPECT_EQ(t->getMaxUC(), 0.0);
}

TEST(AxisScalingKinds, Logarithmic) {
    auto stepped = setUpNumeric({pzAxisScaling::kLogarithmic}, 3, 97);
    ASSERT_FALSE(stepped->isError());
    // The steps are 10 apart, but the first value cannot be 0 on a logarithmic axis. It is 2, the
    // result findLogStartValue gives for 3 and a length of 10.
    std::vector<double> expected{2};
    for (double v = 10; v <= 100; v += 10)
        expected.push_back(v);
    expectValues(stepped->getMajorValueUC(), expected);

    auto wide = setUpNumeric({pzAxisScaling::kLogarithmic}, 1, 1000);
    ASSERT_FALSE(wide->isError());
    EXPECT_EQ(wide->getMajorValueUC(0), 1.0);
    EXPECT_EQ(wide->getMajorValueUC(1), 100.0);
    EXPECT_EQ(wide->getMajorValueUC().back(), 1000.0);

    auto decades = setUpNumeric({pzAxisScaling::kLogarithmic, {}, {}, 0, 9, 10.0}, 3, 970);
    decades->setUseEquidistantLogScaling(true);
    // setUpNumeric has already run a set-up without the flag, so a second one is needed for it to
    // take effect.
    decades->setUp(0, 2);
    ASSERT_FALSE(decades->isError());
    expectValues(decades->getMajorValueUC(), {1, 10, 100, 1000});
    // A minor count of 9 puts eight values into a decade, the multiples from 2 to 9, which makes
    // 24 in three decades. Index 8 thus opens the second decade with 20, and index 23 is 9 * 100.
    ASSERT_EQ(decades->getNumOfMinorValues(), 24);
    EXPECT_DOUBLE_EQ(decades->getMinorValueUC(0), 2.0);
    EXPECT_DOUBLE_EQ(decades->getMinorValueUC(8), 20.0);
    EXPECT_NEAR(decades->getMinorValueUC(23), 900.0, 1e-9);

    auto fixedMin = setUpNumeric({pzAxisScaling::kLogarithmic, 3.0}, 3, 970);
    fixedMin->setUseEquidistantLogScaling(true);
    fixedMin->setUp(0, 2);
    // A fixed minimum takes the place of the first decade value, while the later ones stay on
    // powers of ten.
    expectValues(fixedMin->getMajorValueUC(), {3, 10, 100, 1000});

    struct Start { double m, length, result; };
    // The start lies at or below m and fits into the length a whole number of times: 10 / 2 = 5,
    // 100 / 1 = 100, 20 / 0.4 = 50 and 20 / 4 = 5.
    for (const Start c : {Start{3, 10, 2}, Start{1, 100, 1}, Start{0.5, 20, 0.4}, Start{7, 20, 4}}) {
        SCOPED_TRACE(c.m);
        EXPECT_DOUBLE_EQ(pzAxisScaling::findLogStartValue(c.m, c.length), c.result);
    }
}

TEST(AxisScalingKinds, LogarithmicIntegersOnlyStart) {
    auto s = setUpNumeric({pzAxisScaling::kLogarithmic}, 0.2, 0.9);
    ASSERT_FALSE(s->isError());
    EXPECT_GT(s->getMinUC(), 0.0);
    // Built by hand because the integers-only flag has to be set before the one set-up. The
    // smallest whole number with a place on a logarithmic axis is 1.
    pzAxisScaling t(static_cast<const pzUserSettings*>(nullptr));
    t.setType(pzAxisScaling::kLogarithmic);
    t.setUseIntegersOnly(true);
    t.setMinDataUC(3);
    t.setMaxDataUC(97);
    t.setMaxDC(100);
    t.setUp(0, 2);
    ASSERT_FALSE(t.isError());
    EXPECT_GE(t.getMinUC(), 1.0);
}

TEST(AxisScalingKinds, ExponentialAndPower) {
    auto e = setUpNumeric({pzAxisScaling::kExponential}, 0, 3);
    ASSERT_FALSE(e->isError());
    expectValues(e->getMajorValueUC(), steps(0, 0.5, 7));

    auto p = setUpNumeric({pzAxisScaling::kPower, {}, {}, 0, 2, 2.0}, 0, 100);
    ASSERT_FALSE(p->isError());
    // Major value i is i squared, and a minor value is the midpoint taken before squaring: between
    // 4 and 9 stands 2.5 * 2.5 = 6.25, not 6.5.
    std::vector<double> squares, halves;
    for (int i = 0; i <= 10; ++i)
        squares.push_back(i * i);
    for (int i = 0; i < 10; ++i)
        halves.push_back((i + 0.5) * (i + 0.5));
    expectValues(p->getMajorValueUC(), squares);
    expectValues(p->getMinorValueUC(), halves);
}

TEST(AxisScalingKinds, ProbabilitySets) {
    auto twelve = setUpNumeric({pzAxisScaling::kProbability}, 1, 99);
    ASSERT_FALSE(twelve->isError());
    // The values are uneven and mirror each other around 50, with ends at 0.1 and 99.9 even though
    // the data stop at 1 and 99.
    expectValues(twelve->getMajorValueUC(), {0.1, 1, 5, 10, 20, 30, 50, 70, 80, 90, 95, 99, 99.9});
    auto five = setUpNumeric({pzAxisScaling::kProbability, {}, {}, 0, 2}, 1, 99, 5);
    ASSERT_FALSE(five->isError());
    // A limit of 5 is odd and gives the set with four intervals. The minor value is halfway in
    // percent, (10 + 50) / 2 = 30, and not halfway along the axis.
    expectValues(five->getMajorValueUC(), {0.1, 10, 50, 90, 99.9});
    EXPECT_DOUBLE_EQ(five->getMinorValueUC(1), 30.0);
    // Counts the table has no set for take the nearest even count from 2 to 16.
    struct Case { std::int32_t maxIntervals; std::int32_t intervals; };
    for (const Case c : {Case{40, 16}, Case{1, 2}, Case{-7, 2}, Case{13, 12}}) {
        SCOPED_TRACE(c.maxIntervals);
        auto s = setUpNumeric({pzAxisScaling::kProbability}, 1, 99, c.maxIntervals);
        ASSERT_FALSE(s->isError());
        EXPECT_EQ(s->getNumOfMajorIntervals(), c.intervals);
        EXPECT_EQ(s->getNumOfMajorValues(), c.intervals + 1);
        EXPECT_EQ(s->getMajorValueUC().back(), 99.9);
    }
    // A count from the script follows the same rule as the limit, so 5 drops to 4.
    auto odd = setUpNumeric({pzAxisScaling::kProbability, 1.0, 99.0, 5}, 1, 99);
    EXPECT_EQ(odd->getNumOfMajorIntervals(), 4);
}
