#pragma once

#include "chart/overlays/pzCurveFittingItem.h"

// The part shared by the fits of two coefficients (exponential, logarithmic, power): the
// coefficient pair, which a copy takes over only from a fit of the same kind, and a script
// reading that steps over the fit type the manager has read.
class pzCurveFittingTwoTerms : public pzCurveFittingItem {
public:
    void setDefaults() override;
    bool set(const pzCurveFittingItem* other) override;
    bool assign(pzAssign* call) override;
    std::int32_t getCoefficients(double* out) const override;
    const double* getCoefficients() const override { return mC.data(); }

protected:
    pzCurveFittingTwoTerms(const pzUserSettings* settings, std::int32_t series);   // throws without memory

    std::array<double, 2> mC{};
};
