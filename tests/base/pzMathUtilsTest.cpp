/*
 * Checks the statistics functions against scipy and the geometry, equation and sorting helpers
 * against literal results. For the statistics, a test collects Check records, and expectAll()
 * sends their expressions to Python in one run and compares the answers by position. The inverse
 * functions are mostly checked as a round trip: their result goes into scipy's tail function,
 * which must return the starting probability. These tests therefore need a Python with scipy,
 * while the later ones need nothing outside the program.
 */
#include "base/pzMathUtils.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Trelvin::pzMathUtils;

namespace {

// One oracle call: each line of `calls` is a Python expression over scipy.stats; the
// answers come back in order.
std::vector<double> scipyValues(const std::vector<std::string>& calls) {
    std::ostringstream script;
    script << "from scipy import stats, special\n";
    // repr prints enough digits for std::stod to rebuild the same double, and one line per call
    // keeps answers and calls in step.
    for (const std::string& call : calls)
        script << "print(repr(float(" << call << ")))\n";
    const auto result = pztest::runPython(script.str());
    // EXPECT is used because gtest's ASSERT macros need a function returning void; after a failure
    // the code below still runs.
    EXPECT_TRUE(result.ok()) << result.output;
    std::vector<double> values;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
        values.push_back(std::stod(line));
    EXPECT_EQ(values.size(), calls.size());
    return values;
}

struct Check {
    std::string oracle;
    double value;
    double tolerance;   // relative, or absolute below 1
};

// Starts Python once for the whole list, since a process per value would be slow. The tolerance is
// multiplied by the expected value once that exceeds 1: 1e-12 allows 5e-11 around 50, but stays
// 1e-12 around 0.05.
void expectAll(const std::vector<Check>& checks) {
    std::vector<std::string> calls;
    for (const Check& c : checks)
        calls.push_back(c.oracle);
    const std::vector<double> expected = scipyValues(calls);
    // The second bound keeps the index inside the answers when Python returned fewer than were
    // asked for.
    for (std::size_t i = 0; i < checks.size() && i < expected.size(); ++i)
        EXPECT_NEAR(checks[i].value, expected[i], checks[i].tolerance * std::max(1.0, std::fabs(expected[i])))
            << checks[i].oracle;
}

// Seventeen significant digits identify a double uniquely, so Python computes with the same
// argument as the C++ call.
std::string num(double x) {
    std::ostringstream text;
    text.precision(17);
    text << x;
    return text.str();
}

} // namespace

TEST(MathUtils, DistributionsAgreeWithScipy) {
    std::vector<Check> checks;
    for (double x : {0.0, 0.5, 3.841458820694124, 10.0, 55.0})
        for (int n : {1, 2, 5, 30})
            checks.push_back({"stats.chi2.sf(" + num(x) + ", " + std::to_string(n) + ")", pzMathUtils::chiSquare(x, n), 1e-12});
    checks.push_back({"stats.chi2.sf(2000, 1000)", pzMathUtils::chiSquare(2000, 1000), 1e-3});   // Wilson-Hilferty
    checks.push_back({"stats.chi2.sf(1100, 1001)", pzMathUtils::chiSquare(1100, 1001), 1e-3});
    for (double z : {-8.0, -1.959963984540054, -0.3, 0.0, 1.0, 6.5, 7.5}) {
        // norm is the two-sided tail and ignores the sign of z, while gauss is the one-sided
        // distribution function.
        checks.push_back({"2 * stats.norm.sf(abs(" + num(z) + "))", pzMathUtils::norm(z), 1e-12});
        // Beyond 6 in either direction gauss is expected to give exactly 0 or 1, so the oracle is
        // cut off in the same way for -8, 6.5 and 7.5.
        checks.push_back({"stats.norm.cdf(" + num(z) + ") if abs(" + num(z) + ") <= 6 else (0.0 if " + num(z) + " < 0 else 1.0)",
                          pzMathUtils::gauss(z), 1e-12});
    }
    for (double x : {-3.0, -1.0, 0.0, 0.2, 1.0, 1.7, 2.5, 4.2, 6.0, 7.0}) {
        checks.push_back({"special.erf(" + num(x) + ")", pzMathUtils::errorFn2(x), 1e-15});
        // errorFn is erf moved to the range 0 to 1, whereas errorFn2 is erf itself; the arguments
        // from 4.2 up are checked through errorFn2 alone.
        if (std::fabs(x) < 4.0)
            checks.push_back({"(1 + special.erf(" + num(x) + ")) / 2", pzMathUtils::errorFn(x), 1e-12});
    }
    for (double t : {0.0, 0.5, 1.0, 2.2281388519649385, 4.0})
        for (int n : {1, 2, 3, 9, 10, 25})
            checks.push_back({"2 * stats.t.sf(" + num(t) + ", " + std::to_string(n) + ")", pzMathUtils::studentT(t, n), 1e-12});
    for (double f : {0.3, 1.0, 4.9646027437307128})
        for (int m : {1, 2, 3, 5})
            for (int n : {1, 2, 3, 7, 10})
                checks.push_back({"stats.f.sf(" + num(f) + ", " + std::to_string(m) + ", " + std::to_string(n) + ")",
                                  pzMathUtils::fisherFn(f, m, n), 1e-11});
    expectAll(checks);
}

