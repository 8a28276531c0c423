#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The single-precision point of the retained model. The drawing code uses its static helpers
// on float coordinates: tolerant equality, distances, the distance of a point from a line and
// the foot of the perpendicular, a hit test against a segment, points on an oval arc, and
// checks that keep coordinates inside the 16-bit space of the output devices. A point given as
// a float array is (x, y); a rectangle given as a float array is (left, top, right, bottom).
// Angles are radians, 0 at the top of the oval, growing clockwise on the y-down device.
class pzPoint {
public:
    static constexpr const wchar_t* kClassName = L"pzPoint";
    static constexpr float kDefaultX = 0.0f;
    static constexpr float kDefaultY = 0.0f;

    // Modes of arcToPoints: which ends of the arc to include.
    static constexpr std::int16_t kAddNoStartAndEndPoint = 0;
    static constexpr std::int16_t kAddStartPoint = 1;
    static constexpr std::int16_t kAddEndPoint = 2;
    static constexpr std::int16_t kAddStartAndEndPoint = 3;

    pzPoint();
    pzPoint(const pzPoint& other) = default;
    explicit pzPoint(const pzPoint* other);  // null: the defaults
    explicit pzPoint(const float* xy);
    pzPoint(float x, float y);
    pzPoint& operator=(const pzPoint& other) = default;
    virtual ~pzPoint();

    virtual float getX() const { return x; }
    virtual float getY() const { return y; }
    virtual void setDefaults();
    virtual void set(const pzPoint* other);
    virtual void set(const float* xy);
    virtual void set(float newX, float newY);
    virtual void setX(float newX) { x = newX; }
    virtual void setY(float newY) { y = newY; }
    virtual void offset(float dx, float dy);
    virtual void offsetX(float dx) { x += dx; }
    virtual void offsetY(float dy) { y += dy; }
    virtual bool isEqual(float otherX, float otherY) const;
    virtual bool isEqual(const float* xy) const;
    virtual bool isEqual(const pzPoint* other) const;
    virtual double distance(const pzPoint* other) const;
    virtual double distance(const float* xy) const;
    virtual double distance(float otherX, float otherY) const;
    virtual float distanceSq(const pzPoint* other) const;
    virtual float distanceSq(const float* xy) const;
    virtual float distanceSq(float otherX, float otherY) const;
    virtual void dump(std::int16_t on, const std::wstring& path) const;

    // Exact equality of 16-bit points.
    static bool isEqual(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    static bool isEqual(const std::int16_t* p1, const std::int16_t* p2);
    // Equal when both coordinates differ by less than 0.001.
    static bool isEqual(float x1, float y1, float x2, float y2);
    // Equal when both coordinates differ by less than 0.01 (ten times wider than above).
    static bool isEqual(const float* p1, const float* p2);

    static float distanceSq(float x1, float y1, float x2, float y2);
    static float distanceSq(const float* p1, const float* p2);
    static float distanceSq(const pzPoint* p1, const pzPoint* p2);
    static double distance(float x1, float y1, float x2, float y2);
    static double distance(const float* p1, const float* p2);
    static double distance(const pzPoint* p1, const pzPoint* p2);

    // Distance of (px, py) from the infinite line through (x1, y1) and (x2, y2); 0 when the
    // two line points (nearly) coincide.
    static double pointLineDist(float px, float py, float x1, float y1, float x2, float y2);
    static double pointLineDist(const float* p, const float* p1, const float* p2);
    static double pointLineDistSq(float px, float py, float x1, float y1, float x2, float y2);
    static double pointLineDistSq(const float* p, const float* p1, const float* p2);

    // The foot of the perpendicular from (px, py), possibly beyond either line point; false
    // (and the first line point) when the line points (nearly) coincide.
    static bool pointLineIntersection(float px, float py, float x1, float y1, float x2, float y2, float* out);
    static bool pointLineIntersection(const float* p, const float* p1, const float* p2, float* out);

    // Hit test: whether (px, py) lies within the tolerance of the segment.
    static bool isPointOnLineSegment(float px, float py, float x1, float y1, float x2, float y2, float tolerance);

    static void arcToPoint(const float* rect, float angle, float* out);
    // Appends points of the oval arc on the grid start + k * sweep / (count - 1); gives the
    // number appended (0 or less: none).
    static std::int32_t arcToPoints(const float* rect, float startAngle, float sweep, std::int32_t count,
                                    std::int16_t mode, std::vector<float>& xs, std::vector<float>& ys);

    // Device range: every coordinate within -32000 ... 32000, both inclusive.
    static bool isOutOfRange(std::int16_t px, std::int16_t py);
    static bool isOutOfRange(float px, float py);
    static bool isOutOfRange(std::int32_t count, const std::int16_t* xs, const std::int16_t* ys);
    static bool isOutOfRange(std::int32_t count, const float* xs, const float* ys);
    // The points first ... last - 1; the caller keeps them inside the vectors.
    static bool isOutOfRange(const std::vector<std::int16_t>& xs, const std::vector<std::int16_t>& ys,
                             std::int32_t first, std::int32_t last);
    static bool isOutOfRange(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                             std::int32_t last);
    // As many points as the shorter vector holds.
    static bool isOutOfRange(const std::vector<std::int16_t>& xs, const std::vector<std::int16_t>& ys);
    static bool isOutOfRange(const std::vector<float>& xs, const std::vector<float>& ys);

    static constexpr float kMinCoordinate = -32000.0f;
    static constexpr float kMaxCoordinate = 32000.0f;

private:
    float x = kDefaultX;
    float y = kDefaultY;
};
