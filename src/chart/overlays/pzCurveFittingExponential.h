/*
 * Adapts the two-term base to an exponential curve: fit() stores both coefficients,
 * getFunctionValue() evaluates them, and the other overrides identify the kind by type code and
 * class name.
 */
#pragma once

#include "chart/overlays/pzCurveFittingTwoTerms.h"

class pzCurveFittingExponential : public pzCurveFittingTwoTerms {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingExponential";

    pzCurveFittingExponential(const pzUserSettings* settings, std::int32_t series) : pzCurveFittingTwoTerms(settings, series) {}

    std::int16_t getType() const override { return kExponential; }
    bool fit() override;
    double getFunctionValue(double x) override;

protected:
    const wchar_t* getClassName() const override { return kClassName; }
};
