#pragma once

#include "chart/types/scatter/pzBubbleChart1D.h"

#include <cstdint>
#include <string>

class pzAssign;

// The x/y bubble chart ("bubblechart2d"): each item is a bubble centred on its own x and y
// values, sized by its third value as the category bubble chart sizes its bubbles (same
// options, factor, radii, plot clip and layer order), with symbols, connecting lines through
// the series' valid points and labels of the size. The chart is never horizontal; it has no
// interval axis and no reference value. Bubble layers carry the label layers' type, so that
// front grids and axes are moved beneath the bubbles.
class pzBubbleChart2D : public pzBubbleChart1D {
public:
    static constexpr const wchar_t* kClassName = L"pzBubbleChart2D";
    // Shadow, label and symbol are kept; horizontal, stacked, proportional and oval are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};

    explicit pzBubbleChart2D(pzAssign* call);
    explicit pzBubbleChart2D(const pzBubbleChart2D* other);   // keeps any error of the copy
    ~pzBubbleChart2D() override;

    std::int16_t getID() const override;
    void setUp() override;
    void assignOptions(pzAssign* call) override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    using pzBubbleChart1D::set;
    virtual void set(const pzBubbleChart2D* other);

protected:
    void prepareSeriesPoints(std::int32_t s) override { prepareXYSeriesPoints(s); }
    void getShownPoint(std::int32_t s, std::int32_t i, float* point) const override;
    bool getTakesStepFactors() const override { return false; }
    // Every value of the item (x, y and size) must lie within the label limits.
    bool passesLabelLimits(std::int32_t s, std::int32_t i) const override;
    std::int32_t getBubbleLayerType(bool shadow) const override;
};
