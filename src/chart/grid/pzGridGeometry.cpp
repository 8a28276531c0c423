/*
 * Works out how a grid line or band lies relative to a tick mark, so that a builder adds two
 * offsets to each mark. Axis lines are read from the item as segments, planFrom intersects a
 * reference line with the tick axis, and the offsets are the reference's ends measured from that
 * point. The plane decides which segments are paired. Plans and face edges carry an ok flag that
 * must be tested before their points are used.
 */
#include "chart/grid/pzGridGeometry.h"

#include "chart/grid/pzGridItem.h"
#include "graphics/pzLine2DOLD.h"

namespace pzGridGeometry {

Segment axisLine(const pzGridItem& item, std::int32_t axis) {
    float s[2];
    float e[2];
    item.getAxisStartPointDC(axis, s);
    item.getAxisEndPointDC(axis, e);
    return {{s[0], s[1]}, {e[0], e[1]}};
}

Point depthOffset(const pzGridItem& item) { return {item.getXDepth(), -item.getYDepth()}; }

bool intersect(const Segment& a, const Segment& b, Point& out) {
    const float a1[2] = {a.s.x, a.s.y};
    const float a2[2] = {a.e.x, a.e.y};
    const float b1[2] = {b.s.x, b.s.y};
    const float b2[2] = {b.e.x, b.e.y};
    float p[2] = {0.0f, 0.0f};
    const bool ok = pzLine2DOLD::intersectLines(a1, a2, b1, b2, p);
    out = {p[0], p[1]};
    return ok;
}

namespace {

// With a reference from (10, 100) to (110, 100), a tick axis through (10, 100) and a zero delta,
// o1 is (0, 0) and o2 is (100, 0), so the mark (10, 60) gets a line to (110, 60).
RectPlan planFrom(std::int32_t tickAxis, const Segment& reference, const Segment& tickLine, Point delta,
                  bool negate) {
    RectPlan plan;
    Point ip;
    if (!intersect(reference, tickLine, ip))
        return plan;
    plan.ok = true;
    plan.tickAxis = tickAxis;
    plan.o1 = reference.s - ip + delta;
    plan.o2 = reference.e - ip + delta;
    if (negate) {
        plan.o1 = Point{} - plan.o1;
        plan.o2 = Point{} - plan.o2;
    }
    return plan;
}

Segment depthLine(const Segment& axis, Point d) { return {axis.s, axis.s - d}; }

}  // namespace

RectPlan radialPlan(const pzGridItem& item) {
    const Point d = depthOffset(item);
    const bool third = item.getNumOfAxes() > 2;
    switch (item.getPlaneIndex()) {
    case pzGridIds::kXYPlaneIndex:
        return planFrom(1, axisLine(item, 0), axisLine(item, 1), item.doRelocateAxis(1) ? Point{} : d, false);
    case pzGridIds::kXZPlaneIndex:
        return third ? planFrom(2, axisLine(item, 0), axisLine(item, 2), Point{}, false) : RectPlan{};
    case pzGridIds::kYZPlaneIndex:
        return third ? planFrom(2, axisLine(item, 1), axisLine(item, 2), Point{}, false) : RectPlan{};
    default:
        return {};
    }
}

RectPlan tangentialPlan(const pzGridItem& item) {
    const Point d = depthOffset(item);
    const bool third = item.getNumOfAxes() > 2;
    switch (item.getPlaneIndex()) {
    case pzGridIds::kXYPlaneIndex:
        return planFrom(0, axisLine(item, 1), axisLine(item, 0), item.doRelocateAxis(0) ? Point{} : d, false);
    case pzGridIds::kXZPlaneIndex:
    case pzGridIds::kYZPlaneIndex: {
        const std::int32_t a = item.getPlaneIndex() == pzGridIds::kXZPlaneIndex ? 0 : 1;
        const Segment tickLine = axisLine(item, a);
        const Segment reference = third ? axisLine(item, 2) : depthLine(tickLine, d);
        // With the depth line as reference and d = (5, -5), the offsets are (5, -5) and (0, 0);
        // for a relocated axis they become (-5, 5) and (0, 0), the opposite side of the mark.
        return planFrom(a, reference, tickLine, d, item.doRelocateAxis(a));
    }
    default:
        return {};
    }
}

FaceEdges faceEdges(const pzGridItem& item) {
    FaceEdges face;
    const std::int32_t plane = item.getPlaneIndex();
    if (plane != pzGridIds::kXZPlaneIndex && plane != pzGridIds::kYZPlaneIndex)
        return face;
    face.axis = axisLine(item, plane == pzGridIds::kXZPlaneIndex ? 0 : 1);
    face.depth = depthLine(face.axis, depthOffset(item));
    // Both lines start at the axis start, so that is where they meet.
    face.ok = intersect(face.axis, face.depth, face.ip);
    return face;
}

}  // namespace pzGridGeometry
