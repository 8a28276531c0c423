/*
 * Builds paths as two lists, the operations and the points they use, and measures their bounding
 * box. The public calls put each coordinate through the optional transform before appending it, so
 * stored points are already mapped. A move or a line takes one point, a quadratic curve two, a
 * cubic three and a close none, and walking the lists means taking points by those counts. The
 * path also keeps its subpath's start and whether there is a current point, which a close leaves
 * as they are.
 */
#include "macos/QuartzObjects.h"

#include <algorithm>
#include <initializer_list>

namespace {

CGPoint mapped(const CGAffineTransform* m, CGFloat x, CGFloat y) {
    return m == nullptr ? CGPoint{x, y} : CGPointApplyAffineTransform({x, y}, *m);
}

void add(CGPath* path, CGPath::Op op, std::initializer_list<CGPoint> points) {
    path->ops.push_back(op);
    path->points.insert(path->points.end(), points);
}

// Opens a subpath for a segment that has nothing to start from: without a current point, a line to
// (5, 5) is stored as a move to (5, 5) and then the line.
void ensureCurrentPoint(CGPath* path, CGPoint point) {
    if (!path->hasCurrentPoint) {
        add(path, CGPath::kMove, {point});
        path->start = point;
        path->hasCurrentPoint = true;
    }
}

// Room for count more items. Growing by at least half again keeps many short runs in a row
// from copying the path once each.
template <class T>
void makeRoom(std::vector<T>& items, std::size_t count) {
    const std::size_t needed = items.size() + count;
    // With 100 items filling a capacity of 100, room for 4 more reserves 150, not 104.
    if (needed > items.capacity())
        items.reserve(std::max(needed, items.capacity() + items.capacity() / 2));
}

}  // namespace

CGMutablePathRef CGPathCreateMutable() { return new CGPath; }

void CGPathRelease(CGPathRef path) { quartzRelease(const_cast<CGPath*>(path)); }

void CGPathMoveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint point = mapped(m, x, y);
    add(path, CGPath::kMove, {point});
    path->start = point;
    path->hasCurrentPoint = true;
}

void CGPathAddLineToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint point = mapped(m, x, y);
    ensureCurrentPoint(path, point);
    add(path, CGPath::kLine, {point});
}

void CGPathAddLines(CGMutablePathRef path, const CGAffineTransform* m, const CGPoint* points, std::size_t count) {
    if (path == nullptr || points == nullptr || count == 0)
        return;
    makeRoom(path->ops, count);
    makeRoom(path->points, count);
    // The move maps its own point, so it gets raw coordinates. It stores one operation and one
    // point, and the rest adds count - 1 of each.
    CGPathMoveToPoint(path, m, points[0].x, points[0].y);
    path->ops.insert(path->ops.end(), count - 1, CGPath::kLine);
    for (std::size_t i = 1; i < count; ++i)
        path->points.push_back(mapped(m, points[i].x, points[i].y));
}

void CGPathAddQuadCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cpx, CGFloat cpy,
                               CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint control = mapped(m, cpx, cpy);
    const CGPoint end = mapped(m, x, y);
    // With no current point, the curve starts at its first control point, not at its end.
    ensureCurrentPoint(path, control);
    add(path, CGPath::kQuad, {control, end});
}

void CGPathAddCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cp1x, CGFloat cp1y,
                           CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint control1 = mapped(m, cp1x, cp1y);
    ensureCurrentPoint(path, control1);
    add(path, CGPath::kCurve, {control1, mapped(m, cp2x, cp2y), mapped(m, x, y)});
}

void CGPathAddRect(CGMutablePathRef path, const CGAffineTransform* m, CGRect rect) {
    if (path == nullptr)
        return;
    const CGFloat x0 = rect.origin.x;
    const CGFloat y0 = rect.origin.y;
    const CGFloat x1 = x0 + rect.size.width;
    const CGFloat y1 = y0 + rect.size.height;
    // Corners are mapped one by one, so under a rotation the stored shape is the turned rectangle,
    // not an upright box around it.
    CGPathMoveToPoint(path, m, x0, y0);
    CGPathAddLineToPoint(path, m, x1, y0);
    CGPathAddLineToPoint(path, m, x1, y1);
    CGPathAddLineToPoint(path, m, x0, y1);
    CGPathCloseSubpath(path);
}

void CGPathCloseSubpath(CGMutablePathRef path) {
    if (path == nullptr || !path->hasCurrentPoint)
        return;
    add(path, CGPath::kClose, {});
}

bool CGPathIsEmpty(CGPathRef path) { return path == nullptr || path->ops.empty(); }

// A close adds no point of its own: it returns to its subpath's first point, counted already.
CGRect CGPathGetBoundingBox(CGPathRef path) {
    if (CGPathIsEmpty(path) || path->points.empty())
        return CGRectMake(0, 0, 0, 0);
    // Starting from a stored point, not from zero, keeps the origin out of the box: (2, 3) and (5,
    // 1) give origin (2, 1), width 3 and height 2.
    CGFloat left = path->points.front().x;
    CGFloat right = left;
    CGFloat bottom = path->points.front().y;
    CGFloat top = bottom;
    for (const CGPoint& point : path->points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return CGRectMake(left, bottom, right - left, top - bottom);
}
