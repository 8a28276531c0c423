#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The single-precision cubic Bezier segment of the retained model. The object holds one
// segment (start, two controls, end) with the bounding box of its control polygon; the static
// operations flatten segments, convert quadratic ones, smooth polygons into Bezier chains and
// give the Bezier outlines of ovals, rounded rectangles and arcs. A segment given as eight
// floats is x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2. A chain is a start point followed
// by three points (two controls and an end) per segment.
class pzCubicBezier {
public:
    static constexpr const wchar_t* kClassName = L"pzCubicBezier";

    pzCubicBezier();
    pzCubicBezier(const pzCubicBezier& other) = default;
    explicit pzCubicBezier(const pzCubicBezier* other);  // null: the defaults
    pzCubicBezier(const float* p1, const float* ctrlP1, const float* ctrlP2, const float* p2);
    pzCubicBezier(float newX1, float newY1, float newCtrlX1, float newCtrlY1, float newCtrlX2, float newCtrlY2,
                  float newX2, float newY2);
    pzCubicBezier& operator=(const pzCubicBezier& other) = default;
    virtual ~pzCubicBezier();

    virtual float getX1() const { return x1; }
    virtual float getY1() const { return y1; }
    virtual float getCtrlX1() const { return ctrlX1; }
    virtual float getCtrlY1() const { return ctrlY1; }
    virtual float getCtrlX2() const { return ctrlX2; }
    virtual float getCtrlY2() const { return ctrlY2; }
    virtual float getX2() const { return x2; }
    virtual float getY2() const { return y2; }
    virtual void getP1(float* out) const;
    virtual void getCtrlP1(float* out) const;
    virtual void getCtrlP2(float* out) const;
    virtual void getP2(float* out) const;
    virtual float getFlatness() const;
    virtual float getFlatnessSq() const;
    // All points 0 and the bounds inverted, so that they contain nothing.
    virtual void setDefaults();
    virtual void set(const pzCubicBezier* other);
    virtual void set(const float* p1, const float* ctrlP1, const float* ctrlP2, const float* p2);
    virtual void set(const float* xs, const float* ys);
    virtual void set(float newX1, float newY1, float newCtrlX1, float newCtrlY1, float newCtrlX2, float newCtrlY2,
                     float newX2, float newY2);
    virtual bool contains(float px, float py) const;
    // Whether a rectangle (edge form, then size form) lies inside the bounds.
    virtual bool contains(const float* rect) const;
    virtual bool contains(float rectLeft, float rectTop, float rectWidth, float rectHeight) const;
    // A rectangle inside the bounds that holds one of the four points.
    virtual bool intersects(const float* rect) const;
    virtual bool intersects(float rectLeft, float rectTop, float rectWidth, float rectHeight) const;
    virtual void subdivide(pzCubicBezier* leftHalf, pzCubicBezier* rightHalf) const;
    virtual void dump(std::int16_t on, const std::wstring& path) const;

    void calculateBounds();

    // Flatness: the largest distance of a control point from the chord; 0 when the ends meet.
    static float getFlatness(float sx, float sy, float c1x, float c1y, float c2x, float c2y, float ex, float ey);
    static float getFlatness(const float* segment, std::int32_t offset);
    static float getFlatnessSq(float sx, float sy, float c1x, float c1y, float c2x, float c2y, float ex, float ey);
    static float getFlatnessSq(const float* segment, std::int32_t offset);

    // Splits a segment at its middle.
    static void subdivide(const pzCubicBezier* source, pzCubicBezier* leftHalf, pzCubicBezier* rightHalf);
    static void subdivide(const float* source, std::int32_t sourceOffset, float* leftHalf, std::int32_t leftOffset,
                          float* rightHalf, std::int32_t rightOffset);
    // Appends the flattened segment (without its start point) to xs and ys, splitting at most
    // depth times.
    static void subdivide(std::int32_t depth, std::vector<float>& xs, std::vector<float>& ys, float sx, float sy,
                          float c1x, float c1y, float c2x, float c2y, float ex, float ey);
    // Flattens the segment that starts at the last point of xs and ys; appends 3 to 96 points.
    static void toPolygon(std::vector<float>& xs, std::vector<float>& ys, float c1x, float c1y, float c2x, float c2y,
                          float ex, float ey);
    static void quadraticToCubic(const float* start, const float* control, const float* end, float* ctrl1,
                                 float* ctrl2);
    // Kept for the callers that name it; a cubic segment is never reduced, the outputs stay.
    static void cubicToQuadratic(const float* start, const float* ctrl1, const float* ctrl2, const float* end,
                                 std::vector<float>& xs, std::vector<float>& ys);

    // A chain through every vertex of the polygon, appended to outX and outY; false when the
    // vertices were copied unchanged (two or fewer) or nothing was appended.
    static bool smooth(std::vector<float>& outX, std::vector<float>& outY, const std::vector<float>& xs,
                       const std::vector<float>& ys, bool closed, float factor);

    // Outlines. Rectangles in the size form (left, top, width, height); angles in radians,
    // 0 at the top of the oval, growing clockwise on the y-down device.
    static void convertOval(float* xs, float* ys, float ovalLeft, float ovalTop, float ovalWidth, float ovalHeight);
    static void convertRoundRect(float* xs, float* ys, float rectLeft, float rectTop, float rectWidth,
                                 float rectHeight, float cornerWidth, float cornerHeight);
    // One segment from the start angle through the sweep: start, two controls, end. Sweeps
    // beyond a quarter turn lose accuracy; use appendArc for long ones.
    static bool convertArc(float* xs, float* ys, float ovalLeft, float ovalTop, float ovalWidth, float ovalHeight,
                           float startAngle, float sweep);
    // The arc from (ax, ay) to (bx, by) on the ellipse of radii rx, ry turned by rotation, as
    // a path gives it (large-arc and sweep flags choose among the four candidate arcs).
    // Appends 4 points (or 7 for more than half a turn), starting with the start point.
    static bool convertArc(std::vector<float>& xs, std::vector<float>& ys, float ax, float ay, float bx, float by,
                           float rx, float ry, float rotation, bool largeArc, bool sweepFlag);
    // A chain for an arc of any sweep up to a full turn: one segment per quarter turn or part
    // of one, so every control point stays near the oval. Appends the start point and three
    // points per segment; gives the number of segments (0 for a vanishing sweep).
    static std::int32_t appendArc(std::vector<float>& xs, std::vector<float>& ys, float ovalLeft, float ovalTop,
                                  float ovalWidth, float ovalHeight, float startAngle, float sweep);

private:
    const wchar_t* className;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float ctrlX1 = 0.0f;
    float ctrlY1 = 0.0f;
    float ctrlX2 = 0.0f;
    float ctrlY2 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    float bounds[4];
};
