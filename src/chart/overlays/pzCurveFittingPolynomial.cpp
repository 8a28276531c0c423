/*
 * Fits a polynomial to the points of one series by least squares, rates the fit and draws its
 * curve. Drawing runs fit(), which fixes the number of coefficients, solves the normal equations
 * into mC and, if that left no error, rates the result. Solver, rating and getFunctionValue() must
 * agree on the layout of mC, which starts at the constant term, or at the factor of x when the fit
 * is forced through zero.
 */
#include "chart/overlays/pzCurveFittingPolynomial.h"

#include "script/pzAssign.h"

#include <algorithm>
#include <cmath>
#include <new>

pzCurveFittingPolynomial::pzCurveFittingPolynomial(const pzUserSettings* settings, std::int32_t series,
                                                   std::int16_t type) {
    setUserSettings(settings);
    pzCurveFittingItem::setDefaults();
    mC.fill(0.0);
    if (isError())
        throw std::bad_alloc();
    setSeriesIndex(series);
    mType = type;
}

void pzCurveFittingPolynomial::setDefaults() {
    pzCurveFittingItem::setDefaults();
    mC.fill(0.0);
    mType = kNone;
}

// A null source resets this fit to kNone. Type and coefficients come over only from another
// polynomial; given any other kind, this fit keeps its own and takes just what the base class
// copies.
bool pzCurveFittingPolynomial::set(const pzCurveFittingItem* other) {
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    if (other->isPolynomial()) {
        const auto* p = static_cast<const pzCurveFittingPolynomial*>(other);
        mType = p->mType;
        mC = p->mC;
    }
    return pzCurveFittingItem::set(other);
}

bool pzCurveFittingPolynomial::assign(pzAssign* call) {
    mType = call->getShort(call->getArgumentOffset(), kLinear);
    call->moveArgumentOffset(1);
    return pzCurveFittingItem::assign(call);
}

std::int32_t pzCurveFittingPolynomial::getCoefficients(double* out) const {
    for (std::int32_t j = 0; j < getNumOfCoefficients(); ++j)
        out[j] = mC[static_cast<std::size_t>(j)];
    return getNumOfCoefficients();
}

bool pzCurveFittingPolynomial::fit() {
    if (mType < kLinear || mType > kMaxOrder || isError())
        return isError();
    // A cubic has 4 unknowns, or 3 without its constant term, and needs at least as many points;
    // with fewer, the equations have no single solution.
    const std::int32_t n = getDoForceThruZero() ? mType : mType + 1;
    if (getNumOfItems() < n) {
        setError(pzError::kCurveFittingError, location(kClassName, L"setUpNumOfCoefficients", 1));
        return true;
    }
    setNumOfCoefficients(n);
    calculateCoefficients();
    if (!isError())
        calculateCorrCoefficient();
    return isError();
}

bool pzCurveFittingPolynomial::setUpLayer(pzLayerManager* lm, bool horizontal) {
    // fit() reports no error for a type such as kNone, so without this check a curve would be
    // sampled with no fit behind it.
    if (mType < kLinear || mType > kMaxOrder)
        return isError();
    if (fit())
        return true;
    double limits[2] = {0.0, 0.0};
    calculateLimits(limits, horizontal);
    sampleAndDraw(lm, limits, calculateNumOfPolygonPoints(), horizontal,
                  [this](double x) { return getFunctionValue(x); }, location(kClassName, L"setUpSpline", 1));
    return isError();
}

// The normal equations are summed point by point: each point's powers and value make one
// row, whose products go straight into the sums (in the order of the points, as a sum over
// whole function vectors would take them), so memory stays that of the matrix.
void pzCurveFittingPolynomial::calculateCoefficients() {
    try {
        const std::int32_t m = getNumOfItems();
        const auto n = static_cast<std::size_t>(getNumOfCoefficients());
        std::vector<pzDoubleDouble> a(n * (n + 1));
        std::vector<pzDoubleDouble> row(n + 1);
        const std::int32_t xs = getXIndex();
        const std::int32_t ys = getYIndex();
        for (std::int32_t k = 0; k < m; ++k) {
            const double x = getValue(xs, k);
            // For x = 2 a quadratic gives the row {1, 2, 4, y}, or {2, 4, y} when forced through
            // zero.
            pzDoubleDouble p = getDoForceThruZero() ? pzDoubleDouble(x) : pzDoubleDouble(1.0);
            for (std::size_t i = 0; i < n; ++i) {
                row[i] = p;
                p *= pzDoubleDouble(x);
            }
            row[n] = pzDoubleDouble(getValue(ys, k));
            accumulateEquationSystem(row.data(), a);
        }
        mirrorEquationSystem(a);
        solveEquationSystem(a, mC.data());
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"calculateCoefficients", 1));
    }
}

void pzCurveFittingPolynomial::calculateCorrCoefficient() {
    const std::int32_t xs = getXIndex();
    const std::int32_t ys = getYIndex();
    const double meanY = getMean(ys);
    std::array<double, kMaxOrder + 1> s{};
    double syy = 0.0;
    double sst = 0.0;
    for (std::int32_t k = 0; k < getNumOfItems(); ++k) {
        const double x = getValue(xs, k);
        const double y = getValue(ys, k);
        double p = 1.0;
        for (std::int16_t j = 0; j <= mType; ++j) {
            s[static_cast<std::size_t>(j)] += y * p;
            p *= x;
        }
        syy += y * y;
        sst += (y - meanY) * (y - meanY);
    }
    double sse = syy;
    if (getDoForceThruZero()) {
        // mC[0] belongs to x here, so its index runs one behind the power sums and s[0] stays
        // unused.
        for (std::int16_t j = 1; j <= mType; ++j)
            sse -= mC[static_cast<std::size_t>(j - 1)] * s[static_cast<std::size_t>(j)];
    } else {
        for (std::int16_t j = 0; j <= mType; ++j)
            sse -= mC[static_cast<std::size_t>(j)] * s[static_cast<std::size_t>(j)];
    }
    // A constant series lies on its fit exactly: both sums vanish (up to the rounding of
    // Syy minus the fitted part), which is a perfect fit rather than a NaN.
    if (sst == 0.0 && std::fabs(sse) <= 1e-12 * std::max(syy, 1.0)) {
        setCorrCoefficient(1.0);
        return;
    }
    setCorrCoefficient((sst - sse) / sst);
}

// With mC = {2, 3} and x = 2 this gives 2 + 6 = 8, or 4 + 12 = 16 when forced through zero.
double pzCurveFittingPolynomial::getFunctionValue(double x) const {
    double p = getDoForceThruZero() ? x : 1.0;
    double sum = 0.0;
    for (std::int32_t j = 0; j < getNumOfCoefficients(); ++j) {
        sum += mC[static_cast<std::size_t>(j)] * p;
        p *= x;
    }
    return sum;
}

// A straight line on linear axes needs only its two ends. Otherwise orders up to 4 get 25 points,
// order 5 gets 35 and order 10 gets 110.
std::int32_t pzCurveFittingPolynomial::calculateNumOfPolygonPoints() const {
    if (mType == kLinear && isLinearScaling())
        return 2;
    return mType < 5 ? 25 : mType * mType + 10;
}
