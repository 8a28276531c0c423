#pragma once

#include "chart/overlays/pzCurveFittingTwoTerms.h"

class pzCurveFittingPower : public pzCurveFittingTwoTerms {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingPower";

    pzCurveFittingPower(const pzUserSettings* settings, std::int32_t series) : pzCurveFittingTwoTerms(settings, series) {}

    std::int16_t getType() const override { return kPower; }
    bool setUpLayer(pzLayerManager* lm, bool horizontal) override;
    bool fit() override;
    double getFunctionValue(double x);
};
