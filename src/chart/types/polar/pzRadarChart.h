#pragma once

#include "chart/types/polar/pzPolarChart.h"

#include <cstdint>
#include <string>

class pzAssign;

// The radar chart ("radarchart"): one radial axis per item position, item i of every series
// at its value on axis i, each series a polygon drawn exactly as the polar chart draws its own.
// With shifted interval values an item spans the sector from its axis to the next one, so the
// polygon steps round the centre like a rose. The number of axes follows from the data; the
// polar chart's spoke setting is not used.
class pzRadarChart : public pzPolarChart {
public:
    static constexpr const wchar_t* kClassName = L"pzRadarChart";

    explicit pzRadarChart(pzAssign* call);
    explicit pzRadarChart(const pzRadarChart* other);   // keeps any error of the copy
    ~pzRadarChart() override;

    std::int16_t getID() const override;
    void assignOptions(pzAssign* call) override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    using pzPolarChart::set;
    virtual void set(const pzRadarChart* other);

protected:
    void appendItemPoints(std::int32_t s, std::int32_t i, std::int16_t invalidType, const float* centre) override;
    // A series shorter than the longest one returns through the centre like an open polygon.
    bool isOpenAtCentre(std::int32_t s) const override;
    void getItemPointDC(std::int32_t s, std::int32_t i, float* point) const override;
    bool isLabelledItem(std::int32_t s, std::int32_t i) const override;
    std::wstring makeLabelText(std::int32_t s, std::int32_t i) override;
    void getLabelPointDC(std::int32_t s, std::int32_t i, float* point) const override;

private:
    // The value v on item i's own axis, and (shifted) on the next axis as well.
    void mapOnAxis(std::int32_t i, double v, float* point) const;
    void mapOnNextAxis(std::int32_t i, double v, float* point) const;
};
