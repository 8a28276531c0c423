#pragma once

#include "graphics/pzGObject2D.h"
#include "graphics/pzSegmentGeometry.h"

#include <cstdint>
#include <string>

class pzArrowSymbol;
class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzSymbol;
class pzTransform2DOLD;
class pzUserSettings;

// The retained straight line: one segment from a start point to an end point, drawn with
// the border stroke and border paint (the fill is never used), with optional arrow heads.
// The heads are attached symbols, entry 0 for the start and entry 1 for the end (either may
// be empty); the line places them on its end points, turned along the segment and pointing
// outwards, and they follow the points when these move or the line turns.
//
// Also offers the line geometry chart parts use without a line: the direction angle, the
// intersection of two infinite lines, the side of a point and the clipping of a segment.
// Angles are clockwise from straight up on the y-down drawing: right is pi/2, down pi.
class pzLine2DOLD : public pzGObject2D {
public:
    static constexpr const wchar_t* kClassName = L"pzLine2DOLD";

    static constexpr std::int16_t kNoArrows = 0;
    static constexpr std::int16_t kArrowAtTheBeginning = 1;
    static constexpr std::int16_t kArrowOnTheEnd = 2;
    static constexpr std::int16_t kArrowsOnBothSides = 3;
    static constexpr float kMaxDimension = pzSegmentGeometry::kMaxDimension;

    // Each constructor throws when the line ends in error; the creator records kOutOfMemory.
    explicit pzLine2DOLD(const pzUserSettings* settings);   // with a default stroke and paint
    pzLine2DOLD(const pzLine2DOLD& other);
    explicit pzLine2DOLD(const pzLine2DOLD* other);        // not null
    explicit pzLine2DOLD(pzAssign* call);
    ~pzLine2DOLD() override;
    pzLine2DOLD& operator=(const pzLine2DOLD&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // The edge setters move the end points only: attached symbols keep their places.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    // Hit test on the segment, with the border stroke's width as tolerance (0 without one).
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;                    // inside the bounds
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual float getX1() const { return mSegment.x1; }
    virtual float getY1() const { return mSegment.y1; }
    virtual float getX2() const { return mSegment.x2; }
    virtual float getY2() const { return mSegment.y2; }
    virtual void getP1(float* p) const;
    virtual void getP2(float* p) const;
    virtual float getMidX() const { return mSegment.getMidX(); }
    virtual float getMidY() const { return mSegment.getMidY(); }
    virtual void getCenter(float* c) const;
    virtual float getOrientation() const;   // from the start to the end point
    virtual void set(const pzLine2DOLD& other);
    virtual void set(const pzLine2DOLD* other);   // none: the defaults
    virtual void assign(pzAssign* call);
    virtual void setP1(const float* p);
    virtual void setP1(float x, float y);         // clamped; moves and turns the start head
    virtual void setP2(const float* p);
    virtual void setP2(float x, float y);
    virtual bool doIntersect(const float* rect);  // an end point lies in the rectangle
    virtual bool doIntersect(float x, float y, float w, float h);
    virtual double pointLineDist(float px, float py) const;
    virtual double pointLineDistSq(float px, float py) const;
    virtual std::int16_t relativePosition(float px, float py) const;
    // This line (as the second) intersected with the given infinite line.
    virtual bool intersectLines(const float* p1, const float* p2, float* out) const;
    virtual bool intersectLines(float ax1, float ay1, float ax2, float ay2, float* out) const;
    virtual void addArrow(std::int16_t placement, float headLength, float headWidth, float headInset, bool hollow);
    virtual void addArrow(pzAssign* call);   // placement at the call's offset, default at the end
    virtual void addStartSymbol(pzSymbol* symbol);   // the line keeps a copy; none: an empty entry
    virtual void addEndSymbol(pzSymbol* symbol);
    virtual bool cutOutHollowSymbols();

    // The direction from a to b, clockwise from straight up: right pi/2, down pi, up 2 pi;
    // an exactly horizontal leftward (or zero-length) direction gives -pi/2.
    static float getOrientation(float ax, float ay, float bx, float by);
    static float getOrientation(const float* a, const float* b);
    // 1 when the point lies on the clockwise side of the direction from p1 to p2 (to the right
    // as seen on the y-down drawing), -1 on the other side, 0 within 1e-8 of the line.
    static std::int16_t relativePosition(float px, float py, float x1, float y1, float x2, float y2);
    static std::int16_t relativePosition(float px, float py, const float* p1, const float* p2);
    // Intersection of two infinite lines; false and (0, 0) for parallel or degenerate ones.
    static bool intersectLines(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2,
                               float by2, float* out);
    static bool intersectLines(const float* a1, const float* a2, const float* b1, const float* b2, float* out);
    // Clips the segment to r (left, top, right, bottom) in place; false when it lies beyond
    // one edge.
    static bool clip(float* p1, float* p2, const float* r);

    void calculateBounds();

private:
    void refreshBounds();
    // Turns the arrow heads along the segment again after the points have moved.
    void orientArrows();
    // Flat-caps the line and attaches the head (in the line's look) by placement.
    void attachHeads(std::int16_t placement, pzArrowSymbol* head);
    void copyFrom(const pzLine2DOLD& other);

    const wchar_t* className;
    pzSegmentGeometry mSegment;
};
