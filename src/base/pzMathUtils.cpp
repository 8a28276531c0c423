/*
 * Numerical helpers for plane geometry, interpolation, probability distributions, skyline systems,
 * polynomial roots and sorting with an index record. Among the distributions, norm, gauss and
 * errorFn rest on chiSquare, studentT and fisherFn on the finite sums of statCom, and the inverses
 * search these tail functions with bisectTail. A skyline system takes two calls in a fixed order:
 * solveSkylineLeft reduces the matrix in place, then solveSkylineRight solves for a right-hand
 * side and can be repeated with others. Nothing is kept between calls; all working state lives in
 * the arguments and locals.
 */
#include "base/pzMathUtils.h"

#include "base/pzMath.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <utility>

namespace Trelvin {

namespace {

// An absolute threshold, not scaled to the data: coefficients, widths and discriminants smaller
// than this count as zero.
constexpr double kEpsilon = pzMath::kEpsilon;

// Inverts a falling tail function by bisection over v in (0, 1), x = 1/v - 1 in (0, inf).
// 49 halvings; the answer is the x of the last evaluation.
template <typename Tail>
double bisectTail(Tail tail, double target) {
    // The tail falls as x grows and x falls as v grows, so a tail still above the target means
    // that v must drop. The first try is x = 1; the next is x = 3 (v = 0.25) or x = 1/3 (v =
    // 0.75).
    double v = 0.5;
    double dv = 0.5;
    double x = 0.0;
    for (int i = 0; i < 49; ++i) {
        x = 1.0 / v - 1.0;
        // The steps 1/4, 1/8 and so on add up to less than 1/2, so v never reaches 0 or 1.
        dv /= 2.0;
        if (tail(x) > target)
            v -= dv;
        else
            v += dv;
    }
    return x;
}

// Entry (i, j), i <= j, of a skyline matrix: stored when column j reaches up to row i.
class Skyline {
public:
    explicit Skyline(const std::vector<std::int32_t>& diag) : mDiag(diag) {}
    std::size_t size() const { return mDiag.size(); }
    bool inProfile(std::size_t i, std::size_t j) const {
        // diag[j] is the index of column j's diagonal entry, and its distance from the previous
        // one is the column's height. With diag {0, 1, 3} column 2 has height 2: rows 1 and 2 are
        // stored, row 0 isn't.
        const std::int64_t height = j == 0 ? 1 : std::int64_t{mDiag.at(j)} - mDiag.at(j - 1);
        return static_cast<std::int64_t>(j - i) + 1 <= height;
    }
    std::size_t at(std::size_t i, std::size_t j) const {
        // A column ends at its diagonal, so row i sits j - i places before it: with diag {0, 1,
        // 3}, entry (1, 2) is at 3 - 1 = 2. Check inProfile first, or the index points outside
        // column j.
        return static_cast<std::size_t>(std::int64_t{mDiag.at(j)} - static_cast<std::int64_t>(j - i));
    }
private:
    const std::vector<std::int32_t>& mDiag;
};

// Ooura's double-precision erf: degree-12 polynomials, highest power first. For |x| < 2.2
// the rows give erf(x)/x in t = x^2 - k; for 2.2 <= |x| < 6.9 they give erfc(x)^(1/16) in
// t = |x| - k. The first rows are the published ones; the others are fitted the same way
// (Chebyshev interpolation in 110-digit arithmetic), agreeing with erf within 5e-16.
constexpr double kErfNear[5][13] = {
    {5.958930743e-11, -1.13739022964e-09, 1.466005199839e-08, -1.635035446196e-07, 1.6461004480962e-06,
     -1.492559551950604e-05, 0.00012055331122299264, -0.0008548326981129666, 0.005223977624823223,
     -0.026866170645077334, 0.11283791670954882, -0.3761263890318375, 1.1283791670955126},
    {2.371819488992582e-11, -4.548910420378519e-10, 5.903518663815184e-09, -6.64207437794427e-08,
     6.759561852462639e-07, -6.211885059712096e-06, 5.103883005512123e-05, -0.0003701541069179074,
     0.0023330763121867585, -0.01254988477182171, 0.05657061146827041, -0.21379664776456006, 0.8427007929497149},
    {9.496316198212627e-12, -1.8308588312453914e-10, 2.3945876204854266e-09, -2.721437862422335e-08,
     2.80455161038557e-07, -2.6183001854578176e-06, 2.1954550551083198e-05, -0.0001635898692091164,
     0.0010705215356402917, -0.006082847181135817, 0.029869784652462577, -0.13055593046562267, 0.674933236039655},
    {3.8261340347071865e-12, -7.420946168412453e-11, 9.792886024357431e-10, -1.1260063125064924e-08,
     1.1775132355480907e-07, -1.119927568178188e-06, 9.620234424352444e-06, -7.404402134887541e-05,
     0.0005068999365411263, -0.0030755305143926955, 0.016689778925531654, -0.08548534594781312, 0.5690907664239364},
    {1.5525316672879437e-12, -3.0319451773545935e-11, 4.042414591888261e-10, -4.711340780850207e-09,
     5.011914887259079e-08, -4.872251555373265e-07, 4.306832843657057e-06, -3.445026145312554e-05,
     0.0002487927613391878, -0.0016294094174807794, 0.009887863739323504, -0.05962426839442304, 0.49766113250947636},
};
constexpr double kErfFar[5][13] = {
    {-2.9734388465e-10, 2.69776334046e-09, -6.40788827665e-09, -1.6678201321e-08, -2.1854388148686e-07,
     2.66246030457984e-06, 1.612722157047886e-05, -0.00025616361025506627, 0.00015380842432375364,
     0.00815533022524928, -0.014022836638963193, -0.19746892495383023, 0.7151172032884284},
    {-1.9467390373710628e-11, -3.232873982011634e-10, 5.2253035488189114e-09, 3.428374545793489e-09,
     -3.577277517242435e-07, 1.999987303765788e-07, 2.6870446015485563e-05, -0.00011843240281147232,
     -0.0008099172895473225, 0.006610629705021059, 0.009095309223548346, -0.20160072778491014, 0.5116969671872764},
    {3.149787612182796e-11, -4.84786069104922e-10, 6.370891286663572e-10, 3.3775732894099456e-08,
     -1.5451091779955285e-07, -2.033406549725422e-06, 1.9472045380365728e-05, 2.8541472281186273e-05,
     -0.001015650631515787, 0.0027118700352003118, 0.02328095035422814, -0.16725021123116876, 0.32490054966649434},
    {2.319991717112575e-11, -6.306984927381179e-11, -2.6487832588552173e-09, 2.0506930102642272e-08,
     1.137187174164146e-07, -2.112113463522853e-06, 3.687973321841336e-06, 9.823686252349781e-05,
     -0.0006586024399026555, -0.0007528581489525066, 0.025854344242029616, -0.11637092784486193, 0.1826733677529661},
    {-3.685754676930573e-12, 2.0880760997752788e-10, -1.933313952759996e-09, -4.359347536760429e-09,
     1.8006974454945378e-07, -7.844121252337859e-07, -6.754076526807023e-06, 8.428418335750926e-05,
     -0.0001760438893726198, -0.0023972961143504776, 0.020641290238760216, -0.06905562880005864, 0.09084526782065479},
};

double horner(const double (&coefficients)[13], double t) {
    double y = 0.0;
    for (double c : coefficients)
        y = y * t + c;
    return y;
}

// Shell sort with halving gaps; the inner walk always runs down to the start.
template <typename InOrder>
void shellSortWithIndices(std::vector<double>& v, std::vector<std::int32_t>& idx, InOrder inOrder) {
    const std::size_t n = v.size();
    idx.resize(n);
    std::iota(idx.begin(), idx.end(), 0);
    for (std::size_t gap = n / 2; gap >= 1; gap /= 2) {
        for (std::size_t i = 0; i + gap < n; ++i) {
            // j is signed because it has to go below 0 to end the walk.
            for (std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i); j >= 0; j -= static_cast<std::ptrdiff_t>(gap)) {
                const auto lo = static_cast<std::size_t>(j);
                // Both callers treat equal values as in order, so they aren't swapped, yet passes
                // with a wide gap can still change their relative order.
                if (!inOrder(v[lo], v[lo + gap])) {
                    std::swap(v[lo], v[lo + gap]);
                    std::swap(idx[lo], idx[lo + gap]);
                }
            }
        }
    }
}

template <typename Solver>
std::int16_t solveInPlace(std::vector<double>& coefficients, Solver solver) {
    // Roots are gathered apart so that the solver reads unchanged coefficients. They then
    // overwrite the leading entries; the entries from count on still hold coefficients.
    std::vector<double> roots;
    const std::int16_t count = solver(coefficients, roots);
    for (std::size_t k = 0; k < roots.size(); ++k)
        coefficients.at(k) = roots.at(k);
    return count;
}

} // namespace

