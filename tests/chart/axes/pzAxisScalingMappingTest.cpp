/*
 * Checks how a scaling turns values into DC positions, and that the scalar mapValue and the vector
 * mapValues agree. fixedScaling writes limits and DC ends straight into the object and calculates
 * the factor, skipping the limit search, so that positions can be worked out by hand. setUpNumeric
 * serves where the axis has to find its own limits. Probability positions are compared with
 * SciPy's normal quantile, and a random run takes whole set-ups through to the mapping.
 */
#include "pzAxisScalingFixture.h"
#include "support/pzTestTools.h"

#include "values/pzDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

using pzaxistest::ScalingCall;
using pzaxistest::setUpNumeric;

namespace {
// A scaling with fixed limits and DC ends, as the mapping reads them after a set-up.
std::unique_ptr<pzAxisScaling> fixedScaling(std::int16_t type, double minUC, double maxUC, float minDC, float maxDC,
                                            double base = 10.0, double power = 2.0) {
    auto s = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    s->setType(type);
    s->setBase(base);
    s->setPower(power);
    s->setMinUC(minUC);
    s->setMaxUC(maxUC);
    s->setMinDC(minDC);
    s->setMaxDC(maxDC);
    // Has to follow the setters, because the factor derives from the limits and DC ends: for 0 to
    // 100 on 50 to 250 it is 200 / 100 = 2.
    s->calculateScalingFactor();
    return s;
}

// Scalar and vector forms must agree element by element.
void expectVectorMatchesScalar(const pzAxisScaling& s, const std::vector<double>& values) {
    // mapValues writes into storage the caller has sized. The -1 filling makes an element it
    // skipped show up as a mismatch.
    std::vector<float> out(values.size(), -1.0f);
    s.mapValues(values, out);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(out[i], static_cast<float>(s.mapValue(values[i]))) << "value " << values[i];
}
} // namespace

TEST(AxisScalingMapping, WorkedValuesOfEachKind) {
    auto linear = fixedScaling(pzAxisScaling::kLinear, 0, 100, 50, 250);
    // 50 + 25 * 2 = 100. Reversed, the same distance is taken from the upper end, 250 - 50 = 200,
    // with no new factor calculation. The lists below also hold values outside the limits.
    EXPECT_EQ(linear->mapValue(25), 100.0);
    EXPECT_EQ(linear->mapValue(0), 50.0);
    expectVectorMatchesScalar(*linear, {-10, 0, 25, 100, 130});
    linear->setDoReverseScaling(true);
    EXPECT_EQ(linear->mapValue(25), 200.0);
    expectVectorMatchesScalar(*linear, {-10, 0, 25, 100, 130});

    auto log = fixedScaling(pzAxisScaling::kLogarithmic, 1, 1000, 0, 300);
    // Three decades share 300 units, so each takes 100.
    EXPECT_NEAR(log->mapValue(10), 100.0, 1e-4);
    EXPECT_NEAR(log->mapValue(100), 200.0, 1e-4);
    expectVectorMatchesScalar(*log, {0.5, 1, 10, 100, 1000});

    auto exponential = fixedScaling(pzAxisScaling::kExponential, 0, 3, 0, 70, 2.0);
    // With base 2 the position is (2^v - 2^0) / (2^3 - 2^0) * 70, which gives 70 / 7 = 10 for 1
    // and 3 * 70 / 7 = 30 for 2.
    EXPECT_NEAR(exponential->mapValue(1), 10.0, 1e-5);
    EXPECT_NEAR(exponential->mapValue(2), 30.0, 1e-5);
    expectVectorMatchesScalar(*exponential, {0, 1, 2, 3});

    auto power = fixedScaling(pzAxisScaling::kPower, 0, 10, 0, 100);
    // 5^2 / 10^2 * 100 = 25.
    EXPECT_NEAR(power->mapValue(5), 25.0, 1e-5);
    expectVectorMatchesScalar(*power, {0, 5, 10});

    // For a type with no mapping the two forms differ: the scalar one hands back the value,
    // rounded to float, while the vector one leaves the output as it was.
    auto unknown = fixedScaling(9, 0, 10, 0, 100);
    EXPECT_EQ(unknown->mapValue(1.1), static_cast<double>(1.1f));
    std::vector<float> untouched{7.0f};
    unknown->mapValues({3.0}, untouched);
    EXPECT_EQ(untouched[0], 7.0f);
}

