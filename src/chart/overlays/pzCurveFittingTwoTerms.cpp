#include "chart/overlays/pzCurveFittingTwoTerms.h"

#include "script/pzAssign.h"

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
