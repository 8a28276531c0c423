#pragma once

#include "chart/overlays/pzMovingAverageItem.h"

#include <cstdint>
#include <vector>

class pzUserSettings;

// Exponential smoothing: each valid item mixes its value with the previous smoothed value by
// the smoothing factor; an optional start value seeds the first. Runs of valid items are
// smoothed and drawn apart: after a gap the smoothing restarts from the raw value. The number
// of intervals only tells items apart; it does not change the curve.
class pzMovingAverageSmoothing : public pzMovingAverageItem {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageSmoothing";
    static constexpr double kDefaultSmoothingFactor = 1.0;
    static constexpr double kDefaultStartValue = 0.0;

    pzMovingAverageSmoothing(const pzUserSettings* settings, std::int32_t series, std::int32_t intervals);   // throws
    ~pzMovingAverageSmoothing() override;

    void setUpLayer(pzLayerManager* lm, bool horizontal) override;
    void setDefaults() override;
    void set(const pzMovingAverageItem* other) override;
    bool assign(pzAssign* call) override;
    std::int16_t getCalculationMethod() const override { return kExponentialSmoothing; }
    void getYLimits(double* limits) override;

    double getSmoothingFactor() const { return mSmoothingFactor; }
    double getStartValue() const { return mStartValue; }
    bool getHasStartValue() const { return mHasStartValue; }
    void setSmoothingFactor(double v) { mSmoothingFactor = v; }
    void setStartValue(double v) { mStartValue = v; }

    // Smooths the values of items 0 .. size - 1; boundaries receive the runs' starts and
    // (exclusive) ends in turn.
    void smooth(std::vector<double>& values, std::vector<std::size_t>& boundaries) const;

private:
    double mSmoothingFactor = kDefaultSmoothingFactor;
    bool mHasStartValue = false;
    double mStartValue = kDefaultStartValue;
};
