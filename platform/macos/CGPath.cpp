#include "macos/QuartzObjects.h"

#include <algorithm>

namespace {

CGPoint mapped(const CGAffineTransform* m, CGFloat x, CGFloat y) {
    return m == nullptr ? CGPoint{x, y} : CGPointApplyAffineTransform({x, y}, *m);
}

void ensureCurrentPoint(CGPath* path, CGPoint point) {
    if (!path->hasCurrentPoint) {
        path->elements.push_back({CGPath::kMove, {point, {}, {}}});
        path->start = point;
        path->hasCurrentPoint = true;
    }
}

}  // namespace

CGMutablePathRef CGPathCreateMutable() { return new CGPath; }

void CGPathRelease(CGPathRef path) { quartzRelease(const_cast<CGPath*>(path)); }

void CGPathMoveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint point = mapped(m, x, y);
    path->elements.push_back({CGPath::kMove, {point, {}, {}}});
    path->start = point;
    path->hasCurrentPoint = true;
}

void CGPathAddLineToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint point = mapped(m, x, y);
    ensureCurrentPoint(path, point);
    path->elements.push_back({CGPath::kLine, {point, {}, {}}});
}

void CGPathAddQuadCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cpx, CGFloat cpy,
                               CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint control = mapped(m, cpx, cpy);
    const CGPoint end = mapped(m, x, y);
    ensureCurrentPoint(path, control);
    path->elements.push_back({CGPath::kQuad, {control, end, {}}});
}

void CGPathAddCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cp1x, CGFloat cp1y,
                           CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y) {
    if (path == nullptr)
        return;
    const CGPoint control1 = mapped(m, cp1x, cp1y);
    ensureCurrentPoint(path, control1);
    path->elements.push_back({CGPath::kCurve, {control1, mapped(m, cp2x, cp2y), mapped(m, x, y)}});
}

void CGPathAddRect(CGMutablePathRef path, const CGAffineTransform* m, CGRect rect) {
    if (path == nullptr)
        return;
    const CGFloat x0 = rect.origin.x;
    const CGFloat y0 = rect.origin.y;
    const CGFloat x1 = x0 + rect.size.width;
    const CGFloat y1 = y0 + rect.size.height;
    CGPathMoveToPoint(path, m, x0, y0);
    CGPathAddLineToPoint(path, m, x1, y0);
    CGPathAddLineToPoint(path, m, x1, y1);
    CGPathAddLineToPoint(path, m, x0, y1);
    CGPathCloseSubpath(path);
}

void CGPathCloseSubpath(CGMutablePathRef path) {
    if (path == nullptr || !path->hasCurrentPoint)
        return;
    path->elements.push_back({CGPath::kClose, {path->start, {}, {}}});
}

bool CGPathIsEmpty(CGPathRef path) { return path == nullptr || path->elements.empty(); }

CGRect CGPathGetBoundingBox(CGPathRef path) {
    if (CGPathIsEmpty(path))
        return CGRectMake(0, 0, 0, 0);
    CGFloat left = path->elements.front().points[0].x;
    CGFloat right = left;
    CGFloat bottom = path->elements.front().points[0].y;
    CGFloat top = bottom;
    for (const auto& element : path->elements) {
        const int count = element.op == CGPath::kCurve ? 3 : element.op == CGPath::kQuad ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            left = std::min(left, element.points[i].x);
            right = std::max(right, element.points[i].x);
            bottom = std::min(bottom, element.points[i].y);
            top = std::max(top, element.points[i].y);
        }
    }
    return CGRectMake(left, bottom, right - left, top - bottom);
}
