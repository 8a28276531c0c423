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
    // Fits, then samples the curve with 100 points over the series' (or the axis') range.
    bool setUpLayer(pzLayerManager* lm, bool horizontal) override;
    virtual double getFunctionValue(double x) = 0;

protected:
    pzCurveFittingTwoTerms(const pzUserSettings* settings, std::int32_t series);   // throws without memory

    virtual const wchar_t* getClassName() const = 0;
    // Kinds whose function needs a positive x check both ends of the range before sampling.
    virtual bool checksRangeEnds() const { return false; }
    // Rates the fitted curve on the logarithmic scale of y at the given x values.
    bool rateOnLogScale(const std::vector<double>& xs, const std::vector<double>& ls);

    std::array<double, 2> mC{};
};