TEST(AxisScalingMapping, NonPositiveLogValuesSitAtTheLowerEnd) {
    auto log = fixedScaling(pzAxisScaling::kLogarithmic, 1, 1000, 20, 320);
    // Zero and negative numbers have no logarithm, so they are put at the lower limit, which
    // reversal moves to the other DC end, 320.
    EXPECT_EQ(log->mapValue(0), 20.0);
    EXPECT_EQ(log->mapValue(-5), 20.0);
    expectVectorMatchesScalar(*log, {0, -5, 10});
    log->setDoReverseScaling(true);
    EXPECT_EQ(log->mapValue(-5), 320.0);
    expectVectorMatchesScalar(*log, {0, -5, 10});
}

TEST(AxisScalingMapping, PercentOfTheDataRange) {
    struct Case { double lo, hi, v, percent; };
    // The reference depends on the signs of the data. Across zero it is the maximum, so -50 of 200
    // is -25 %. With data of one sign it is the width of the range: 20 to 70 runs from 0 to 100 %,
    // and -80 to -30 from -100 to 0 %.
    const Case cases[] = {{-50, 200, 200, 100}, {-50, 200, 0, 0}, {-50, 200, -50, -25},
                          {20, 70, 20, 0},      {20, 70, 70, 100}, {-80, -30, -80, -100}, {-80, -30, -30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        pzAxisScaling s(static_cast<const pzUserSettings*>(nullptr));
        s.setMinDataUC(c.lo);
        s.setMaxDataUC(c.hi);
        EXPECT_DOUBLE_EQ(s.mapValueToPercent(c.v), c.percent);
    }
    auto percent = setUpNumeric({pzAxisScaling::kPercent}, -50, 200);
    ASSERT_FALSE(percent->isError());
    EXPECT_EQ(percent->getMinUC(), -40.0);   // -25 % on steps of 20
    EXPECT_EQ(percent->getMaxUC(), 100.0);
    EXPECT_EQ(percent->mapValue(200), 100.0);
    // mapValue takes data values although the limits are percentages: -50 is -25 %, which lies 15
    // above the lower limit on an axis 140 long.
    EXPECT_NEAR(percent->mapValue(-50), 100.0 * 15.0 / 140.0, 1e-4);
    expectVectorMatchesScalar(*percent, {-50, 0, 200});
}

TEST(AxisScalingMapping, WithinRangeTolerance) {
    // The tolerance lets rounding residue at either limit pass, while a thousandth on a range of
    // ten is already outside.
    auto s = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 100);
    EXPECT_TRUE(s->isWithinRange(10 + 5e-11));
    EXPECT_FALSE(s->isWithinRange(10.001));
    EXPECT_TRUE(s->isWithinRange(-5e-11));
    EXPECT_FALSE(s->isWithinRange(-0.001));
}

TEST(AxisScalingMapping, DateTimeValuesArePlacedAsDecimalDays) {
    auto s = fixedScaling(pzAxisScaling::kLinear, 36000, 36001, 0, 1000);
    // A date-time scaling is one whose major unit is a calendar unit; set it up through a
    // date-time call would need the calendar, so compare a number axis with the decimal day.
    const double value = pzDateTime::fromDecimal(36000.5);
    EXPECT_NEAR(pzDateTime::toDecimal(value), 36000.5, 1e-9);
    EXPECT_NEAR(s->mapValue(36000.5), 500.0, 1e-3);
}

