#pragma once

#include <cstdint>

class pzGridItem;

// Geometry shared by the rectangular builders of grid lines and stripes: every line or band
// is a reference line moved onto a tick mark, so a builder needs the tick axis and the two
// offsets of the reference line's ends against the point where it meets the tick axis.
namespace pzGridGeometry {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

struct Segment {
    Point s;
    Point e;
};

// Where lines or bands stand (tick marks of tickAxis) and how far their ends lie from the
// tick mark; ok is false when the reference line does not meet the tick axis or the plane
// has no such lines.
struct RectPlan {
    bool ok = false;
    std::int32_t tickAxis = -1;
    Point o1;
    Point o2;
};

Segment axisLine(const pzGridItem& item, std::int32_t axis);
// The depth offset (x depth, -y depth) in device coordinates.
Point depthOffset(const pzGridItem& item);
// Intersection of the infinite lines through a and b; false for parallel or point lines.
bool intersect(const Segment& a, const Segment& b, Point& out);

// Lines or bands parallel to the plane's first axis at the tick marks of its second; on the
// XZ and YZ planes only with a third axis.
RectPlan radialPlan(const pzGridItem& item);
// Lines or bands parallel to the plane's second axis (or the depth) at the tick marks of
// its first.
RectPlan tangentialPlan(const pzGridItem& item);
// The XZ or YZ plane without a third axis: the axis line (x on XZ, y on YZ) and the depth
// line from its start to start - D; ok is false on other planes or without depth.
struct FaceEdges {
    bool ok = false;
    Segment axis;
    Segment depth;
    Point ip;
};
FaceEdges faceEdges(const pzGridItem& item);

}  // namespace pzGridGeometry
