#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Trelvin {

// Numeric algorithms that are more than one formula: distances and interpolation, the
// distribution functions of the normal, chi-square, Student t and Fisher F distributions
// with their inverses, confidence intervals, a symmetric skyline solver, quadratic and
// cubic equations and sorting with a parallel index array. Stateless; every member is static.
//
// Skyline storage of a symmetric n x n matrix: `a` holds the upper triangle column by column,
// each column from its first stored row down to the diagonal; diag[j] is the position of the
// diagonal entry of column j in `a`.
class pzMathUtils {
public:
    pzMathUtils() = delete;

    static double dist(double x, double y);
    static double dist(double x1, double y1, double x2, double y2);
    static double distSquare(double x1, double y1, double x2, double y2);
    // The standard greatest common divisor of the magnitudes (0 for two zeros).
    static std::int32_t greatestCommonDivisor(std::int32_t a, std::int32_t b);
    static double interpolate(double a, double b, double t);
    // The value at x of the line through two points; y1 when the points share their x.
    static double interpolate(double x1, double y1, double x2, double y2, double x);

    static double chiSquare(double x, std::int32_t n);   // P(chi2 > x)
    static double norm(double z);                         // P(|Z| > |z|)
    static double gauss(double z);                        // Phi(z)
    static double errorFn(double x);                      // Phi(x * sqrt 2) = (1 + erf x) / 2
    static double errorFn2(double x);                     // erf(x)
    static double studentT(double t, std::int32_t n);     // P(|T| > |t|)
    static double fisherFn(double f, std::int32_t m, std::int32_t n);   // P(F > f)
    // The series term shared by studentT and fisherFn.
    static double statCom(double q, std::int32_t i, std::int32_t j, std::int32_t b);
    static double invNorm(double p);
    static double invChiSquare(double p, std::int32_t n);
    static double invStudentT(double p, std::int32_t n);
    static double invFisherFn(double p, std::int32_t m, std::int32_t n);
    static double invGauss(double p);
    static double invErrorFn(double p);
    // Half-width of the confidence interval of a mean (level in percent).
    static double confidenceIntervalAroundMean(double level, double standardDeviation, std::int32_t samples);
    // Mean value of the sampled function by the trapezoidal rule.
    static double average(const std::map<double, double>& samples);

    // Gaussian elimination without pivoting on the stored upper triangle, in place.
    static void solveSkylineLeft(std::vector<double>& a, const std::vector<std::int32_t>& diag);
    // After solveSkylineLeft: b becomes the solution of A x = b.
    static void solveSkylineRight(const std::vector<double>& a, const std::vector<std::int32_t>& diag,
                                  std::vector<double>& b);

    // Coefficients from the highest power down. The roots are appended to `roots` (in-place
    // forms: written over the leading coefficients); the result is their number. A missing
    // coefficient throws std::out_of_range.
    static std::int16_t solveQuadratic(const std::vector<double>& coefficients, std::vector<double>& roots);
    static std::int16_t solveQuadratic(std::vector<double>& coefficients);
    static std::int16_t solveCubic(const std::vector<double>& coefficients, std::vector<double>& roots);
    static std::int16_t solveCubic(std::vector<double>& coefficients);

    // Shell sort (not stable); indices records where each value came from.
    static void sortDownWithIndices(std::vector<double>& values, std::vector<std::int32_t>& indices);
    static void sortUpWithIndices(std::vector<double>& values, std::vector<std::int32_t>& indices);

    static void testStatisticsFunctions() {}
};

} // namespace Trelvin