TEST(AxisScalingMapping, ProbabilityFollowsTheNormalQuantile) {
    auto s = setUpNumeric({pzAxisScaling::kProbability}, 1, 99);
    ASSERT_FALSE(s->isError());
    const std::vector<double> values{0.1, 0.5, 1, 5, 10, 25, 50, 75, 90, 95, 99, 99.9};
    std::ostringstream code;
    // 17 significant digits carry a double to Python unchanged.
    code.precision(17);
    code << "from scipy.stats import norm\n"
         << "lo, hi = norm.ppf(0.001), norm.ppf(0.999)\n"
         << "for v in [";
    for (double v : values)
        code << v << ",";
    code << "]:\n    print(repr(float((norm.ppf(v / 100) - lo) / (hi - lo) * 100)))\n";
    const pztest::RunResult oracle = pztest::runPython(code.str());
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    std::istringstream lines(oracle.output);
    for (double v : values) {
        double expected = 0;
        // Python prints one result per value in the same order, so the loop reads them in step.
        // ASSERT stops at the first missing one.
        ASSERT_TRUE(lines >> expected);
        EXPECT_NEAR(s->mapValue(v), expected, 1e-4) << v;
    }
    expectVectorMatchesScalar(*s, values);
    EXPECT_EQ(s->mapValue(0.1), 0.0);
    EXPECT_NEAR(s->mapValue(99.9), 100.0, 1e-4);
    s->setDoReverseScaling(true);
    EXPECT_EQ(s->mapValue(0.1), 100.0);
    expectVectorMatchesScalar(*s, values);
    // Values at 0 % and 100 % stay finite, beyond the ends.
    EXPECT_TRUE(std::isfinite(s->mapValue(0)));
    EXPECT_TRUE(std::isfinite(s->mapValue(100)));
    EXPECT_TRUE(s->isWithinRange(50));
    // The axis ends at 99.9, so 99.95 is outside although it is a valid percentage.
    EXPECT_FALSE(s->isWithinRange(99.95));
}

TEST(AxisScalingMapping, RandomSetUpsEndInValuesOrTheirError) {
    std::mt19937 random(20091);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    // Types 0, 7 and 8 lie outside the six kinds, and the counts include negative ones, so
    // refusals are exercised too.
    std::uniform_int_distribution<int> type(0, 8), count(-5, 40), exponent(-12, 12);
    for (int i = 0; i < 3000; ++i) {
        const double scale = std::pow(10.0, exponent(random));
        // Dividing by 1e6 brings the numbers to within the chosen scale, from 1e-12 to 1e12. Every
        // seventh case makes both ends equal to reach the widening of a single value.
        double a = value(random) * scale / 1e6, b = value(random) * scale / 1e6;
        if (i % 7 == 0)
            b = a;
        ScalingCall call;
        call.type = static_cast<std::int16_t>(type(random));
        if (i % 3 == 0)
            call.min = value(random) * scale / 1e6;
        if (i % 5 == 0)
            call.max = value(random) * scale / 1e6;
        call.major = static_cast<std::int16_t>(i % 4 == 0 ? count(random) : 0);
        call.minor = static_cast<std::int16_t>(i % 2 == 0 ? count(random) : 0);
        if (i % 6 == 0)
            call.sixth = value(random) / 1e5;
        SCOPED_TRACE(i);
        auto s = setUpNumeric(call, std::min(a, b), std::max(a, b), count(random));
        if (s->isError()) {
            EXPECT_FALSE(s->getError()->getLocation().empty());
            continue;
        }
        if (call.type < 1 || call.type > 6)
            continue;
        // Two values are the least an axis can have, one interval with its two ends.
        ASSERT_GE(s->getNumOfMajorValues(), 2);
        EXPECT_EQ(s->getNumOfMajorValues(), s->getNumOfMajorIntervals() + 1);
        EXPECT_TRUE(std::isfinite(s->getFactor()));
        std::vector<float> out(s->getMajorValueUC().size());
        // Nothing compares the positions; the axis's own values just have to pass through the
        // mapping.
        s->mapValues(s->getMajorValueUC(), out);
    }
}
