/*
 * Carries the common course of the two-coefficient fits: setUpLayer() calls the derived class's
 * fit(), finds the range and samples the derived getFunctionValue() over it. A derived fit() can
 * hand its data to rateOnLogScale(), which evaluates the same function, so mC has to be filled by
 * then. Failures are kept as the object's error state and returned as true.
 */
#include "chart/overlays/pzCurveFittingTwoTerms.h"

#include "script/pzAssign.h"
#include "base/pzMath.h"

#include <cmath>
#include <new>

pzCurveFittingTwoTerms::pzCurveFittingTwoTerms(const pzUserSettings* settings, std::int32_t series) {
    setUserSettings(settings);
    // Every kind starts with a default line style, so its curve has a stroke to draw with.
    pzCurveFittingItem::setDefaults();
    if (isError())
        throw std::bad_alloc();
    setSeriesIndex(series);
}

void pzCurveFittingTwoTerms::setDefaults() {
    pzCurveFittingItem::setDefaults();
    mC.fill(0.0);
}

bool pzCurveFittingTwoTerms::set(const pzCurveFittingItem* other) {
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    // Equal types make the cast valid and the coefficients meaningful; the pair of another kind
    // would describe a different function.
    if (other->getType() == getType())
        mC = static_cast<const pzCurveFittingTwoTerms*>(other)->mC;
    return pzCurveFittingItem::set(other);
}

bool pzCurveFittingTwoTerms::assign(pzAssign* call) {
    call->moveArgumentOffset(1);
    return pzCurveFittingItem::assign(call);
}

std::int32_t pzCurveFittingTwoTerms::getCoefficients(double* out) const {
    out[0] = mC[0];
    out[1] = mC[1];
    return getNumOfCoefficients();
}

// Takes the logarithm of the fitted value at each x and compares the list with ls, so ls must hold
// the logarithms of y in the same order as xs.
bool pzCurveFittingTwoTerms::rateOnLogScale(const std::vector<double>& xs, const std::vector<double>& ls) {
    std::vector<double> lf;
    for (double x : xs) {
        const double f = getFunctionValue(x);
        // getFunctionValue() signals a bad x only through the error state, and its return value
        // then means nothing.
        if (isError())
            return true;
        if (!(f >= Trelvin::pzMath::kEpsilon)) {
            setError(pzError::kInvalidLogValue, location(getClassName(), L"calculateCorrCoefficient", 2));
            return true;
        }
        lf.push_back(std::log(f));
    }
    rateLogFit(ls, lf);
    return isError();
}

bool pzCurveFittingTwoTerms::setUpLayer(pzLayerManager* lm, bool horizontal) {
    if (fit())
        return true;
    double limits[2] = {0.0, 0.0};
    calculateLimits(limits, horizontal);
    if (checksRangeEnds()) {
        // Called only for the error it records when an end of the range is outside the function's
        // domain; the values are dropped.
        getFunctionValue(limits[0]);
        getFunctionValue(limits[1]);
    }
    sampleAndDraw(lm, limits, 100, horizontal, [this](double x) { return getFunctionValue(x); },
                  location(getClassName(), L"setUpSpline", 1));
    return isError();
}