double pzMathUtils::dist(double x, double y) { return std::sqrt(x * x + y * y); }

double pzMathUtils::dist(double x1, double y1, double x2, double y2) {
    return std::sqrt(distSquare(x1, y1, x2, y2));
}

double pzMathUtils::distSquare(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

std::int32_t pzMathUtils::greatestCommonDivisor(std::int32_t a, std::int32_t b) {
    // Euclid on the magnitudes: the same answer as repeated subtraction for positive
    // arguments, and it ends for zero and negative ones too.
    std::uint32_t x = static_cast<std::uint32_t>(pzMath::abs(a));
    std::uint32_t y = static_cast<std::uint32_t>(pzMath::abs(b));
    // The remainder is computed before the old y moves to x: (12, 18) goes to (18, 12), (12, 6)
    // and (6, 0), giving 6.
    while (y != 0)
        x = std::exchange(y, x % y);
    return static_cast<std::int32_t>(x);
}

double pzMathUtils::interpolate(double a, double b, double t) { return a + (b - a) * t; }

double pzMathUtils::interpolate(double x1, double y1, double x2, double y2, double x) {
    if (std::fabs(x2 - x1) < kEpsilon)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Probability that a chi-square value with n degrees of freedom exceeds x: the series adds up the
// lower part, which is then taken from 1. For n = 2 and x = 2 the terms 0.3679, 0.1839, 0.0613 and
// so on reach 0.6321, leaving 0.3679.
double pzMathUtils::chiSquare(double x, std::int32_t n) {
    if (x > 1000.0 || n > 1000) {
        // Wilson-Hilferty: the cube root of chi2/n is nearly normal.
        const double z = (std::pow(x / n, 0.3333333333333333) + 0.2222222222222222 / n - 1.0) /
                         std::sqrt(0.2222222222222222 / n);
        // norm covers both tails, so half of it is one. norm may call chiSquare again, but only
        // with 1 degree of freedom and an x of at most 49, which takes the series and ends the
        // recursion.
        const double p = norm(z) * 0.5;
        return x > n ? p : 1.0 - p;
    }
    double s = std::exp(-0.5 * x);
    if (n % 2 != 0)
        s *= std::sqrt(2.0 * x / pzMath::kPi100);
    for (std::int32_t k = n; k >= 2; k -= 2)
        s = s * x / k;
    double sum = s;
    if (s * 1e-15 < s) {
        double term = s;
        std::int32_t k = n;
        do {
            k += 2;
            term = term * x / k;
            sum += term;
        } while (sum * 1e-15 < term);
    }
    return 1.0 - sum;
}

// Probability that a standard normal value lies further from 0 than z does: 1.96 gives about 0.05.
// The square of such a value is chi-square with 1 degree of freedom, hence the call below.
double pzMathUtils::norm(double z) {
    const double z2 = z * z;
    // Out here the result is below 1e-11, and the 1 - sum of chiSquare would keep few correct
    // digits; the asymptotic series gets it without that subtraction.
    if (std::fabs(z) > 7.0)
        return (1.0 - 1.0 / z2 + 3.0 / z2 / z2) * std::exp(-z2 / 2.0) / std::fabs(z) / std::sqrt(pzMath::kPi050);
    return chiSquare(z2, 1);
}

// Probability of a value below z. chiSquare returns both tails, so half of it is the outer one:
// -1.96 gives 0.025 and 1.96 gives 0.975.
double pzMathUtils::gauss(double z) {
    if (z < -6.0)
        return 0.0;
    if (z < 0.0)
        return 0.5 * chiSquare(z * z, 1);
    if (z > 6.0)
        return 1.0;
    return 1.0 - 0.5 * chiSquare(z * z, 1);
}

// This is (1 + erf(x)) / 2, which runs from 0 to 1 and is 0.5 at x = 0; errorFn2 gives erf itself.
double pzMathUtils::errorFn(double x) { return gauss(x * pzMath::kSqrt2); }

double pzMathUtils::errorFn2(double x) {
    const double w = std::fabs(x);
    double y = 1.0;
    if (w < 2.2) {
        const double t = w * w;
        // t is below 4.84, so k is 0 to 4 and picks one of the five rows. For w = 1.5, t = 2.25
        // uses row 2 at 0.25.
        const auto k = static_cast<std::size_t>(t);
        y = horner(kErfNear[k], t - static_cast<double>(k)) * w;
    } else if (w < 6.9) {
        // k is 2 to 6 here, hence row k - 2. Four squarings, the last inside the subtraction,
        // raise the fitted value to the 16th power.
        const auto k = static_cast<std::size_t>(w);
        y = horner(kErfFar[k - 2], w - static_cast<double>(k));
        y *= y;
        y *= y;
        y *= y;
        y = 1.0 - y * y;
    }
    return x < 0.0 ? -y : y;
}

// Adds up 1 and the running products of k * q / (k - b), with k rising by 2. For i = 2, j = 4, b =
// -1 that is 1 + 2q/3 + (2q/3)(4q/5); with i > j it's just 1.
double pzMathUtils::statCom(double q, std::int32_t i, std::int32_t j, std::int32_t b) {
    double z = 1.0;
    double zz = 1.0;
    for (std::int32_t k = i; k <= j; k += 2) {
        zz = zz * (k * q) / (k - b);
        z += zz;
    }
    return z;
}

// Two-tailed: the probability that a Student value with n degrees of freedom is further from 0
// than t. For n = 1 and t = 1 it is 1 - (pi/4) / (pi/2) = 0.5; larger n need a finite sum that
// differs for odd and even n.
double pzMathUtils::studentT(double t, std::int32_t n) {
    const double w = std::fabs(t) / std::sqrt(static_cast<double>(n));
    const double theta = std::atan(w);
    if (n == 1)
        return 1.0 - theta / pzMath::kPi050;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    if (n % 2 != 0)
        return 1.0 - (theta + s * c * statCom(c * c, 2, n - 3, -1)) / pzMath::kPi050;
    return 1.0 - s * statCom(c * c, 1, n - 3, -1);
}

// Probability that an F value with m and n degrees of freedom exceeds f. An even m or n allows a
// finite sum in x: m = n = 2 and f = 1 give x = 0.5 and the result 0.5. The angle form is reached
// only when both are odd.
double pzMathUtils::fisherFn(double f, std::int32_t m, std::int32_t n) {
    const double x = n / (m * f + n);
    if (m % 2 == 0)
        return statCom(1.0 - x, n, m + n - 4, n - 2) * std::pow(x, n / 2.0);
    if (n % 2 == 0)
        return 1.0 - statCom(x, m, m + n - 4, m - 2) * std::pow(1.0 - x, m / 2.0);
    const double theta = std::atan(std::sqrt(m * f / n));
    double a = theta / pzMath::kPi050;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    if (n > 1)
        a += s * c * statCom(c * c, 2, n - 3, -1) / pzMath::kPi050;
    if (m == 1)
        return 1.0 - a;
    double c4 = 4.0 * statCom(s * s, n + 1, m + n - 4, n - 2) * s * std::pow(c, n) / pzMath::kPi100;
    if (n == 1)
        return 1.0 - a + c4 / 2.0;
    for (std::int32_t k = 2; k <= (n - 1) / 2.0; ++k)
        c4 = c4 * k / (k - 0.5);
    return 1.0 - a + c4;
}

double pzMathUtils::invNorm(double p) {
    return bisectTail([](double x) { return norm(x); }, p);
}

double pzMathUtils::invChiSquare(double p, std::int32_t n) {
    return bisectTail([n](double x) { return chiSquare(x, n); }, p);
}

double pzMathUtils::invStudentT(double p, std::int32_t n) {
    return bisectTail([n](double x) { return studentT(x, n); }, p);
}

double pzMathUtils::invFisherFn(double p, std::int32_t m, std::int32_t n) {
    return bisectTail([m, n](double x) { return fisherFn(x, m, n); }, p);
}

double pzMathUtils::invGauss(double p) {
    // Searches for z squared, whose chi-square tail covers both sides of the normal curve. So p =
    // 0.975 asks for a tail of 0.05, finds about 3.84 and returns 1.96; p = 0.025 returns -1.96.
    const auto chiSquareOne = [](double x) { return chiSquare(x, 1); };
    if (p > 0.5)
        return std::sqrt(bisectTail(chiSquareOne, (1.0 - p) + (1.0 - p)));
    return -std::sqrt(bisectTail(chiSquareOne, p + p));
}

// Inverts errorFn, not errorFn2, so p lies between 0 and 1.
double pzMathUtils::invErrorFn(double p) { return invGauss(p) / pzMath::kSqrt2; }

double pzMathUtils::confidenceIntervalAroundMean(double level, double standardDeviation, std::int32_t samples) {
    if (samples < 1)
        return 0.0;
    const double s = standardDeviation / std::sqrt(static_cast<double>(samples));
    // Returns half the interval's width. studentT is two-tailed, so a level of 95 becomes the
    // target 0.05, while invGauss is one-sided and needs 0.975: 100 samples with deviation 10 give
    // about 1 * 1.96.
    if (samples <= 29) {
        const std::int32_t freedom = samples - 1;
        return s * bisectTail([freedom](double x) { return studentT(x, freedom); }, 1.0 - level * 0.01);
    }
    return s * invGauss((level * 0.01 + 1.0) * 0.5);
}

// Trapezoid mean weighted by the spacing of the keys, not by the number of samples: {0: 0, 2: 10,
// 3: 10} gives (10 * 2 + 20 * 1) * 0.5 / 3, about 6.67.
double pzMathUtils::average(const std::map<double, double>& samples) {
    if (samples.empty())
        return 0.0;
    if (samples.size() == 1)
        return samples.begin()->second;
    double sum = 0.0;
    double width = 0.0;
    for (auto right = std::next(samples.begin()), left = samples.begin(); right != samples.end(); ++left, ++right) {
        const double dx = right->first - left->first;
        if (std::fabs(dx) > kEpsilon)
            sum += (left->second + right->second) * dx;
        width += dx;
    }
    return std::fabs(width) > kEpsilon ? sum * 0.5 / width : 0.0;
}

// Eliminates a symmetric matrix of which only the upper profile is stored, so (i, j) also stands
// for (j, i). Rows aren't exchanged, so every pivot must be non-zero. With diag {0, 2}, a = {4, 2,
// 3} becomes {4, 2, 2}: f is 0.5 and 3 - 0.5 * 2 = 2.
void pzMathUtils::solveSkylineLeft(std::vector<double>& a, const std::vector<std::int32_t>& diag) {
    const Skyline sky(diag);
    const std::size_t n = sky.size();
    for (std::size_t i = 0; n >= 2 && i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!sky.inProfile(i, j) || std::fabs(a.at(sky.at(i, j))) < kEpsilon)
                continue;
            // The multiplier's own entry stays: the solution step reuses it.
            const double f = a.at(sky.at(i, j)) / a.at(sky.at(i, i));
            // A column k that reaches up to row i also holds the lower row j, so (j, k) needs no
            // check of its own.
            for (std::size_t k = j; k < n; ++k)
                if (sky.inProfile(i, k))
                    a.at(sky.at(j, k)) -= f * a.at(sky.at(i, k));
        }
    }
}

