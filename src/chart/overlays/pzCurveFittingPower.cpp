// y = c[0]·x^c[1]: the regression line of ln y on ln x.
#include "chart/overlays/pzCurveFittingPower.h"

#include "base/pzMath.h"

#include <cmath>

double pzCurveFittingPower::getFunctionValue(double x) {
    // The negated comparison also catches NaN, which a plain x < kEpsilon would let through to the
    // logarithm.
    if (!(x >= Trelvin::pzMath::kEpsilon)) {
        setError(pzError::kInvalidLogValue, location(kClassName, L"getFunctionValue", 1));
        return 0.0;
    }
    // Equals c[0]·x^c[1]: with mC = {2, 3} and x = 2 it yields 2·e^(3·ln 2) = 16.
    return mC[0] * std::exp(mC[1] * std::log(x));
}

bool pzCurveFittingPower::fit() {
    if (isError())
        return true;
    setNumOfCoefficients(2);
    const std::int32_t m = getNumOfItems();
    std::vector<double> xs;
    std::vector<double> us;
    std::vector<double> ls;
    for (std::int32_t i = 0; i < m; ++i) {
        const double x = getValue(getXIndex(), i);
        const double y = getValue(getYIndex(), i);
        // One point without a usable logarithm fails the whole fit; it is not skipped.
        if (!(x >= Trelvin::pzMath::kEpsilon) || !(y >= Trelvin::pzMath::kEpsilon)) {
            setError(pzError::kInvalidLogValue, location(kClassName, L"calculateCoefficients", 1));
            return true;
        }
        xs.push_back(x);
        us.push_back(std::log(x));
        ls.push_back(std::log(y));
    }
    double c[2] = {0.0, 0.0};
    if (!fitLogLine(us, ls, c, kClassName))
        return true;
    // Must be stored before the rating, which evaluates getFunctionValue() at the plain x values
    // kept in xs.
    mC = {c[0], c[1]};
    return rateOnLogScale(xs, ls);
}
