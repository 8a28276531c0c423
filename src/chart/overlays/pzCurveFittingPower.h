/*
 * Supplies the power law to the shared two-coefficient fit: a fit on logarithms, a curve function
 * that needs positive x, and the range check that goes with it.
 */
#pragma once

#include "chart/overlays/pzCurveFittingTwoTerms.h"

class pzCurveFittingPower : public pzCurveFittingTwoTerms {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingPower";

    pzCurveFittingPower(const pzUserSettings* settings, std::int32_t series) : pzCurveFittingTwoTerms(settings, series) {}

    std::int16_t getType() const override { return kPower; }
    bool fit() override;
    double getFunctionValue(double x) override;

protected:
    const wchar_t* getClassName() const override { return kClassName; }
    bool checksRangeEnds() const override { return true; }
};