void pzMathUtils::solveSkylineRight(const std::vector<double>& a, const std::vector<std::int32_t>& diag,
                                    std::vector<double>& b) {
    // Expects a as solveSkylineLeft leaves it and overwrites b with the solution. With diag {0,
    // 2}, a = {4, 2, 2} and b = {8, 8}, the forward pass makes b[1] 8 - 2 * 2 = 4; then 4 / 2 = 2
    // and (8 - 2 * 2) / 4 = 1 give {1, 2}.
    const Skyline sky(diag);
    const std::size_t n = sky.size();
    if (n == 0)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (std::fabs(b.at(i)) < kEpsilon)
            continue;
        const double f = b.at(i) / a.at(sky.at(i, i));
        for (std::size_t k = i + 1; k < n; ++k)
            if (sky.inProfile(i, k))
                b.at(k) -= f * a.at(sky.at(i, k));
    }
    b.at(n - 1) /= a.at(sky.at(n - 1, n - 1));
    // Runs from n - 2 down to 0, since each row needs the solved values below it; testing before
    // the decrement keeps the unsigned index valid in the body.
    for (std::size_t i = n - 1; i-- > 0;) {
        double rest = b.at(i);
        for (std::size_t k = i + 1; k < n; ++k)
            if (sky.inProfile(i, k))
                rest -= a.at(sky.at(i, k)) * b.at(k);
        b.at(i) = rest / a.at(sky.at(i, i));
    }
}

