#pragma once

#include "chart/overlays/pzCurveFittingItem.h"

class pzCurveFittingPower : public pzCurveFittingItem {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingPower";

    pzCurveFittingPower(const pzUserSettings* settings, std::int32_t series);

    std::int16_t getType() const override { return kPower; }
    bool setUpLayer(pzLayerManager* lm, bool horizontal) override;
    bool fit() override;
    void setDefaults() override;
    bool set(const pzCurveFittingItem* other) override;
    bool assign(pzAssign* call) override;
    std::int32_t getCoefficients(double* out) const override;
    const double* getCoefficients() const override { return mC.data(); }

    double getFunctionValue(double x);

private:
    std::array<double, 2> mC{};
};
