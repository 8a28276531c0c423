#pragma once

#include "chart/types/pie/pzPieChartItem3D.h"

#include <array>
#include <cstdint>
#include <vector>

class pzPath2DOLD;

// One slice of a three-dimensional pie without a hole: the elliptic wedge extruded upward by
// the pie depth, drawn face by face in painter's order. The rim is cut where it crosses
// 3 and 9 o'clock, the silhouette of the pie, so each patch is either wholly seen or hidden.
class pzPieChartWedge3D : public pzPieChartItem3D {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartWedge3D";

    // Frame (left, top, right, bottom) already moved by the slice's explodes; angles in radians,
    // the arc positive; depth and depth explode in device units. Throws when the slice ends in error.
    pzPieChartWedge3D(const pzUserSettings* settings, const float* frame, float startAngle, float arcAngle,
                      std::int16_t pieShape, std::int16_t neighborFlag, float pieDepth, float depthExplodeOffset);

    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                    const pzPaintOLD* borderPaint, const pzPaintOLD* outlinePaint, const pzPaintOLD* fillPaint,
                    std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                    const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    void dump(std::int16_t level) const override;

    // The faces of an arc type in drawing order: opaque fills skip what cannot be seen; a
    // split slice draws a first pass with its slice and the second (negative flag) last of all.
    // Null for an unknown arc type.
    static const Plan* facePlan(std::int16_t arcType, bool opaque, bool secondPass);
    static bool isSplitCase(std::int16_t arcType);

    float getXBottomCenter() const { return mXBottomCenterDC; }
    float getYBottomCenter() const { return mYBottomCenterDC; }
    float getYTopCenter() const { return mYTopCenterDC; }
    const std::vector<float>& getXBottomArc() const { return mXBottomArcDC; }
    const std::vector<float>& getYBottomArc() const { return mYBottomArcDC; }
    const std::vector<float>& getYTopArc() const { return mYTopArcDC; }

protected:
    void addCap(pzLayer& layer, bool top, const FacePaints& paints, std::int16_t flag, std::int16_t outlineFlag,
                std::int32_t firstSegment, std::int32_t count) override;
    void addSide(pzLayer& layer, bool front, bool atStart, const FacePaints& paints, std::int16_t flag,
                 std::int16_t outlineFlag) override;
    // The wedge has the outer rim only.
    void addRim(pzLayer& layer, bool outerRim, const FacePaints& paints, std::int16_t flag,
                std::int32_t segment) override;

private:
    using Paints = FacePaints;
    void setUp(const float* frame, float startAngle, float arcAngle);
    void reserveArcPoints(std::int32_t n);
    void storeArcPoints(const float* xs, const float* ys, std::int32_t first, std::int32_t count);
    void setUpArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment, std::int32_t count,
                      std::int16_t kind) const;
    void addCapLine(pzLayer& layer, bool top, const Paints& paints, std::int16_t flag, std::int16_t outlineFlag);
    void addArc(pzLayer& layer, const Paints& paints, std::int16_t flag, std::int32_t segment);

    float mXBottomCenterDC = 0.0f;
    float mYBottomCenterDC = 0.0f;
    float mXTopCenterDC = 0.0f;
    float mYTopCenterDC = 0.0f;
    std::vector<float> mXBottomArcDC;
    std::vector<float> mYBottomArcDC;
    std::vector<float> mXTopArcDC;
    std::vector<float> mYTopArcDC;
};
