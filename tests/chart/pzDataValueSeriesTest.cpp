/*
 * Checks pzDataValueSeries against hand-computed numbers, against numpy and scipy, and through its
 * debug dump. Tests build a series, often with the series() helper, then read statistics from it
 * or call a setup method and look at what became of the values. Some of these calls sort the
 * stored values or replace them with counts, so the order of calls within a test matters. Failures
 * are read from the error object that the series holds.
 */
#include "chart/data/pzDataValueSeries.h"

#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "base/pzLogFileFixture.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

using Trelvin::pzDataConstants;

namespace {

constexpr double kMissing = pzDataConstants::kMissingValue;

pzDataValueSeries series(const std::vector<double>& v, std::int16_t flags = 0) {
    return pzDataValueSeries(v, pzDataConstants::kNumber, -pzDataConstants::kDefaultNumberLimit,
                             pzDataConstants::kDefaultNumberLimit, flags);
}

} // namespace

// The sum is 40 over 8 values, hence mean 5. The squared deviations add up to 32, and 32 / 8 = 4
// shows that the variance divides by the count, not by the count less one. The squares add up to
// 232, and 232 / 8 = 29.
TEST(DataValueSeries, WorkedStatistics) {
    pzDataValueSeries s = series({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_DOUBLE_EQ(s.getMean(), 5.0);
    EXPECT_DOUBLE_EQ(s.getStandardDeviation(), 2.0);
    EXPECT_DOUBLE_EQ(s.getVariance(), 4.0);
    EXPECT_DOUBLE_EQ(s.getStandardError(), 2.0 / std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(s.getRootMeanSquare(), std::sqrt(29.0));

    pzDataValueSeries p = series({10, 20, 30, 40});
    // The position is count * percentage / 100, counted from 1, with linear interpolation: 60
    // gives 2.4, so 20 + 0.4 * 10 = 24. A position before the first value, such as 0.4 for 10
    // percent, returns that value, yet -50 returns 0. Above 100 the last value stays.
    const double percentiles[][2] = {{50, 20}, {60, 24}, {10, 10}, {-5, 10}, {100, 40}, {150, 40}, {-50, 0}};
    for (const auto& c : percentiles) {
        SCOPED_TRACE(c[0]);
        EXPECT_DOUBLE_EQ(p.getPercentile(c[0]), c[1]);
    }

    pzDataValueSeries m = series({4, 1, 3, 2});
    EXPECT_DOUBLE_EQ(m.getMedian(), 2.5);
    EXPECT_DOUBLE_EQ(m.getValue(0), 1.0);   // sorted in place

    // Neighbours are compared in stored order: 1, 5, 2 differ by 4 and 3, so the result is 3
    // although 1 and 2 lie closer. A difference of 0 is passed over, and a single value has no
    // pair, which gives -1.
    EXPECT_DOUBLE_EQ(series({1, 5, 2}).getMinDifference(), 3.0);
    EXPECT_DOUBLE_EQ(series({7, 7, 9}).getMinDifference(), 2.0);
    EXPECT_DOUBLE_EQ(series({1}).getMinDifference(), -1.0);

    pzDataValueSeries moments = series({1, 2, 3});
    // The first moment is the mean and leaves it flagged as known. About the origin 1, the second
    // moment of 1, 2, 3 is (0 + 1 + 4) / 3. The orders 0, 5 and 7 give 0.
    EXPECT_DOUBLE_EQ(moments.getMoment(1), 2.0);
    EXPECT_TRUE(moments.hasStatistic(pzDataValueSeries::kMean));
    EXPECT_DOUBLE_EQ(moments.getMomentOrigin(2, 1.0), 5.0 / 3.0);
    EXPECT_DOUBLE_EQ(moments.getMomentOrigin(5, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(moments.getMoment(0), 0.0);
    EXPECT_DOUBLE_EQ(moments.getMoment(5), 0.0);
    EXPECT_DOUBLE_EQ(moments.getMomentMean(7), 0.0);
}

// Each case gets a fresh series, so the error belongs to the one mean requested. For the harmonic
// mean, the end of the location separates a zero value (1) from reciprocals that cancel out, as in
// 1/1 + 1/-1 = 0 (2).
TEST(DataValueSeries, MeansThatCannotBeTakenReportWhere) {
    struct Case { std::vector<double> values; bool geometric; std::int16_t code; const wchar_t* location; };
    const Case cases[] = {
        {{1, 0, 4}, true, pzError::kInvalidLogValue, L"pzDataValueSeries/calculateGeometricMean/1"},
        {{1, -1}, false, pzError::kDivisionByZero, L"pzDataValueSeries/calculateHarmonicMean/2"},
        {{0.5, 0}, false, pzError::kDivisionByZero, L"pzDataValueSeries/calculateHarmonicMean/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        pzDataValueSeries s = series(c.values);
        const double value = c.geometric ? s.getGeometricMean() : s.getHarmonicMean();
        EXPECT_DOUBLE_EQ(value, 0.0);
        ASSERT_TRUE(s.isError());
        EXPECT_EQ(s.getError()->getErrorCode(), c.code);
        EXPECT_EQ(s.getError()->getLocation(), c.location);
    }
    EXPECT_DOUBLE_EQ(series({1, 4}).getGeometricMean(), 2.0);
    EXPECT_DOUBLE_EQ(series({1, 2}).getHarmonicMean(), 4.0 / 3.0);
}

TEST(DataValueSeries, EmptyAndMissingOnly) {
    pzDataValueSeries empty(pzDataConstants::kNumber);
    EXPECT_DOUBLE_EQ(empty.getSum(), 0.0);
    // With nothing to compare, the extremes are the largest and the lowest finite double, so the
    // minimum lies above the maximum.
    EXPECT_DOUBLE_EQ(empty.getMinValue(), 1.7976931348623157e+308);
    EXPECT_DOUBLE_EQ(empty.getMaxValue(), -1.7976931348623157e+308);
    EXPECT_DOUBLE_EQ(empty.getMean(), 0.0);
    EXPECT_FALSE(empty.hasStatistic(pzDataValueSeries::kMean));
    EXPECT_DOUBLE_EQ(empty.getPercentile(50), 0.0);
    EXPECT_TRUE(empty.isValid());

    pzDataValueSeries missing = series({kMissing});
    EXPECT_EQ(missing.getNumOfInvalidValues(), 1);
    EXPECT_FALSE(missing.isValid());
    EXPECT_DOUBLE_EQ(missing.getMedian(), 0.0);
    EXPECT_DOUBLE_EQ(missing.getPercentile(50), 0.0);

    pzDataValueSeries limited = series({-1, 2, 3});
    // Raising the limit after construction makes -1 invalid: it drops out of the sum and the
    // minimum but stays stored at index 0.
    limited.setLowerLimit(0);
    EXPECT_EQ(limited.getNumOfInvalidValues(), 1);
    EXPECT_DOUBLE_EQ(limited.getSum(), 5.0);
    EXPECT_DOUBLE_EQ(limited.getMinValue(), 2.0);
    EXPECT_DOUBLE_EQ(limited.getValue(0), -1.0);
}

TEST(DataValueSeries, SeriesFlagsOrderAndThinTheValues) {
    struct Case { std::int16_t flags; std::vector<double> expected; };
    // The flags combine bits: 1 reverses, 2 sorts ascending, 4 drops repeats and keeps the first
    // occurrence. Case 5 fixes the order of the steps: dropping repeats gives 3, 1, 2 and
    // reversing that gives 2, 1, 3, while reversing first would give 2, 3, 1. The values 8 and -1
    // change nothing.
    const Case cases[] = {
        {7, {3, 2, 1}}, {4, {3, 1, 2}}, {5, {2, 1, 3}}, {6, {1, 2, 3}}, {1, {2, 3, 1, 3}},
        {3, {3, 3, 2, 1}}, {8, {3, 1, 3, 2}}, {-1, {3, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(series({3, 1, 3, 2}, c.flags).getValues(), c.expected);
    }
    pzDataValueSeries dates({-2.5, 3}, pzDataConstants::kDateTime, -pzDataConstants::kDefaultNumberLimit,
                            pzDataConstants::kDefaultNumberLimit, 0);
    EXPECT_EQ(dates.getValues(), (std::vector<double>{2.5, 3}));
    EXPECT_TRUE(dates.hasDateComponents());
    EXPECT_TRUE(dates.hasTimeComponents());
}

TEST(DataValueSeries, FrequenciesAndCategories) {
    struct Case { bool higher, ends; std::vector<double> values, counts, categories; };
    // Five classes over 0 to 10 are 2 wide. With higher set, a value on a boundary goes to the
    // class above, so 4 is counted at index 2 and 10 falls out; without it, 4 goes to index 1, 10
    // joins the last class and 0 falls out. With ends set, a class on each side collects what
    // would fall out, as -1 in the first and 10 and 11 in the last.
    const Case cases[] = {
        {true, false, {0, 2, 9.999, 10, -1}, {1, 1, 0, 0, 1}, {0, 2, 4, 6, 8}},
        {false, false, {0, 2, 9.999, 10, -1}, {1, 0, 0, 0, 2}, {0, 2, 4, 6, 8}},
        {true, true, {-1, 0, 10, 11}, {1, 1, 0, 0, 0, 0, 2}, {0, 2, 4, 6, 8, 10, 12}},
        {false, true, {0, 10}, {1, 0, 0, 0, 0, 1, 0}, {0, 2, 4, 6, 8, 10, 12}},
        {true, false, {4}, {0, 0, 1, 0, 0}, {0, 2, 4, 6, 8}},
        {false, false, {4}, {0, 1, 0, 0, 0}, {0, 2, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.higher << c.ends << c.values.size());
        pzDataValueSeries s = series(c.values);
        s.setUpRangeFrequencies(c.higher, c.ends, 0, 10, 5);
        ASSERT_FALSE(s.isError());
        EXPECT_EQ(s.getValues(), c.counts);
        EXPECT_EQ(s.getCategories(), c.categories);
    }
    for (double max : {0.0, 5.0}) {
        pzDataValueSeries equal = series({5, 5});
        equal.setUpRangeFrequencies(true, false, 5, max, max == 0.0 ? 5 : 0);
        ASSERT_TRUE(equal.isError());
        EXPECT_EQ(equal.getError()->getErrorCode(), pzError::kScalingError);
        EXPECT_EQ(equal.getError()->getLocation(), L"pzDataValueSeries/setUpRangeFrequencies/6");
    }

    pzDataValueSeries c = series({3, 1, kMissing, 3, 2});
    // The call also reorders the values: the missing one, given third, comes first afterwards.
    c.setUpCategories();
    EXPECT_EQ(c.getCategories(), (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(c.getValue(0), kMissing);
    pzDataValueSeries d = series({3, 1, 3, 2, 4});
    // 5 does not occur and gets 0, while 4 is in the data but not in the list and goes uncounted.
    // The sum is now that of the counts.
    d.setUpDataFrequencies({1, 2, 3, 5});
    EXPECT_EQ(d.getValues(), (std::vector<double>{1, 1, 2, 0}));
    EXPECT_DOUBLE_EQ(d.getSum(), 4.0);

    pzDataValueSeries r = series({1, 2, 3});
    // Index 7 does not exist in a series of three, and the call is refused as a whole: the valid
    // indices 2 and 0 move nothing.
    r.rearrange({2, 0, 7});
    EXPECT_EQ(r.getError()->getErrorCode(), pzError::kIndexOutOfRange);
    EXPECT_EQ(r.getValues(), (std::vector<double>{1, 2, 3}));
}

// numpy as the oracle: random series with missing values, population statistics.
TEST(DataValueSeries, StatisticsAgreeWithNumpy) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> uniform(0.5, 100.0);
    for (int round = 0; round < 4; ++round) {
        std::vector<double> values;
        std::ostringstream list;
        list.precision(17);
        for (int i = 0; i < 25 + round * 10; ++i) {
            // The missing value goes into the series but not into the list for numpy, so the
            // results agree only if the series skips it.
            if (i % 7 == 3) {
                values.push_back(kMissing);
                continue;
            }
            values.push_back(uniform(random));
            list << values.back() << ",";
        }
        // numpy's std and var divide by the count by default, as the series does. The percentile
        // method interpolates at position count * percentage / 100. The printed order must match
        // the order of got below.
        const std::string code =
            "import numpy as np\nfrom scipy import stats\n"
            "v = np.array([" + list.str() + "])\n"
            "print(repr(v.mean()), repr(v.std()), repr(v.var()), repr(v.std() / np.sqrt(len(v))),\n"
            "      repr(np.sqrt((v * v).mean())), repr(stats.gmean(v)), repr(stats.hmean(v)),\n"
            "      repr(np.median(v)), repr(np.abs(v - v.mean()).mean()), repr(((v - v.mean()) ** 3).mean()),\n"
            "      repr(np.percentile(v, 37, method='interpolated_inverted_cdf')))\n";
        const pztest::RunResult oracle = pztest::runPython(code);
        ASSERT_TRUE(oracle.ok()) << oracle.output;
        std::istringstream in(oracle.output);
        double expected[11];
        for (double& e : expected)
            in >> e;
        pzDataValueSeries s = series(values);
        // The list is evaluated from left to right, so getMedian sorts the series before the last
        // three statistics are taken.
        const double got[11] = {s.getMean(), s.getStandardDeviation(), s.getVariance(), s.getStandardError(),
                                s.getRootMeanSquare(), s.getGeometricMean(), s.getHarmonicMean(), s.getMedian(),
                                s.getMeanDeviation(), s.getMomentMean(3), s.getPercentile(37)};
        for (int k = 0; k < 11; ++k) {
            SCOPED_TRACE(testing::Message() << "round " << round << " statistic " << k);
            EXPECT_NEAR(got[k], expected[k], 1e-9 * (1.0 + std::fabs(expected[k])));
        }
    }
}

namespace {

class DataValueSeriesDump : public LogFile {};

} // namespace

// Every field is written once, in the order of declaration, with the cached statistics and
// their flags as the series holds them.
TEST_F(DataValueSeriesDump, WritesEveryFieldInOrder) {
    pzDataValueSeries s = series({2, 4, 4, 4, 5, 5, 7, 9});
    // Has to come before the dump, so that the variance of 4 and its flag are cached when the
    // fields are written.
    s.getVariance();
    startDebugging();
    s.dump(1, L"");
    const Lines log = lines();
    const std::vector<std::string> labels = {
        "short dataType:", "double lowerLimit:", "double upperLimit:", "vector<double> values:",
        "vector<double> categories:", "long numOfInvalidValues:", "long numOfDateComponents:",
        "long numOfTimeComponents:", "bool isAscendingSorted:", "bool isDescendingSorted:", "bool isUnique:",
        "double sum:", "double minDifference:", "double standardDeviation:", "double standardError:",
        "double variance:", "double[4] moment:", "double[4] momentMean:", "double momentOrigin:", "bool hasSum:",
        "bool hasStandardError:", "bool hasVariance:", "bool[4] hasMoment:", "bool[4] hasMomentMean:"};
    std::size_t at = 0;
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        // Searching from the line of the previous hit tests the order as well as the presence. The
        // colon ending each label keeps the moment label from matching the momentMean line.
        const auto found = std::find_if(log.begin() + static_cast<std::ptrdiff_t>(at), log.end(),
                                        [&](const std::string& line) { return line.find(label) != std::string::npos; });
        ASSERT_NE(found, log.end());
        at = static_cast<std::size_t>(found - log.begin());
        if (label == "double variance:") {
            EXPECT_NE(found->find('4'), std::string::npos);
        }
        if (label == "bool hasVariance:") {
            EXPECT_NE(found->find("true"), std::string::npos) << *found;
        }
    }
}
