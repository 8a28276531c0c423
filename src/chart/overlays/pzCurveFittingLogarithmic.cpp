// y = c[0] + c[1]·ln x, or y = c[0]·ln x forced through zero, by linear least squares on ln x.
#include "chart/overlays/pzCurveFittingLogarithmic.h"

#include "base/pzMath.h"

#include <cmath>

// Answers 0 with an error set when x is below kEpsilon or NaN. sampleAndDraw tests isError after
// each point, so that 0 is never drawn.
double pzCurveFittingLogarithmic::getFunctionValue(double x) {
    if (!(x >= Trelvin::pzMath::kEpsilon)) {
        setError(pzError::kInvalidLogValue, location(kClassName, L"getFunctionValue", 1));
        return 0.0;
    }
    return getDoForceThruZero() ? mC[0] * std::log(x) : mC[0] + mC[1] * std::log(x);
}

bool pzCurveFittingLogarithmic::fit() {
    if (isError())
        return true;
    // Forced through zero, the only coefficient is the factor of ln x and sits in c[0]; otherwise
    // c[0] is the constant. getFunctionValue chooses by the same flag, so it must not change
    // between fitting and evaluating.
    const std::int32_t k = getDoForceThruZero() ? 1 : 2;
    setNumOfCoefficients(k);
    const auto m = static_cast<std::size_t>(getNumOfItems());
    try {
        // One row per coefficient plus one for y, each m long: two coefficients and five points
        // need 15 entries, and a then needs 6.
        std::vector<pzDoubleDouble> f((static_cast<std::size_t>(k) + 1) * m);
        std::vector<pzDoubleDouble> a(static_cast<std::size_t>(k * (k + 1)));
        for (std::size_t i = 0; i < m; ++i) {
            const double x = getValue(getXIndex(), static_cast<std::int32_t>(i));
            if (!(x >= Trelvin::pzMath::kEpsilon)) {
                setError(pzError::kInvalidLogValue, location(kClassName, L"calculateFunctionVectors", 1));
                return true;
            }
            const double y = getValue(getYIndex(), static_cast<std::int32_t>(i));
            if (k == 2) {
                f[i] = 1.0;
                f[m + i] = std::log(x);
                f[2 * m + i] = y;
            } else {
                f[i] = std::log(x);
                f[m + i] = y;
            }
        }
        setUpEquationSystem(f, a);
        solveEquationSystem(a, mC.data());
    } catch (...) {
        setError(pzError::kOutOfMemory, location(kClassName, L"calculateCoefficients", 1));
    }
    if (isError())
        return true;
    // Rating happens on y itself, not on a logarithm, with the mean in the same units as getValue.
    const double meanY = getMean(getYIndex());
    double ssr = 0.0;
    double sse = 0.0;
    double sst = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double fi = getFunctionValue(getValue(getXIndex(), static_cast<std::int32_t>(i)));
        if (isError())
            return true;
        const double y = getValue(getYIndex(), static_cast<std::int32_t>(i));
        ssr += (fi - meanY) * (fi - meanY);
        sse += (y - fi) * (y - fi);
        sst += (y - meanY) * (y - meanY);
    }
    // Without a constant term SSR/SST may exceed 1 however poor the fit; the residuals rate
    // such a curve honestly. With one, both measures agree.
    if (sst == 0.0)
        setCorrCoefficient(sse == 0.0 ? 1.0 : -1.0);
    else
        setCorrCoefficient(getDoForceThruZero() ? 1.0 - sse / sst : ssr / sst);
    return isError();
}
