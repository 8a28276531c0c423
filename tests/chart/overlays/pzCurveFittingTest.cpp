// Least-squares fits of one series against worked values and numpy: polynomials of every
// order, fits through the origin, exponential, logarithmic and power fits, and the errors
// of singular or too short series.

#include "pzOverlayTestSupport.h"

#include "chart/overlays/pzCurveFittingData.h"
#include "chart/overlays/pzCurveFittingItem.h"
#include "errors/pzError.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using pzoverlaytest::OverlayChart;

namespace {

// Number lists become script text in fit(), which runs it through a chart and answers a FitResult
// for comparison with worked values, numpy's answers or an expected error. Code 0 means that no
// error was raised, and the record keeps its defaults unless the table held exactly one.
// Coefficients of polynomials are compared in rising powers of x, with a tolerance scaled to the
// largest expected value.
struct FitResult {
    std::int16_t code = 0;
    std::wstring location;
    pzCurveFittingDataItem record;
};

std::wstring join(const std::vector<double>& values) {
    std::wostringstream out;
    // 17 significant digits bring a double through text and back unchanged; the stream's default
    // of 6 would alter the data by more than the tolerances allow.
    out.precision(17);
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? L" " : L"") << values[i];
    return out.str();
}

// Fits series 1 (x values then y values) with the given calls after the data and answers
// the manager's error and the series' record.
FitResult fit(const std::vector<double>& xs, const std::vector<double>& ys, const std::wstring& calls) {
    // For x values 1 2 3 and y values 3 5 7 the script begins ChartData(1 2 3;3 5 7), and calls
    // brings its own leading \r. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    OverlayChart chart;
    EXPECT_EQ(chart.read(L"ChartData(" + join(xs) + L";" + join(ys) + L")" + calls), L"");
    EXPECT_EQ(chart.setUpXY(), L"");
    FitResult result;
    if (!chart.curveFittings)
        return result;
    // Series count from 0 here and from 1 in the script, so this is series 1. The error and the
    // record are read after this call.
    chart.curveFittings->setUpLayer(nullptr, 0, false);
    if (chart.curveFittings->isError()) {
        result.code = chart.curveFittings->getError()->getErrorCode();
        result.location = chart.curveFittings->getError()->getLocation();
    }
    pzCurveFittingData table;
    chart.curveFittings->collectData(&table);
    if (table.getNumOfItems() == 1)
        result.record = *table.getNthItem(0);
    return result;
}

