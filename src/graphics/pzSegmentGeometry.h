#pragma once

#include <cstdint>

class pzSelectionKnobs;
class pzTransform2DOLD;

// The straight segment that the line and the leader line share: two end points, the cached
// bounds of the two (refreshed lazily, re-placing the selection knobs as a line), and the
// point, hit-test and geometry rules of both. The end-point setters clamp to the device
// range; the geometry changes do not. The shapes hand the same changes to their symbols.
class pzSegmentGeometry {
public:
    static constexpr float kMaxDimension = 32000.0f;

    explicit pzSegmentGeometry(float x2 = 100.0f, float y2 = 100.0f);

    // Both points as given, the cache stale and empty.
    void reset(float x1, float y1, float x2, float y2);

    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    bool doRecalcBounds = true;
    float bounds[4];

    void setP1(float x, float y);   // clamped to -kMaxDimension .. kMaxDimension
    void setP2(float x, float y);
    float getMidX() const { return (x1 + x2) * 0.5f; }
    float getMidY() const { return (y1 + y2) * 0.5f; }

    // Refreshes stale bounds; the knobs (when there are any) are re-placed on the line.
    void refresh(pzSelectionKnobs* knobs);
    void calculate(pzSelectionKnobs* knobs);

    // The refreshed bounds, their centre, and whether the rectangle (left, top, right,
    // bottom) lies inside them, edges included.
    const float* getBounds(pzSelectionKnobs* knobs);
    void getBoundsCenter(pzSelectionKnobs* knobs, float* out);
    bool boundsContain(pzSelectionKnobs* knobs, const float* r);
    // One end point lies in the rectangle, edges included.
    bool doIntersect(const float* r) const;
    bool doIntersect(float x, float y, float w, float h) const;
    bool isOnSegment(float px, float py, float tolerance) const;

    void transform(const pzTransform2DOLD* t);
    void translate(float dx, float dy);
    void translate(float d, bool horizontal);
    void rotate(float angle, float cx, float cy);
    void flip(std::int16_t kind, float cx, float cy);
    // Mirrors the segment within its own bounds by swapping its ends.
    void flip(std::int16_t kind);
    void setLeft(float v);
    void setTop(float v);
    // Scales about the smaller coordinate; a segment narrower than 0.0001 stays unchanged
    // and the cache untouched.
    void setWidth(float w);
    void setHeight(float h);

private:
    void markStale() { doRecalcBounds = true; }
};
