/*
 * Fills a cubic chain with ovals, rounded rectangles, elliptic arcs or the curve of a quadratic
 * chain. The converters size the point list through resizePoints, which reports exhausted memory
 * under their name, then write the points and mark the cached length stale. Arcs are split by
 * convertArc into pieces that convertArcSegment writes into the list already sized for them.
 */
#include "geometry/pzBezierCubic2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzBezierQuadratic2D.h"
#include "geometry/pzGeometryDetail.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzTransform2D.h"

namespace Trelvin {

namespace {
// Distance of an inner control point from the corner of the bounding box, as a fraction of
// the radius along the box edge (1 - 0.55228474983): the quarter-ellipse approximation.
constexpr double kOvalControlFactor = 0.44771525017;

// Raising a quadratic to cubic degree.
constexpr double kTwoThirds = 0.6666666666666666;
constexpr double kOneThird = 0.3333333333333333;

// One start point and three more for each quarter: 1 + 4 * 3.
constexpr std::uint32_t kOvalPointCount = 13;
constexpr std::uint32_t kRoundRectPointCount = 16;
} // namespace

// Runs from the middle of the right side over top, left and bottom back to the start, which is
// stored twice to close the curve. For w = 100, kx is about 22.39, so a control point lies about
// 27.61 from the middle of its side.
void pzBezierCubic2D::convertOval(double x, double y, double w, double h)
{
    const double kx = (w * 0.5) * kOvalControlFactor;
    const double ky = (h * 0.5) * kOvalControlFactor;
    resizePoints(kOvalPointCount, "convertOval");
    mPoints = {
        {x + w, y + h * 0.5},      {x + w, y + ky},      {x + w - kx, y},     {x + w * 0.5, y},
        {x + kx, y},               {x, y + ky},          {x, y + h * 0.5},    {x, y + h - ky},
        {x + kx, y + h},           {x + w * 0.5, y + h}, {x + w - kx, y + h}, {x + w, y + h - ky},
        {x + w, y + h * 0.5},
    };
    mDoRecalcArcLength = true;
}

void pzBezierCubic2D::convertOval(const pzRect2D& bounds)
{
    convertOval(bounds.getLeft(), bounds.getTop(), bounds.getWidth(), bounds.getHeight());
}

// The corner sizes are full widths and heights of the corner ellipse: with w = 100, a cornerWidth
// of 20 gives the radius 10, and 300 is cut to 100 and gives 50.
void pzBezierCubic2D::convertRoundRect(double x, double y, double w, double h, double cornerWidth,
                                       double cornerHeight)
{
    // The corner radius never exceeds half a side.
    const double cw = pzMath::min(cornerWidth, w);
    const double ch = pzMath::min(cornerHeight, h);
    const double a = cw * 0.5;
    const double b = ch * 0.5;
    const double kx = a * kOvalControlFactor;
    const double ky = b * kOvalControlFactor;
    resizePoints(kRoundRectPointCount, "convertRoundRect");
    mPoints = {
        {x + w, y + b},         {x + w, y + ky},        {x + w - kx, y},     {x + w - a, y},
        {x + a, y},             {x + kx, y},            {x, y + ky},         {x, y + b},
        {x, y + h - b},         {x, y + h - ky},        {x + kx, y + h},     {x + a, y + h},
        {x + w - a, y + h},     {x + w - kx, y + h},    {x + w, y + h - ky}, {x + w, y + h - b},
    };
    mDoRecalcArcLength = true;
}

// Overwrites the four points from index on, so the list must be long enough beforehand; points
// written before a failing one stay changed.
void pzBezierCubic2D::convertArcSegment(double x, double y, double w, double h, double startAngle, double arcAngle,
                                        std::uint32_t index)
{
    const double rx = w * 0.5;
    const double ry = h * 0.5;
    const double cx = x + rx;
    const double cy = y + ry;
    const double e = arcAngle * -0.5;
    // The piece is built symmetric about the unit x axis and turned into place.
    const double m = pzMath::mod(startAngle + pzMath::kPi150 + arcAngle, pzMath::kPi200) + e;

    const double s = pzMath::sin(e);
    const double c = pzMath::cos(e);
    // This k puts the middle of the curve exactly on the unit circle: (c + 3 * u) / 4 = 1.
    const double k = ((1.0 - c) * 4.0) / 3.0;
    const double u = c + k;
    // An empty piece would divide zero by zero; its control points fall on its ends instead.
    const double v = s == 0.0 ? 0.0 : s - (k * (1.0 - (1.0 - c))) / s;

    const double cosM = pzMath::cos(m);
    const double sinM = pzMath::sin(m);
    const pzPoint2D unitPoints[4] = {{c, s}, {u, v}, {u, -v}, {c, -s}};
    for (std::uint32_t k2 = 0; k2 < 4; ++k2) {
        const std::uint64_t target = static_cast<std::uint64_t>(index) + k2;
        if (target >= mPoints.size())
            throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "convertArcSegment", __FILE__,
                                     pzDetailText(getNumOfPoints()));
        const double p = unitPoints[k2].getX();
        const double q = unitPoints[k2].getY();
        // Turning happens on the unit circle, before the radii stretch it; the other order would
        // leave the ellipse.
        mPoints[target] = pzPoint2D(cx + rx * (p * cosM - q * sinM), cy + ry * (q * cosM + p * sinM));
    }
    mDoRecalcArcLength = true;
}

