#pragma once

#include "chart/overlays/pzCurveFittingItem.h"

// y = c[0] + c[1]·x + ... + c[d]·x^d by linear least squares, d from 1 (the regression line)
// to 10; forced through zero, c[j] multiplies x^(j + 1). Type kNone draws nothing (the
// manager's all-series item before the script names a fit).
class pzCurveFittingPolynomial : public pzCurveFittingItem {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingPolynomial";
    static constexpr std::int16_t kMaxOrder = 10;

    pzCurveFittingPolynomial(const pzUserSettings* settings, std::int32_t series, std::int16_t type);

    std::int16_t getType() const override { return mType; }
    bool setUpLayer(pzLayerManager* lm, bool horizontal) override;
    bool fit() override;
    void setDefaults() override;
    bool set(const pzCurveFittingItem* other) override;
    bool assign(pzAssign* call) override;
    std::int32_t getCoefficients(double* out) const override;
    const double* getCoefficients() const override { return mC.data(); }
    bool isPolynomial() const override { return true; }
    virtual void setType(std::int16_t type) { mType = type; }

    double getFunctionValue(double x) const;
    std::int32_t calculateNumOfPolygonPoints() const;

private:
    void calculateCoefficients();
    void calculateCorrCoefficient();

    std::int16_t mType = kNone;
    std::array<double, kMaxOrder + 1> mC{};
};
