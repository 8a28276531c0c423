#pragma once

#include "chart/types/pie/pzPieChartItem.h"

class pzPath2DOLD;

// The base of the three-dimensional slices: their depth and depth explode, and the look of
// each face. A face path gets its own copies of the slice's stroke and paints; side faces
// and rims are drawn darker and with flat line ends, top and bottom keep the slice colour.
class pzPieChartItem3D : public pzPieChartItem {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartItem3D";
    static constexpr std::int16_t kTop = 1;
    static constexpr std::int16_t kBottom = 2;
    static constexpr std::int16_t kFront = 3;
    static constexpr std::int16_t kBack = 4;
    static constexpr std::int16_t kOuterArc = 5;
    static constexpr std::int16_t kInnerArc = 6;
    static constexpr float kTopBrightnessFactor = 0.0f;
    static constexpr float kBottomBrightnessFactor = 0.0f;
    static constexpr float kFrontBrightnessFactor = 0.25f;
    static constexpr float kBackBrightnessFactor = 0.25f;
    static constexpr float kOuterArcBrightnessFactor = 0.25f;
    static constexpr float kInnerArcBrightnessFactor = 0.25f;

    virtual float getPieDepth() const { return mPieDepthDC; }
    virtual float getDepthExplodeOffset() const { return mDepthExplodeOffsetDC; }
    virtual void setPieDepth(float depth) { mPieDepthDC = depth; }
    virtual void setDepthExplodeOffset(float offset) { mDepthExplodeOffsetDC = offset; }
    // Each copies the stroke or paint into the face's path and adapts only that copy; a
    // face outside 1..6 keeps the copy as it is, a null stroke or paint leaves the path without.
    virtual void setBorderStroke(std::int16_t face, const pzStrokeOLD* stroke, pzPath2DOLD& path) const;
    virtual void setBorderPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const;
    virtual void setFillPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const;
    void dump(std::int16_t level) const override;

    static bool isFace(std::int16_t face) { return face >= kTop && face <= kInnerArc; }
    // The darkening factor of a face, 0 outside 1..6.
    static float brightnessFactor(std::int16_t face);

private:
    float mPieDepthDC = 0.0f;
    float mDepthExplodeOffsetDC = 0.0f;
};
