#pragma once

#include "chart/overlays/pzMovingAverageItem.h"

#include <cstdint>
#include <vector>

// The window kinds of moving average (mean and median): each window of n consecutive items
// gives one value, placed at the item that the direction names; optional weights per item
// and extrapolation of the ends. The kinds combine a window's values (smooth).
class pzMovingAverageStandard : public pzMovingAverageItem {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageStandard";
    static constexpr std::int16_t kBackward = 1;
    static constexpr std::int16_t kForward = 2;
    static constexpr std::int16_t kCenteredBackward = 3;
    static constexpr std::int16_t kCenteredForward = 4;
    static constexpr std::int16_t kDefaultDirection = kBackward;
    static constexpr bool kDefaultDoExtrapolate = false;

    pzMovingAverageStandard();
    ~pzMovingAverageStandard() override;

    void setDefaults() override;
    void set(const pzMovingAverageItem* other) override;
    bool assign(pzAssign* call) override;
    void setUpIntervals(std::vector<double>& xs) const override;
    // Draws the curve of the series; too few items for one window is an error.
    void setUpLayer(pzLayerManager* lm, bool horizontal) override;
    void getYLimits(double* limits) override;

    // Fills the ends without a full window with the nearest computed value.
    virtual void extrapolate(std::vector<double>& values) const;
    virtual double getNthWeight(std::int32_t i) const;
    virtual std::int16_t getDirection() const { return mDirection; }
    virtual bool getDoExtrapolate() const { return mDoExtrapolate; }
    // The item that carries the first window's value.
    virtual std::int32_t getStartIndex() const;
    virtual std::int32_t getNumOfPoints() const;
    virtual void setDirection(std::int16_t direction) { mDirection = direction; }
    virtual void setDoExtrapolate(bool v) { mDoExtrapolate = v; }
    void deleteWeights() { mWeights.clear(); }
    const std::vector<double>& getWeights() const { return mWeights; }

    // Writes window k's value to position o + k (o: the start index when extrapolating).
    // Writes nothing for a series without valid items.
    virtual void smooth(std::vector<double>& values) const = 0;

protected:
    virtual const wchar_t* getKindName() const = 0;
    double getWeightedValue(std::int32_t i) const { return getNthWeight(i) * getYDataValue(i); }
    // The position of window 0's value in the vector smooth fills.
    std::size_t getOutputOffset() const;
    bool hasValidItem() const;

private:
    std::int16_t mDirection = kDefaultDirection;
    bool mDoExtrapolate = kDefaultDoExtrapolate;
    std::vector<double> mWeights;
};