void expectCoefficients(const pzCurveFittingDataItem& record, const std::vector<double>& expected, double tolerance) {
    ASSERT_EQ(record.numOfCoefficients, static_cast<std::int32_t>(expected.size()));
    // Scaling by the largest value gives an expected 0 a usable margin: for {0, 200000} and 1e-9
    // both coefficients may be off by 2e-4.
    double largest = 0.0;
    for (double e : expected)
        largest = std::max(largest, std::fabs(e));
    for (std::size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(record.coefficients[j], expected[j], tolerance * largest) << "coefficient " << j;
    for (std::size_t j = expected.size(); j < record.coefficients.size(); ++j)
        EXPECT_EQ(record.coefficients[j], 0.0);
}

std::vector<double> range(double first, double last, double step = 1.0) {
    std::vector<double> v;
    // The slack keeps the last value in when repeated adding of a step such as 0.05 drifts just
    // past it. The step must be positive, or the loop does not end.
    for (double x = first; x <= last + 1e-12; x += step)
        v.push_back(x);
    return v;
}

TEST(CurveFittingTest, WorkedFitsOfEveryKind) {
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        std::wstring calls;
        std::vector<double> c;
        double r;
    };
    // Through zero the slope is (3+10+21)/(1+4+9) = 34/14. Its squared residuals sum to 3/7
    // against 8 about the mean, so r is 1 - 3/56 = 53/56, the share of variation explained. A
    // constant series has no variation and is expected to answer 1.
    const Case cases[] = {
        {"line", {1, 2, 3}, {3, 5, 7}, L"\rCurveFitting(1;1)", {1, 2}, 1.0},
        {"through zero", {1, 2, 3}, {3, 5, 7}, L"\rCurveFitting(1;1)\rCurveFittingOptions(1;1;0;0;1)",
         {0.0, 34.0 / 14.0}, 53.0 / 56.0},
        {"quadratic", {0, 1, 2, 3, 4, 5}, {1.2, 2.9, 9.1, 19.2, 32.8, 51.1}, L"\rCurveFitting(1;2)",
         {1.1357142857142857, -0.073571428571428, 2.0107142857142857}, 0.9999346833},
        {"exponential", {1, 2, 3, 4}, {3, 7, 20, 54}, L"\rCurveFitting(1;-3)", {1.0801234497, 0.9720937398},
         0.9981658154},
        {"logarithmic", {1, 2, 4, 8}, {1.1, 2.3, 3.2, 4.4}, L"\rCurveFitting(1;-4)", {1.13, 1.5581106442},
         0.9969230769},
        {"power", {1, 2, 3, 4}, {2.9, 12.2, 26.5, 48.8}, L"\rCurveFitting(1;-2)", {2.9218453859, 2.0270770999},
         0.9997408483},
        {"constant series", {1, 2, 3, 4}, {5, 5, 5, 5}, L"\rCurveFitting(1;1)", {5, 0}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FitResult got = fit(c.xs, c.ys, c.calls);
        ASSERT_EQ(got.code, 0) << std::string(got.location.begin(), got.location.end());
        expectCoefficients(got.record, c.c, 1e-9);
        // Exact values get the tight bound; the others are written to ten decimals and cannot
        // support it.
        EXPECT_NEAR(got.record.corrCoefficient, c.r, c.r == 1.0 || c.r == 53.0 / 56.0 ? 1e-12 : 1e-10);
    }
}

// numpy answers every order on two data sets: a wide x range and a narrow one in [0, 1],
// where the normal matrix is tiny throughout and the pivots stay far below 1e-10.
TEST(CurveFittingTest, EveryOrderAgreesWithNumpy) {
    // For each x set this prints one row of y values, then ten rows of coefficients, and the loops
    // below must read in that order. polyfit lists the highest power first, hence the reversal.
    const pztest::RunResult oracle = pztest::runPython(
        "import numpy as np\n"
        "sets=[np.arange(1,31,dtype=float), np.arange(21)/20.0]\n"
        "for x in sets:\n"
        "  y=np.sin(x*3.7)*10+x*x/7\n"
        "  print(' '.join(repr(float(v)) for v in y))\n"
        "  for d in range(1,11):\n"
        "    print(' '.join(repr(float(v)) for v in np.polyfit(x,y,d)[::-1]))\n");
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    std::istringstream in(oracle.output);
    const std::vector<double> xSets[2] = {range(1, 30), range(0, 1, 0.05)};
    for (int set = 0; set < 2; ++set) {
        std::vector<double> xs = xSets[set];
        // Adding up 0.05 may drift in the last bits; k / 20.0 gives the values numpy fitted, and
        // range() supplies just their number, 21.
        if (set == 1)
            for (std::size_t k = 0; k < xs.size(); ++k)
                xs[k] = static_cast<double>(k) / 20.0;
        std::vector<double> ys(xs.size());
        for (double& y : ys)
            in >> y;
        for (int d = 1; d <= 10; ++d) {
            SCOPED_TRACE(testing::Message() << "set " << set << " order " << d);
            std::vector<double> expected(static_cast<std::size_t>(d + 1));
            for (double& e : expected)
                in >> e;
            const FitResult got = fit(xs, ys, L"\rCurveFitting(1;" + std::to_wstring(d) + L")");
            ASSERT_EQ(got.code, 0) << std::string(got.location.begin(), got.location.end());
            expectCoefficients(got.record, expected, 1e-8);
        }
    }
}

// y = 1 + x + ... + x^10 on x = 1..12: the exact answer is every coefficient 1, which plain
// double sums of twentieth powers cannot reach.
TEST(CurveFittingTest, TenthOrderIsExactInExtendedPrecision) {
    const std::vector<double> xs = range(1, 12);
    std::vector<double> ys;
    for (double x : xs) {
        double sum = 0.0;
        // p holds x to the power j, so x = 2 sums to 2047. The largest sum, 67546215517 at x = 12,
        // is far below 2^53, so the data carry no rounding.
        double p = 1.0;
        for (int j = 0; j <= 10; ++j, p *= x)
            sum += p;
        ys.push_back(sum);
    }
    const FitResult got = fit(xs, ys, L"\rCurveFitting(1;10)");
    ASSERT_EQ(got.code, 0);
    ASSERT_EQ(got.record.numOfCoefficients, 11);
    for (int j = 0; j <= 10; ++j)
        EXPECT_NEAR(got.record.coefficients[static_cast<std::size_t>(j)], 1.0, 1e-6) << "coefficient " << j;
    EXPECT_NEAR(got.record.corrCoefficient, 1.0, 1e-12);
}

TEST(CurveFittingTest, SingularAndShortSeriesAnswerTheirErrors) {
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        std::wstring calls;
        std::int16_t code;
        std::wstring location;
    };
    // Two equal x values of 2 make the normal matrix singular: 2 * 8 - 4 * 4 = 0. A cubic has four
    // coefficients, too many for three values. Exponential fits need y above 0, power and
    // logarithmic ones x above 0. The location tells apart cases that share a code.
    const Case cases[] = {
        {"two equal x", {2, 2}, {1, 3}, L"\rCurveFitting(1;1)", pzError::kDivisionByZero,
         L"pzCurveFittingItem/solveEquationSystem/1"},
        {"cubic on three values", {1, 2, 3}, {1, 4, 2}, L"\rCurveFitting(1;3)", pzError::kCurveFittingError,
         L"pzCurveFittingPolynomial/setUpNumOfCoefficients/1"},
        {"exponential of y <= 0", {1, 2, 3}, {1, 0, 2}, L"\rCurveFitting(1;-3)", pzError::kInvalidLogValue,
         L"pzCurveFittingExponential/calculateCoefficients/1"},
        {"exponential of one point", {1}, {2}, L"\rCurveFitting(1;-3)", pzError::kCurveFittingError,
         L"pzCurveFittingExponential/calculateCoefficients/1"},
        {"exponential of equal x", {3, 3}, {2, 5}, L"\rCurveFitting(1;-3)", pzError::kCurveFittingError,
         L"pzCurveFittingExponential/calculateCoefficients/1"},
        {"power of equal x", {3, 3}, {2, 5}, L"\rCurveFitting(1;-2)", pzError::kCurveFittingError,
         L"pzCurveFittingPower/calculateCoefficients/1"},
        {"power at x = 0", {0, 1, 2}, {2, 5, 7}, L"\rCurveFitting(1;-2)", pzError::kInvalidLogValue,
         L"pzCurveFittingPower/calculateCoefficients/1"},
        {"logarithm at x = 0", {0, 1, 2}, {2, 5, 7}, L"\rCurveFitting(1;-4)", pzError::kInvalidLogValue,
         L"pzCurveFittingLogarithmic/calculateFunctionVectors/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FitResult got = fit(c.xs, c.ys, c.calls);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.location, c.location);
    }
    // Through zero a cubic needs only three values.
    const FitResult forced = fit({1, 2, 3}, {1, 8, 27}, L"\rCurveFitting(1;3)\rCurveFittingOptions(1;3;0;0;1)");
    // The constant is fixed at 0, which leaves three unknowns for three points; the record still
    // lists it first, so four coefficients are expected.
    ASSERT_EQ(forced.code, 0);
    expectCoefficients(forced.record, {0, 0, 0, 1}, 1e-9);
}

// A line through points a few millionths apart: the normal matrix is of order 1e-10, well
// posed all the same.
TEST(CurveFittingTest, SmallButRegularMatrixIsSolved) {
    // Elimination leaves a second pivot of 3.5e-10 - (3e-5)^2 / 3 = 5e-11, which a fixed cut-off
    // of 1e-10 would take for zero. The slope is 1 / 5e-6 = 200000.
    const FitResult got = fit({5e-6, 1e-5, 1.5e-5}, {1, 2, 3}, L"\rCurveFitting(1;1)");
    ASSERT_EQ(got.code, 0);
    expectCoefficients(got.record, {0.0, 200000.0}, 1e-9);
}

} // namespace
