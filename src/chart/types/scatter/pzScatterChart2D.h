#pragma once

#include "chart/types/scatter/pzScatterChart1D.h"

#include <cstdint>
#include <string>

class pzAssign;

// The x/y scatter chart ("scatterchart2d"): each item is a symbol at its own x and y values,
// mapped through the two numeric axes, with optional connecting lines through the series'
// valid points, shadows, overlays and labels of the y value. It draws as the category scatter
// chart does, except that points come from the items' values and the chart is never
// horizontal, so steps and jumps run along x without outdents.
class pzScatterChart2D : public pzScatterChart1D {
public:
    static constexpr const wchar_t* kClassName = L"pzScatterChart2D";
    // Shadow, label and symbol are kept; horizontal, stacked, proportional and oval are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};

    explicit pzScatterChart2D(pzAssign* call);
    explicit pzScatterChart2D(const pzScatterChart2D* other);   // keeps any error of the copy
    ~pzScatterChart2D() override;

    std::int16_t getID() const override;
    void setUp() override;
    void assignOptions(pzAssign* call) override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    using pzScatterChart1D::set;
    virtual void set(const pzScatterChart2D* other);

    // Not virtual.
    bool doShowLabel(std::int32_t s, std::int32_t i) const;

protected:
    bool drawsSymbols(std::int32_t s) const override;
    bool drawsSymbolShadows(std::int32_t s) const override;
    void prepareSeriesPoints(std::int32_t s) override;
    void getShownPoint(std::int32_t s, std::int32_t i, float* point) const override;
    bool getTakesStepFactors() const override { return false; }
};