// Coefficients come highest power first, and roots are appended without clearing the vector. x^2 -
// 3x + 2 has d = 1, s = 0.5 and h = -1.5, which gives 2 and then 1.
std::int16_t pzMathUtils::solveQuadratic(const std::vector<double>& c, std::vector<double>& roots) {
    const double a = c.at(0);
    const double b = c.at(1);
    if (std::fabs(a) < kEpsilon) {
        if (std::fabs(b) < kEpsilon)
            return 0;
        roots.push_back(-c.at(2) / b);
        return 1;
    }
    const double d = b * b - 4.0 * a * c.at(2);
    if (d > kEpsilon) {
        const double s = std::sqrt(d) / (2.0 * a);
        const double h = b / (2.0 * a);
        roots.push_back(s - h);
        roots.push_back(-h - s);
        return 2;
    }
    if (d < -kEpsilon)
        return 0;
    roots.push_back((-0.5 * b) / a);
    return 1;
}

std::int16_t pzMathUtils::solveQuadratic(std::vector<double>& coefficients) {
    return solveInPlace(coefficients, [](const std::vector<double>& c, std::vector<double>& r) {
        return solveQuadratic(c, r);
    });
}

std::int16_t pzMathUtils::solveCubic(const std::vector<double>& c, std::vector<double>& roots) {
    const double c0 = c.at(0);
    if (std::fabs(c0) < kEpsilon)
        return solveQuadratic({c.at(1), c.at(2), c.at(3)}, roots);
    const double a = c.at(1) / c0;
    const double b = c.at(2) / c0;
    const double d = c.at(3) / c0;
    // Substituting x = y - a/3 leaves y^3 + 3py + 2q = 0. The sign of q^2 + p^3 then tells how
    // many distinct real roots there are.
    const double p = (a * a * -0.3333333333333333 + b) * 0.3333333333333333;
    const double q = (d + a * a * a * 0.07407407407407407 - a * b / 3.0) * 0.5;
    const double discriminant = q * q + p * p * p;
    const std::size_t first = roots.size();
    std::int16_t count = 0;
    if (std::fabs(discriminant) >= kEpsilon && discriminant < 0.0) {
        // Here p^3 < -q^2, so p is negative and the acos argument stays between -1 and 1. x^3 -
        // 6x^2 + 11x - 6 has p = -1/3, q = 0 and theta = pi/6, which yields 1, 0, -1; the shift by
        // 2 makes them 3, 2, 1.
        const double theta = std::acos(-q / std::sqrt(-(p * p * p))) / 3.0;
        const double m = 2.0 * std::sqrt(-p);
        roots.push_back(m * std::cos(theta));
        roots.push_back(-m * std::cos(theta + pzMath::kPi100 / 3.0));
        roots.push_back(-m * std::cos(theta + pzMath::kPi100 / -3.0));
        count = 3;
    } else if (std::fabs(discriminant) >= kEpsilon) {
        const double s = std::sqrt(discriminant);
        roots.push_back(pzMath::cubicRoot(s - q) - pzMath::cubicRoot(q + s));
        count = 1;
    } else if (std::fabs(q) >= kEpsilon) {
        const double u = pzMath::cubicRoot(-q);
        roots.push_back(2.0 * u);
        // This is a double root stored once, so count is the number of distinct roots.
        roots.push_back(-u);
        count = 2;
    } else {
        roots.push_back(0.0);
        count = 1;
    }
    // Undo the shift that removed the quadratic term (only the roots found here).
    for (std::size_t k = first; k < roots.size(); ++k)
        roots.at(k) -= a / 3.0;
    return count;
}

std::int16_t pzMathUtils::solveCubic(std::vector<double>& coefficients) {
    return solveInPlace(coefficients, [](const std::vector<double>& c, std::vector<double>& r) {
        return solveCubic(c, r);
    });
}

// indices[k] receives the original position of the value now at k: {1, 3, 2} becomes {3, 2, 1}
// with indices {1, 2, 0}.
void pzMathUtils::sortDownWithIndices(std::vector<double>& values, std::vector<std::int32_t>& indices) {
    shellSortWithIndices(values, indices, [](double first, double second) { return !(second > first); });
}

void pzMathUtils::sortUpWithIndices(std::vector<double>& values, std::vector<std::int32_t>& indices) {
    shellSortWithIndices(values, indices, [](double first, double second) { return !(second < first); });
}

} // namespace Trelvin
