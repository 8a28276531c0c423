#pragma once

#include "chart/types/pie/pzPieChartItem.h"

#include <vector>

class pzPath2DOLD;

// A flat slice: one path of lines and cubic segments. Both addToLayer forms build the same
// outline (the shadow moved by the shadow's offsets); the subclasses give the outline.
class pzPieChartItem2D : public pzPieChartItem {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartItem2D";

    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                    const pzPaintOLD* borderPaint, const pzPaintOLD* outlinePaint, const pzPaintOLD* fillPaint,
                    std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                    const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) override;
    // Outlines are not drawn by flat slices.
    void addOutline(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* paint, std::int16_t outlineFlag);
    void addOutline(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t outlineFlag);

    // Radial gradients cover the frame's corners; the slice only reaches the ellipse.
    static constexpr double kRadialGradientScale = 0.7071;
    static void scaleRadialGradient(pzPaintOLD* paint);

protected:
    // Appends the rim points of the frame (left, top, right, bottom) from an angle over a
    // sweep (negative: counter-clockwise): with 2 segments the two halves (7 points), with 1
    // one segment (4 points), with 0 only the point at the angle.
    static void appendArcPoints(std::vector<float>& xs, std::vector<float>& ys, const float* frame, float from,
                                float sweep, int segments);
    // The number of segments of this slice's arc: 2 from half a turn on, 1 for an arc, 0 for a line.
    int arcSegments() const;
    // The slice outline moved by (dx, dy): closed with an arc, an open line without.
    virtual void buildPath(pzPath2DOLD& path, float dx, float dy) const = 0;
    virtual const wchar_t* getClassName() const = 0;
};
