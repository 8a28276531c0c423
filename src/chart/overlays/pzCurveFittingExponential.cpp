// y = c[0]·e^(c[1]·x): the regression line of ln y on x.
#include "chart/overlays/pzCurveFittingExponential.h"

#include "base/pzMath.h"
#include "script/pzAssign.h"

#include <cmath>
#include <new>

pzCurveFittingExponential::pzCurveFittingExponential(const pzUserSettings* settings, std::int32_t series) {
    setUserSettings(settings);
    pzCurveFittingItem::setDefaults();
    if (isError())
        throw std::bad_alloc();
    setSeriesIndex(series);
}

void pzCurveFittingExponential::setDefaults() {
    pzCurveFittingItem::setDefaults();
    mC.fill(0.0);
}

bool pzCurveFittingExponential::set(const pzCurveFittingItem* other) {
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    if (other->getType() == kExponential)
        mC = static_cast<const pzCurveFittingExponential*>(other)->mC;
    return pzCurveFittingItem::set(other);
}

bool pzCurveFittingExponential::assign(pzAssign* call) {
    call->moveArgumentOffset(1);
    return pzCurveFittingItem::assign(call);
}

std::int32_t pzCurveFittingExponential::getCoefficients(double* out) const {
    out[0] = mC[0];
    out[1] = mC[1];
    return getNumOfCoefficients();
}

double pzCurveFittingExponential::getFunctionValue(double x) { return mC[0] * std::exp(mC[1] * x); }

bool pzCurveFittingExponential::fit() {
    if (isError())
        return true;
    setNumOfCoefficients(2);
    const std::int32_t m = getNumOfItems();
    std::vector<double> xs;
    std::vector<double> ls;
    for (std::int32_t i = 0; i < m; ++i) {
        const double y = getValue(getYIndex(), i);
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
    std::vector<double> lf;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double f = getFunctionValue(xs[i]);
        if (!(f >= Trelvin::pzMath::kEpsilon)) {
            setError(pzError::kInvalidLogValue, location(kClassName, L"calculateCorrCoefficient", 2));
            return true;
        }
        lf.push_back(std::log(f));
    }
    rateLogFit(ls, lf);
    return isError();
}

bool pzCurveFittingExponential::setUpLayer(pzLayerManager* lm, bool horizontal) {
    if (fit())
        return true;
    double limits[2] = {0.0, 0.0};
    calculateLimits(limits, horizontal);
    sampleAndDraw(lm, limits, 100, horizontal, [this](double x) { return getFunctionValue(x); },
                  location(kClassName, L"setUpSpline", 1));
    return isError();
}