// The inverses are checked by putting their answers back into scipy's tail functions
// (scipy's own inverse of Student t is less exact than ours near 0.01).
TEST(MathUtils, InversesAgreeWithScipy) {
    std::vector<Check> checks;
    for (double p : {0.01, 0.05, 0.5, 0.9}) {
        // invNorm takes a two-sided probability, hence the factor 2; invGauss further down takes
        // the area to the left and goes through cdf.
        checks.push_back({"2 * stats.norm.sf(" + num(pzMathUtils::invNorm(p)) + ")", p, 1e-12});
        for (int n : {1, 4, 10}) {
            const std::string freedom = std::to_string(n);
            checks.push_back({"stats.chi2.sf(" + num(pzMathUtils::invChiSquare(p, n)) + ", " + freedom + ")", p, 1e-12});
            checks.push_back({"2 * stats.t.sf(" + num(pzMathUtils::invStudentT(p, n)) + ", " + freedom + ")", p, 1e-12});
            checks.push_back({"stats.f.sf(" + num(pzMathUtils::invFisherFn(p, 3, n)) + ", 3, " + freedom + ")", p, 1e-12});
        }
    }
    for (double p : {0.025, 0.3, 0.975, 0.999})
        checks.push_back({"stats.norm.cdf(" + num(pzMathUtils::invGauss(p)) + ")", p, 1e-12});
    // errorFn is (1 + erf(x)) / 2, so inverting 0.8 means erfinv(0.6).
    checks.push_back({"special.erfinv(2 * 0.8 - 1)", pzMathUtils::invErrorFn(0.8), 1e-9});
    // The half-width is t * deviation / sqrt(n). Multiplying by sqrt(10) gives t back, which with
    // 9 degrees of freedom must leave 2.5 % in the upper tail.
    checks.push_back({"stats.t.sf(" + num(pzMathUtils::confidenceIntervalAroundMean(95, 1, 10) * std::sqrt(10.0)) + ", 9)",
                      0.025, 1e-12});
    // At 30 values the normal quantile is expected in place of Student's t, which still applies at
    // 20 in the next check.
    checks.push_back({"stats.norm.ppf(0.975) / 30 ** 0.5", pzMathUtils::confidenceIntervalAroundMean(95, 1, 30), 1e-9});
    checks.push_back({"stats.t.sf(" + num(pzMathUtils::confidenceIntervalAroundMean(90, 2, 20) * std::sqrt(20.0) / 2) + ", 19)",
                      0.05, 1e-12});
    expectAll(checks);

    EXPECT_NEAR(pzMathUtils::confidenceIntervalAroundMean(95, 1, 10), 0.71536, 1e-5);
    EXPECT_NEAR(pzMathUtils::confidenceIntervalAroundMean(95, 1, 1), 0.0, 1e-12);
    EXPECT_EQ(pzMathUtils::confidenceIntervalAroundMean(95, 1, 0), 0.0);
    EXPECT_LT(pzMathUtils::invGauss(0.5), 0.0);   // the bisection never lands on zero exactly
    EXPECT_GT(pzMathUtils::invGauss(0.5), -1e-7);
}

TEST(MathUtils, SmallHelpers) {
    EXPECT_EQ(pzMathUtils::statCom(0.3, 1, 0, -1), 1.0);
    EXPECT_EQ(pzMathUtils::dist(3, 4), 5.0);
    EXPECT_EQ(pzMathUtils::dist(1, 1, 4, 5), 5.0);
    EXPECT_EQ(pzMathUtils::distSquare(1, 1, 4, 5), 25.0);
    EXPECT_EQ(pzMathUtils::interpolate(2, 4, 0.25), 2.5);
    // The arguments are two points and an x: on the line from (0, 0) to (10, 5), x = 4 gives 2.
    EXPECT_EQ(pzMathUtils::interpolate(0, 0, 10, 5, 4), 2.0);
    EXPECT_EQ(pzMathUtils::interpolate(1, 7, 1, 9, 3), 7.0);   // a vertical line gives y1
    EXPECT_EQ(pzMathUtils::greatestCommonDivisor(12, 18), 6);
    EXPECT_EQ(pzMathUtils::greatestCommonDivisor(0, 7), 7);
    EXPECT_EQ(pzMathUtils::greatestCommonDivisor(-4, 6), 2);
    // The average is the area under the connected points divided by their width: (1 + 4) / 3. A
    // single point has no width and gives its own y.
    EXPECT_NEAR(pzMathUtils::average({{0, 0}, {1, 2}, {3, 2}}), 10.0 / 6.0, 1e-15);
    EXPECT_EQ(pzMathUtils::average({{0, 1}}), 1.0);
    EXPECT_EQ(pzMathUtils::average({}), 0.0);
}

