/*
 * Plugs a curve in ln x into the two-term base: fit() must fill the coefficients before
 * getFunctionValue() reads them, and the overrides supply type, class name and range-end answer.
 */
#pragma once

#include "chart/overlays/pzCurveFittingTwoTerms.h"

class pzCurveFittingLogarithmic : public pzCurveFittingTwoTerms {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingLogarithmic";

    pzCurveFittingLogarithmic(const pzUserSettings* settings, std::int32_t series) : pzCurveFittingTwoTerms(settings, series) {}

    std::int16_t getType() const override { return kLogarithmic; }
    bool fit() override;
    double getFunctionValue(double x) override;

protected:
    const wchar_t* getClassName() const override { return kClassName; }
    bool checksRangeEnds() const override { return true; }
};
