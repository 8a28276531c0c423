#pragma once

#include "chart/types/pie/pzPieChartItem2D.h"

#include <vector>

// A flat ring segment: the outer rim from the start to the end angle, then the hole's rim
// back from the end to the start.
class pzPieChartDoughnut2D : public pzPieChartItem2D {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartDoughnut2D";

    // Throws when the slice ends in error.
    pzPieChartDoughnut2D(const pzUserSettings* settings, const float* innerFrame, const float* outerFrame,
                         float startAngle, float arcAngle, std::int16_t pieShape, std::int16_t neighborFlag);

    const std::vector<float>& getXOuterArc() const { return mXOuterArcDC; }
    const std::vector<float>& getYOuterArc() const { return mYOuterArcDC; }
    const std::vector<float>& getXInnerArc() const { return mXInnerArcDC; }
    const std::vector<float>& getYInnerArc() const { return mYInnerArcDC; }
    void dump(std::int16_t level) const override;

protected:
    void buildPath(pzPath2DOLD& path, float dx, float dy) const override;
    const wchar_t* getClassName() const override { return kClassName; }

private:
    void setUp(const float* innerFrame, const float* outerFrame, float startAngle, float arcAngle);
    void reserveArcPoints(std::int32_t n);

    std::vector<float> mXInnerArcDC;
    std::vector<float> mYInnerArcDC;
    std::vector<float> mXOuterArcDC;
    std::vector<float> mYOuterArcDC;
};
