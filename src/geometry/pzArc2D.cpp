/*
 * Stores an elliptic arc as a box with angles or as two end points with radii, and converts
 * between the two on demand. A setter writes its member and marks its own form as the only valid
 * one; a getter first ensures its form, converting if that form's flag is unset. Conversions write
 * mutable members from const methods, so even plain reads of one arc shared between threads need
 * outside locking.
 */
#include "geometry/pzArc2D.h"

#include "base/pzMath.h"
#include "geometry/pzRect2D.h"

namespace Trelvin {

namespace {
// End points closer than 0.01 (squared: 0.0001) describe no arc.
constexpr double kMinChordSq = 0.0001;
// Radii below this describe no arc.
constexpr double kMinRadius = 0.0001;

// Rounding can push a cosine a hair beyond [-1, 1]; a half circle would then turn into NaN.
double safeArcCos(double cosine) { return pzMath::arcCos(pzMath::clamp(cosine, -1.0, 1.0)); }
} // namespace

pzArc2D::pzArc2D(double left, double top, double width, double height, double startAngle, double arcAngle,
                 double xAxisRotation, std::int32_t arcShape)
    : mHasArcDefinition1(true), mLeft(left), mTop(top), mWidth(width), mHeight(height), mStartAngle(startAngle),
      mArcAngle(arcAngle), mXAxisRotation(xAxisRotation), mArcShape(arcShape)
{
}

pzArc2D::pzArc2D(const pzPoint2D& startPoint, const pzPoint2D& endPoint, const pzPoint2D& radius, bool useLargeArc,
                 bool doSweep, double xAxisRotation, std::int32_t arcShape)
    : mHasArcDefinition2(true), mStartPoint(startPoint), mEndPoint(endPoint), mRadius(radius),
      mUseLargeArc(useLargeArc), mDoSweep(doSweep), mXAxisRotation(xAxisRotation), mArcShape(arcShape)
{
}

// The start angle and arc angle keep their values; only the box changes.
void pzArc2D::setRect(const pzRect2D& rect)
{
    mLeft = rect.getLeft();
    mTop = rect.getTop();
    mWidth = rect.getWidth();
    mHeight = rect.getHeight();
    useRectForm();
}

// Each of these setters drops the endpoint form, or a later getStartPoint would return a point
// cached for the old values.
void pzArc2D::setLeft(double left) { mLeft = left; useRectForm(); }
void pzArc2D::setTop(double top) { mTop = top; useRectForm(); }
void pzArc2D::setWidth(double width) { mWidth = width; useRectForm(); }
void pzArc2D::setHeight(double height) { mHeight = height; useRectForm(); }
void pzArc2D::setStartAngle(double angle) { mStartAngle = angle; useRectForm(); }
void pzArc2D::setArcAngle(double angle) { mArcAngle = angle; useRectForm(); }

void pzArc2D::setStartPoint(const pzPoint2D& point) { mStartPoint = point; useEndpointForm(); }
void pzArc2D::setEndPoint(const pzPoint2D& point) { mEndPoint = point; useEndpointForm(); }
void pzArc2D::setRadius(const pzPoint2D& radius) { mRadius = radius; useEndpointForm(); }
void pzArc2D::setUseLargeArc(bool useLargeArc) { mUseLargeArc = useLargeArc; useEndpointForm(); }
void pzArc2D::setDoSweep(bool doSweep) { mDoSweep = doSweep; useEndpointForm(); }

// When the conversion finds no arc it leaves the flag unset, so the getter returns the stored
// rectangle members as they are and the next read tries again.
void pzArc2D::ensureRectForm() const
{
    if (!mHasArcDefinition1)
        convertToDefinition1();
}

void pzArc2D::ensureEndpointForm() const
{
    if (!mHasArcDefinition2)
        convertToDefinition2();
}

double pzArc2D::getLeft() const { ensureRectForm(); return mLeft; }
double pzArc2D::getTop() const { ensureRectForm(); return mTop; }
double pzArc2D::getWidth() const { ensureRectForm(); return mWidth; }
double pzArc2D::getHeight() const { ensureRectForm(); return mHeight; }
double pzArc2D::getStartAngle() const { ensureRectForm(); return mStartAngle; }
double pzArc2D::getArcAngle() const { ensureRectForm(); return mArcAngle; }

pzRect2D pzArc2D::getRect() const
{
    ensureRectForm();
    return pzRect2D(mLeft, mTop, mWidth, mHeight);
}

pzPoint2D pzArc2D::getStartPoint() const { ensureEndpointForm(); return mStartPoint; }
pzPoint2D pzArc2D::getEndPoint() const { ensureEndpointForm(); return mEndPoint; }
pzPoint2D pzArc2D::getRadius() const { ensureEndpointForm(); return mRadius; }
bool pzArc2D::getUseLargeArc() const { ensureEndpointForm(); return mUseLargeArc; }
bool pzArc2D::getDoSweep() const { ensureEndpointForm(); return mDoSweep; }

// The endpoint-to-centre conversion of elliptical arcs in the manner of SVG path data, with
// angles moved a quarter turn so that 0 lies at the top of the ellipse.
void pzArc2D::convertToDefinition1() const
{
    const double x1 = mStartPoint.getX();
    const double y1 = mStartPoint.getY();
    const double x2 = mEndPoint.getX();
    const double y2 = mEndPoint.getY();
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    if (dx * dx + dy * dy < kMinChordSq)
        return;

    const double phi = pzMath::mod(mXAxisRotation, pzMath::kPi200);
    const double cosPhi = pzMath::cos(phi);
    const double sinPhi = pzMath::sin(phi);
    // Half the vector from end to start, turned by -phi into the axes of the ellipse. With the
    // chord's midpoint as origin, the start is (x1p, y1p) and the end (-x1p, -y1p).
    const double x1p = cosPhi * dx / 2.0 + sinPhi * dy / 2.0;
    const double y1p = -sinPhi * dx / 2.0 + cosPhi * dy / 2.0;

    double rx = pzMath::abs(mRadius.getX());
    double ry = pzMath::abs(mRadius.getY());
    if (rx < kMinRadius || ry < kMinRadius)
        return;

    // Radii too small to reach from one end point to the other grow just enough.
    const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    // From (0, 0) to (10, 0) with both radii 2, lambda is 25 / 4 = 6.25 and grow 2.5, so the radii
    // become 5. mRadius itself keeps the 2.
    if (lambda > 1.0) {
        const double grow = pzMath::sqrt(lambda);
        rx *= grow;
        ry *= grow;
    }

    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    // Two ellipses of this size can pass through both points; the flags choose between their
    // centres.
    const double sign = mUseLargeArc == mDoSweep ? -1.0 : 1.0;
    // For radii just enlarged the numerator is 0 in theory and may round below it; max keeps the
    // root from giving NaN.
    const double k = sign * pzMath::sqrt(pzMath::max((rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p)
                                                         / (rx2 * y1p * y1p + ry2 * x1p * x1p),
                                                     0.0));
    const double cxp = k * rx * y1p / ry;
    const double cyp = -k * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2.0;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2.0;

    // Dividing by the radii maps the ellipse to the unit circle, with u pointing to the start and
    // v to the end. From (0, -10) to (10, 0) with radii 10, small arc and sweep on, the centre is
    // (0, 0), u is (0, -1) and v is (1, 0).
    const double ux = (x1p - cxp) / rx;
    const double uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx;
    const double vy = (-y1p - cyp) / ry;

    const double uLength = pzMath::sqrt(ux * ux + uy * uy);
    double theta1 = safeArcCos(ux / uLength);
    if (uy < 0.0)
        theta1 = -theta1;

    const double uvLength = pzMath::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // The arc cosine yields at most half a turn without direction; the cross product below
    // supplies the sign.
    double deltaTheta = safeArcCos((ux * vx + uy * vy) / uvLength);
    if (ux * vy - uy * vx < 0.0)
        deltaTheta = -deltaTheta;
    // Sweep fixes the sign of the arc angle: with sweep off, +90 degrees becomes -270, the other
    // way round.
    if (!mDoSweep && deltaTheta > 0.0)
        deltaTheta -= pzMath::kPi200;
    else if (mDoSweep && deltaTheta < 0.0)
        deltaTheta += pzMath::kPi200;

    // In the example above theta1 is -90 degrees, so the start angle becomes 0, the top.
    mStartAngle = pzMath::mod(theta1 + pzMath::kPi050, pzMath::kPi200);
    mArcAngle = pzMath::mod(deltaTheta, pzMath::kPi200);
    mLeft = cx - rx;
    mTop = cy - ry;
    mWidth = 2.0 * rx;
    mHeight = 2.0 * ry;
    mHasArcDefinition1 = true;
}

// Reads the rectangle members without checking their flag. The angle applies before the radii
// stretch the circle. An unrotated box at (0, 0), 20 wide and 10 high, gives (10, 0) for angle 0.
pzPoint2D pzArc2D::pointAtAngle(double angle) const
{
    const double rx = mWidth * 0.5;
    const double ry = mHeight * 0.5;
    const double cx = mLeft + rx;
    const double cy = mTop + ry;
    const double theta = angle - pzMath::kPi050;
    const double cosTheta = pzMath::cos(theta);
    const double sinTheta = pzMath::sin(theta);
    const double cosPhi = pzMath::cos(mXAxisRotation);
    const double sinPhi = pzMath::sin(mXAxisRotation);
    return {cx + rx * cosTheta * cosPhi - ry * sinTheta * sinPhi, cy + rx * cosTheta * sinPhi + ry * sinTheta * cosPhi};
}

void pzArc2D::convertToDefinition2() const
{
    mStartPoint = pointAtAngle(mStartAngle);
    mEndPoint = pointAtAngle(mStartAngle + mArcAngle);
    mRadius.set(mWidth * 0.5, mHeight * 0.5);
    // Exactly half a turn counts as the small arc.
    mUseLargeArc = pzMath::abs(mArcAngle) > pzMath::kPi100;
    mDoSweep = mArcAngle > 0.0;
    mHasArcDefinition2 = true;
}

bool pzArc2D::operator==(const pzArc2D& other) const
{
    // A default-constructed arc has neither form valid, so as left operand it is compared by
    // rotation and shape alone.
    if (mHasArcDefinition1) {
        const bool rectEqual = pzMath::isEqual(mLeft, other.mLeft) && pzMath::isEqual(mTop, other.mTop)
                            && pzMath::isEqual(mWidth, other.mWidth) && pzMath::isEqual(mHeight, other.mHeight)
                            && pzMath::isEqual(mStartAngle, other.mStartAngle)
                            && pzMath::isEqual(mArcAngle, other.mArcAngle);
        if (!rectEqual)
            return false;
    }
    if (mHasArcDefinition2) {
        const bool endpointsEqual = mStartPoint == other.mStartPoint && mEndPoint == other.mEndPoint
                                 && mRadius == other.mRadius && mUseLargeArc == other.mUseLargeArc
                                 && mDoSweep == other.mDoSweep;
        if (!endpointsEqual)
            return false;
    }
    return pzMath::isEqual(mXAxisRotation, other.mXAxisRotation) && mArcShape == other.mArcShape;
}

} // namespace Trelvin
