#pragma once

#include "errors/pzErrorOwner.h"
#include "geometry/pzRect2D.h"

#include <cstdint>
#include <string>

class pzGObjectOLD;
class pzLayer;
class pzPaintOLD;
class pzShadowOLD;
class pzStrokeOLD;
class pzUserSettings;

// One slice of a pie as a retained object: its angles (radians, clockwise from 12 o'clock),
// its frame and its quadrant classification. The pie creates one per slice, in painting
// order, and asks each to add itself to the shadow layer and to the slice layer.
class pzPieChartItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartItem";
    static constexpr bool kAtBeginningOfArc = true;
    // Added to the start angle so that a slice starting exactly on a quadrant boundary
    // falls into the quadrant it runs into.
    static constexpr float kStartAngleNudge = 1e-5f;

    pzPieChartItem();   // throws when the error object cannot be made
    ~pzPieChartItem() override;

    // Fill form: the slice in its paints. Shadow form: the slice moved by the shadow's offsets
    // in the shadow's paint. Drawing flag: bit 1 fill, bit 2 border; 0 or negative neither.
    virtual void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                            const pzPaintOLD* borderPaint, const pzPaintOLD* outlinePaint,
                            const pzPaintOLD* fillPaint, std::int16_t drawingFlag, std::int16_t outlineFlag) = 0;
    virtual void addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                            const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) = 0;

    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setDefaults();
    // Start and arc angle in radians and the frame (left, top, right, bottom).
    virtual void setUpAngles(float startAngle, float arcAngle, const float* frame);
    virtual std::int16_t getArcType() const { return mArcType; }
    virtual float getArcAngle() const { return mArcAngle; }
    virtual float getStartAngle() const { return mStartAngle; }
    virtual float getEndAngle() const;
    virtual std::int16_t getPieShape() const { return mPieShape; }
    virtual void setPieShape(std::int16_t shape) { mPieShape = shape; }
    virtual void setNeighborFlag(std::int16_t flag) { mNeighborFlag = flag; }
    virtual std::int16_t getNeighborFlag() const { return mNeighborFlag; }
    virtual bool hasFill(std::int16_t flag) const { return flag % 2 == 1; }
    virtual bool hasBorder(std::int16_t flag) const { return flag > 1; }
    virtual bool hasOutline(std::int16_t /*flag*/) const { return false; }
    // Too short an arc (larger frame side times the arc at most 0.1) is drawn as a line.
    virtual bool isArc() const { return isArc(mArcAngle); }
    virtual bool isArc(float angle) const;
    // Slices over 6 o'clock that cross at least three quadrant boundaries: a 3-D pie draws
    // them a second time, last.
    virtual bool doSplitArc() const;
    virtual bool hasPrevItem() const { return mNeighborFlag % 2 == 1; }
    virtual bool hasNextItem() const { return mNeighborFlag > 1; }
    using pzErrorOwner::isError;
    virtual bool isError(const pzLayer& layer);
    virtual bool isError(const pzGObjectOLD& object);
    virtual void dump(std::int16_t level) const;

    void setUpArcType();
    const Trelvin::pzRect2D& getBounds() const { return mBounds; }
    float getWidthDC() const { return mWidthDC; }
    float getHeightDC() const { return mHeightDC; }

    // The quadrant (1..4) of an angle in [0, 2pi).
    static std::int16_t quadrant(double angle);

protected:
    std::wstring location(const wchar_t* className, const wchar_t* method, int number) const;

private:
    const pzUserSettings* mUserSettings = nullptr;
    std::int16_t mArcType = 0;
    float mArcAngle = 0.0f;
    float mStartAngle = 0.0f;
    float mWidthDC = 0.0f;
    float mHeightDC = 0.0f;
    Trelvin::pzRect2D mBounds{0.0, 0.0, 0.0, 0.0};
    std::int16_t mPieShape = 0;
    std::int16_t mNeighborFlag = 0;
};