TEST(MathUtils, SkylineSolvesASymmetricSystem) {
    // The upper triangle is stored column by column down to the diagonal, and diag holds the
    // position of each diagonal element. The rows here are (4,1,2), (1,3,0) and (2,0,5), so the
    // right side 7, 4, 7 belongs to a solution of ones.
    std::vector<double> a{4, 1, 3, 2, 0, 5};
    const std::vector<std::int32_t> diag{0, 2, 5};
    std::vector<double> b{7, 4, 7};
    // The order matters: this call turns a into its factors in place, and solveSkylineRight then
    // uses them to replace b with the solution.
    pzMathUtils::solveSkylineLeft(a, diag);
    pzMathUtils::solveSkylineRight(a, diag, b);
    for (double x : b)
        EXPECT_NEAR(x, 1.0, 1e-14);

    // A banded matrix whose columns skip rows: entries above the profile are zero.
    // Matrix rows (2,1,0,0), (1,2,1,0), (0,1,2,1), (0,0,1,2); x = (1,2,3,4).
    std::vector<double> band{2, 1, 2, 1, 2, 1, 2};
    // Columns after the first store one element above the diagonal, so the diagonals sit two
    // apart.
    const std::vector<std::int32_t> bandDiag{0, 2, 4, 6};
    std::vector<double> rhs{4, 8, 12, 11};
    pzMathUtils::solveSkylineLeft(band, bandDiag);
    pzMathUtils::solveSkylineRight(band, bandDiag, rhs);
    for (std::size_t i = 0; i < rhs.size(); ++i)
        EXPECT_NEAR(rhs[i], static_cast<double>(i + 1), 1e-13);
}

TEST(MathUtils, QuadraticAndCubicRootsInTheirOrder) {
    struct Case { std::vector<double> c; std::vector<double> roots; };
    // Coefficients start with the highest power, and a leading zero lowers the degree. A repeated
    // root is listed once: x^3 - 3x + 2 = (x + 2)(x - 1)^2 gives -2, then 1.
    const Case cases[] = {
        {{1, -3, 2}, {2, 1}}, {{1, 2, 1}, {-1}}, {{0, 2, -4}, {2}}, {{0, 0, 5}, {}}, {{1, 0, 1}, {}},
        {{1, -6, 11, -6}, {3, 2, 1}}, {{1, 0, 0, -8}, {2}}, {{1, 0, -3, 4}, {-2.1958233454456471}},
        {{1, 0, -3, 2}, {-2, 1}}, {{1, -3, 3, -1}, {1}}, {{0, 1, -3, 2}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c.size() << " coefficients, first " << c.c[0] << ", " << c.c[1]);
        std::vector<double> roots{99};   // what the list held stays in front
        const auto count = c.c.size() == 3 ? pzMathUtils::solveQuadratic(c.c, roots) : pzMathUtils::solveCubic(c.c, roots);
        // These sizes must hold before the loop below indexes roots, so a mismatch ends the test
        // here.
        ASSERT_EQ(static_cast<std::size_t>(count), c.roots.size());
        ASSERT_EQ(roots.size(), c.roots.size() + 1);
        EXPECT_EQ(roots[0], 99.0);
        for (std::size_t k = 0; k < c.roots.size(); ++k)
            EXPECT_NEAR(roots[k + 1], c.roots[k], 1e-9);
    }
    std::vector<double> inPlace{1, -3, 2};
    EXPECT_EQ(pzMathUtils::solveQuadratic(inPlace), 2);
    // The one-argument form writes the roots over the front of the coefficients; the final 2 is
    // the old constant term.
    EXPECT_EQ(inPlace, (std::vector<double>{2, 1, 2}));
    std::vector<double> tooShort{1, 2};
    EXPECT_THROW(pzMathUtils::solveQuadratic(tooShort), std::out_of_range);
    std::vector<double> cubicShort{1, 2, 3};
    EXPECT_THROW(pzMathUtils::solveCubic(cubicShort), std::out_of_range);
}

TEST(MathUtils, ShellSortWithIndices) {
    std::vector<double> down{3, 1, 2, 1, 3};
    // The leftover 7 must vanish, because the sort rebuilds the list. Afterwards indices[k] is the
    // former position of the k-th sorted value: the second 3 came from position 4.
    std::vector<std::int32_t> indices{7};
    pzMathUtils::sortDownWithIndices(down, indices);
    EXPECT_EQ(down, (std::vector<double>{3, 3, 2, 1, 1}));
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 4, 2, 1, 3}));
    std::vector<double> up{3, 1, 2, 1, 3};
    pzMathUtils::sortUpWithIndices(up, indices);
    EXPECT_EQ(up, (std::vector<double>{1, 1, 2, 3, 3}));
    EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 3, 2, 0, 4}));
    std::vector<double> empty;
    pzMathUtils::sortUpWithIndices(empty, indices);
    EXPECT_TRUE(indices.empty());
}
