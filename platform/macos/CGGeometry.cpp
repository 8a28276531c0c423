/*
 * Measures rectangles and does the affine arithmetic behind coordinate changes. Points are row
 * vectors, so x' = a*x + c*y + tx and y' = b*x + d*y + ty, and the other transform functions keep
 * to that layout. Translating, scaling and rotating a transform all go through the one
 * concatenation, with the new step placed first.
 */
#include "macos/CGAffineTransform.h"

#include <cmath>

CGFloat CGRectGetWidth(CGRect rect) { return std::fabs(rect.size.width); }
CGFloat CGRectGetHeight(CGRect rect) { return std::fabs(rect.size.height); }
// Sizes may be negative, so both edges are compared: origin 10 with width -4 gives a minimum of 6
// and a maximum of 10.
CGFloat CGRectGetMinX(CGRect rect) { return std::fmin(rect.origin.x, rect.origin.x + rect.size.width); }
CGFloat CGRectGetMinY(CGRect rect) { return std::fmin(rect.origin.y, rect.origin.y + rect.size.height); }
CGFloat CGRectGetMaxX(CGRect rect) { return std::fmax(rect.origin.x, rect.origin.x + rect.size.width); }
CGFloat CGRectGetMaxY(CGRect rect) { return std::fmax(rect.origin.y, rect.origin.y + rect.size.height); }
CGFloat CGRectGetMidX(CGRect rect) { return rect.origin.x + rect.size.width * 0.5f; }
CGFloat CGRectGetMidY(CGRect rect) { return rect.origin.y + rect.size.height * 0.5f; }

const CGAffineTransform CGAffineTransformIdentity{1, 0, 0, 1, 0, 0};

CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty) {
    return {a, b, c, d, tx, ty};
}

CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) { return {1, 0, 0, 1, tx, ty}; }

CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }

// The angle is in radians; a positive one turns the x axis towards the y axis.
CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle) {
    const auto cosine = static_cast<CGFloat>(std::cos(static_cast<double>(angle)));
    const auto sine = static_cast<CGFloat>(std::sin(static_cast<double>(angle)));
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Applies t1 first, then t2, so order matters: doubling and then moving by 10 takes x = 3 to 16,
// the reverse takes it to 26.
CGAffineTransform CGAffineTransformConcat(CGAffineTransform t1, CGAffineTransform t2) {
    return {t1.a * t2.a + t1.b * t2.c,          t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,          t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

// The offset is measured in t's own units: moving a doubling transform by 5 gives tx = 10.
CGAffineTransform CGAffineTransformTranslate(CGAffineTransform t, CGFloat tx, CGFloat ty) {
    return CGAffineTransformConcat(CGAffineTransformMakeTranslation(tx, ty), t);
}

CGAffineTransform CGAffineTransformScale(CGAffineTransform t, CGFloat sx, CGFloat sy) {
    return CGAffineTransformConcat(CGAffineTransformMakeScale(sx, sy), t);
}

CGAffineTransform CGAffineTransformRotate(CGAffineTransform t, CGFloat angle) {
    return CGAffineTransformConcat(CGAffineTransformMakeRotation(angle), t);
}

CGAffineTransform CGAffineTransformInvert(CGAffineTransform t) {
    const double determinant = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    // A transform that flattens the plane has no inverse and comes back unchanged, so callers get
    // no separate sign of failure.
    if (determinant == 0.0 || !std::isfinite(determinant))
        return t;
    const double a = t.d / determinant;
    const double b = -t.b / determinant;
    const double c = -t.c / determinant;
    const double d = t.a / determinant;
    // The offset is undone through the inverted matrix: for scale 2 and tx 10, a is 0.5 and tx
    // becomes -5, taking 16 back to 3.
    const double tx = -(t.tx * a + t.ty * c);
    const double ty = -(t.tx * b + t.ty * d);
    return {static_cast<CGFloat>(a),  static_cast<CGFloat>(b),  static_cast<CGFloat>(c),
            static_cast<CGFloat>(d),  static_cast<CGFloat>(tx), static_cast<CGFloat>(ty)};
}

// The comparison is exact, so a transform that rounding left slightly off does not count.
bool CGAffineTransformIsIdentity(CGAffineTransform t) {
    return t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == 0 && t.ty == 0;
}

CGPoint CGPointApplyAffineTransform(CGPoint point, CGAffineTransform t) {
    return {t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty};
}
