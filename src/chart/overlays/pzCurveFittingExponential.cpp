// y = c[0]·e^(c[1]·x): the regression line of ln y on x.
#include "chart/overlays/pzCurveFittingExponential.h"

#include "base/pzMath.h"

#include <cmath>

double pzCurveFittingExponential::getFunctionValue(double x) { return mC[0] * std::exp(mC[1] * x); }

// Answers true when an error is set, whether found on entry or raised on the way.
bool pzCurveFittingExponential::fit() {
    if (isError())
        return true;
    setNumOfCoefficients(2);
    const std::int32_t m = getNumOfItems();
    std::vector<double> xs;
    std::vector<double> ls;
    for (std::int32_t i = 0; i < m; ++i) {
        const double y = getValue(getYIndex(), i);
        // Written as a negated comparison so that a NaN is rejected too; a single value below
        // kEpsilon fails the whole fit.
        if (!(y >= Trelvin::pzMath::kEpsilon)) {
            setError(pzError::kInvalidLogValue, location(kClassName, L"calculateCoefficients", 1));
            return true;
        }
        xs.push_back(getValue(getXIndex(), i));
        ls.push_back(std::log(y));
    }
    double c[2] = {0.0, 0.0};
    if (!fitLogLine(xs, ls, c, kClassName))
        return true;
    mC = {c[0], c[1]};
    return rateOnLogScale(xs, ls);
}