void pzBezierCubic2D::convertArc(double x, double y, double w, double h, double startAngle, double arcAngle,
                                 double xAxisRotation, bool addCentre)
{
    reset();
    const double size = pzMath::abs(arcAngle);
    // Up to a full turn no piece exceeds a quarter turn: 200 degrees make three pieces of about
    // 66.7.
    std::uint32_t pieces = 1;
    if (size > pzMath::kPi150)
        pieces = 4;
    else if (size > pzMath::kPi100)
        pieces = 3;
    else if (size > pzMath::kPi050)
        pieces = 2;
    const double pieceAngle = pieces == 4 ? arcAngle * 0.25
                            : pieces == 3 ? arcAngle / 3.0
                            : pieces == 2 ? arcAngle * 0.5
                                          : arcAngle;

    // So small an arc leaves the chain empty, without even the centre point.
    const bool negligible = size < pzMath::relEpsilon(arcAngle * w) || size < pzMath::relEpsilon(arcAngle * h);
    if (pieces == 1 && negligible)
        return;

    resizePoints(3 * pieces + 1 + (addCentre ? 1 : 0), "convertArc");
    // Piece i writes points 3 * i to 3 * i + 3, so neighbours share a point.
    for (std::uint32_t i = 0; i < pieces; ++i)
        convertArcSegment(x, y, w, h, startAngle + i * pieceAngle, pieceAngle, 3 * i);

    const double cx = x + w * 0.5;
    const double cy = y + h * 0.5;
    if (addCentre)
        mPoints.back().set(cx, cy);
    if (pzMath::abs(xAxisRotation) > pzMath::relEpsilon(xAxisRotation)) {
        pzTransform2D rotation;
        rotation.setToRotation(xAxisRotation, cx, cy);
        rotation.transform(mPoints, 0, getNumOfPoints());
    }
    mDoRecalcArcLength = true;
}

void pzBezierCubic2D::convertQuadraticBezier(const pzBezierQuadratic2D& quadratic)
{
    reset();
    const std::uint32_t segments = quadratic.getNumOfBezierSegments();
    if (segments == 0)
        return;
    resizePoints(3 * segments + 1, "convertQuadraticBezier");
    const std::vector<pzPoint2D>& source = quadratic.getPoints();
    mPoints[0] = source[0];
    for (std::uint32_t i = 0; i < segments; ++i) {
        const pzPoint2D& q0 = source[2 * i];
        const pzPoint2D& q1 = source[2 * i + 1];
        const pzPoint2D& q2 = source[2 * i + 2];
        // Raising the degree keeps the curve unchanged: x values 0, 6, 6 give c1 = 4 and c2 = 4 +
        // 2 = 6.
        const pzPoint2D c1 = q0 + kTwoThirds * (q1 - q0);
        const pzPoint2D c2 = c1 + kOneThird * (q2 - q0);
        mPoints[3 * i + 1] = c1;
        mPoints[3 * i + 2] = c2;
        mPoints[3 * i + 3] = q2;
    }
    mDoRecalcArcLength = true;
}

} // namespace Trelvin
