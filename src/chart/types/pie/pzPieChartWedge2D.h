#pragma once

#include "chart/types/pie/pzPieChartItem2D.h"

#include <vector>

// A flat pie slice from the centre: the rim from the start to the end angle in one cubic
// segment, or two below half a turn's accuracy limit, closed through the centre.
class pzPieChartWedge2D : public pzPieChartItem2D {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartWedge2D";

    // Frame (left, top, right, bottom) already moved by the slice's explode; angles in
    // radians. Throws when the slice ends in error.
    pzPieChartWedge2D(const pzUserSettings* settings, const float* frame, float startAngle, float arcAngle,
                      std::int16_t pieShape, std::int16_t neighborFlag);

    const std::vector<float>& getXArc() const { return mXArcDC; }
    const std::vector<float>& getYArc() const { return mYArcDC; }
    float getXCenter() const { return mXCenterDC; }
    float getYCenter() const { return mYCenterDC; }
    void dump(std::int16_t level) const override;

protected:
    void buildPath(pzPath2DOLD& path, float dx, float dy) const override;
    const wchar_t* getClassName() const override { return kClassName; }

private:
    void setUp(const float* frame, float startAngle, float arcAngle);
    void reserveArcPoints(std::int32_t n);

    float mXCenterDC = 0.0f;
    float mYCenterDC = 0.0f;
    std::vector<float> mXArcDC;
    std::vector<float> mYArcDC;
};
