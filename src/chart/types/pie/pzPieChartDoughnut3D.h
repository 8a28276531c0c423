#pragma once

#include "chart/types/pie/pzPieChartItem3D.h"

#include <cstdint>
#include <vector>

class pzPath2DOLD;

// One slice of a three-dimensional doughnut: the ring sector between the hole's ellipse and
// the outer one, extruded upward by the pie depth and drawn face by face in painter's order.
// Both rims are cut where they cross 3 and 9 o'clock: below that line the outer rim is seen,
// above it the hole's rim, across the hole.
class pzPieChartDoughnut3D : public pzPieChartItem3D {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartDoughnut3D";

    // Frames (left, top, right, bottom) of the hole and of the outer ellipse, already moved by
    // the slice's explodes; the inner radius fraction colours the hole's rim under a radial
    // gradient. Angles in radians, the arc positive; depth and depth explode in device units.
    // Throws when the slice ends in error.
    pzPieChartDoughnut3D(const pzUserSettings* settings, const float* innerFrame, const float* outerFrame,
                         double innerRadiusFraction, float startAngle, float arcAngle, std::int16_t pieShape,
                         std::int16_t neighborFlag, float pieDepth, float depthExplodeOffset);

    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* lineStroke,
                    const pzPaintOLD* borderPaint, const pzPaintOLD* linePaint, const pzPaintOLD* fillPaint,
                    std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* lineStroke,
                    const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    void dump(std::int16_t level) const override;

    // The faces of an arc type in drawing order, null for an unknown type.
    static const Plan* facePlan(std::int16_t arcType, bool opaque, bool secondPass);
    static bool isSplitCase(std::int16_t arcType);

    double getInnerRadiusFraction() const { return mInnerRadiusFraction; }
    const std::vector<float>& getXInnerBottomArc() const { return mXInnerBottomArcDC; }
    const std::vector<float>& getYInnerBottomArc() const { return mYInnerBottomArcDC; }
    const std::vector<float>& getYInnerTopArc() const { return mYInnerTopArcDC; }
    const std::vector<float>& getXOuterBottomArc() const { return mXOuterBottomArcDC; }
    const std::vector<float>& getYOuterBottomArc() const { return mYOuterBottomArcDC; }
    const std::vector<float>& getYOuterTopArc() const { return mYOuterTopArcDC; }

protected:
    void addCap(pzLayer& layer, bool top, const FacePaints& paints, std::int16_t flag, std::int16_t outlineFlag,
                std::int32_t firstSegment, std::int32_t count) override;
    void addSide(pzLayer& layer, bool front, bool atStart, const FacePaints& paints, std::int16_t flag,
                 std::int16_t outlineFlag) override;
    void addRim(pzLayer& layer, bool outerRim, const FacePaints& paints, std::int16_t flag,
                std::int32_t segment) override;

private:
    // The points of one ellipse on one level.
    struct Rim {
        const std::vector<float>& x;
        const std::vector<float>& y;
    };
    Rim rim(bool outerRim, bool top) const;
    void setUp(const float* innerFrame, const float* outerFrame, float startAngle, float arcAngle);
    void reserveArcPoints(std::int32_t n);
    void storeArcPoints(bool outerRim, const float* xs, const float* ys, std::int32_t first, std::int32_t count);
    // The outer rim runs forward from the start edge, the hole's rim backward from the end edge,
    // so that one path of both closes a ring sector. Kind: pzGObject2D::kArcAdd or kArcOpen.
    void setUpOuterArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment, std::int32_t count,
                           std::int16_t kind) const;
    void setUpInnerArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment, std::int32_t count,
                           std::int16_t kind) const;
    // The top or bottom of the ring from one edge's radius, or that radius alone for a sliver.
    void capLine(pzPath2DOLD& path, bool top, float dx = 0.0f, float dy = 0.0f) const;
    std::unique_ptr<pzPaintOLD> sideGradient(const pzPaintOLD* paint, std::size_t edge, bool atStart,
                                             bool back) const;
    void addShadowBorder(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD& shadow,
                         std::int16_t outlineFlag, float dx, float dy, const Trelvin::pzRect2D& bounds);

    double mInnerRadiusFraction = 0.0;
    std::vector<float> mXInnerBottomArcDC;
    std::vector<float> mYInnerBottomArcDC;
    std::vector<float> mXInnerTopArcDC;
    std::vector<float> mYInnerTopArcDC;
    std::vector<float> mXOuterBottomArcDC;
    std::vector<float> mYOuterBottomArcDC;
    std::vector<float> mXOuterTopArcDC;
    std::vector<float> mYOuterTopArcDC;
};
