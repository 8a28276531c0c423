#pragma once

#include "macos/CGAffineTransform.h"

#include <cstddef>

// Stand-in for the Quartz paths: subpaths of lines, quadratic and cubic curves. Every
// point may go through an optional transform (null: none) before it is stored.
struct CGPath;
using CGMutablePathRef = CGPath*;
using CGPathRef = const CGPath*;

CGMutablePathRef CGPathCreateMutable();
void CGPathRelease(CGPathRef path);
// Starts a new subpath.
void CGPathMoveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y);
// Without a current point these start a subpath at the end point.
void CGPathAddLineToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y);
// A new subpath at the first point with lines to the rest, stored in one step.
void CGPathAddLines(CGMutablePathRef path, const CGAffineTransform* m, const CGPoint* points, std::size_t count);
void CGPathAddQuadCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cpx, CGFloat cpy,
                               CGFloat x, CGFloat y);
void CGPathAddCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cp1x, CGFloat cp1y,
                           CGFloat cp2x, CGFloat cp2y, CGFloat x, CGFloat y);
// A closed subpath of its own: the four corners counter-clockwise from the origin.
void CGPathAddRect(CGMutablePathRef path, const CGAffineTransform* m, CGRect rect);
void CGPathCloseSubpath(CGMutablePathRef path);
bool CGPathIsEmpty(CGPathRef path);
// The smallest rectangle holding every point (control points included); a null rectangle
// of zero size at the origin for an empty path.
CGRect CGPathGetBoundingBox(CGPathRef path);
