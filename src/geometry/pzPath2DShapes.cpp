// The shape builders of pzPath2D: whole figures made of the primitive appends.
#include "geometry/pzPath2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzArc2D.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzGeometryDetail.h"
#include "geometry/pzLine2D.h"

#include <exception>

namespace Trelvin {

namespace {
// The run of count points from start, cut at the end; empty when nothing is left.
struct Run {
    std::uint32_t start = 0;
    std::uint32_t count = 0;
};

Run clipRun(std::size_t size, std::uint32_t start, std::uint32_t count)
{
    if (count == 0 || start >= size)
        return {};
    const std::size_t left = size - start;
    return {start, count > left ? static_cast<std::uint32_t>(left) : count};
}

// A step or jump line is written along x; along y the roles of x and y swap. "along" is
// the coordinate the runs follow, "level" the one each run is drawn at.
class AxisView {
public:
    explicit AxisView(bool alongY) : mAlongY(alongY) {}
    double along(const pzPoint2D& p) const { return mAlongY ? p.getY() : p.getX(); }
    double level(const pzPoint2D& p) const { return mAlongY ? p.getX() : p.getY(); }
    pzPoint2D point(double alongValue, double levelValue) const
    {
        return mAlongY ? pzPoint2D(levelValue, alongValue) : pzPoint2D(alongValue, levelValue);
    }

private:
    bool mAlongY;
};

// Where the first run starts: reaching back by the start extension (a fraction of the
// first interval), but never beyond its own end.
double firstRunStart(double u0, double u1, double runEnd, double extension)
{
    return u0 < u1 ? pzMath::min(runEnd, u0 - extension * (u1 - u0)) : pzMath::max(runEnd, u0 + extension * (u0 - u1));
}

// Where the last run ends: reaching on by the end extension (a fraction of the last interval).
double lastRunEnd(double uPrev, double uLast, double runStart, double extension)
{
    return uLast > uPrev ? pzMath::max(runStart, uLast + extension * (uLast - uPrev))
                         : pzMath::min(runStart, uLast - extension * (uPrev - uLast));
}
// What the step and jump lines share: the direction, the ends' extensions and the run.
struct AxisLine {
    std::int32_t direction;
    double startExtension;
    double endExtension;
    std::uint32_t start;
    std::uint32_t count;
};

// Draws a step or jump line: nothing for an unknown direction or an empty run; a single
// point as a stroke reaching the extensions (in coordinate units) to either side, unless
// both are negligible; two or more points by drawRuns. Failures become kIndexOutOfRange.
template <class DrawRuns>
void drawAlongAxis(pzPath2D& path, const std::vector<pzPoint2D>& points, const AxisLine& line, const char* method,
                   DrawRuns drawRuns)
{
    if (line.direction != pzLine2D::kDirectionX && line.direction != pzLine2D::kDirectionY)
        return;
    const Run run = clipRun(points.size(), line.start, line.count);
    if (run.count == 0)
        return;
    const AxisView axis(line.direction == pzLine2D::kDirectionY);
    const pzPoint2D* p = points.data() + run.start;
    try {
        if (run.count > 1) {
            drawRuns(axis, p, run.count);
            return;
        }
        const double e = pzMath::max(pzMath::relEpsilon(line.startExtension), pzMath::relEpsilon(line.endExtension));
        if (line.startExtension <= e && line.endExtension <= e)
            return;
        path.moveTo(axis.point(axis.along(p[0]) - pzMath::max(line.startExtension, 0.0), axis.level(p[0])));
        path.lineTo(axis.point(axis.along(p[0]) + pzMath::max(line.endExtension, 0.0), axis.level(p[0])));
    } catch (const std::exception&) {
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                 pzDetailText(static_cast<std::uint32_t>(points.size()), line.direction, run.start,
                                              run.count));
    }
}
} // namespace

void pzPath2D::addLine(double x1, double y1, double x2, double y2)
{
    moveTo(pzPoint2D(x1, y1));
    lineTo(pzPoint2D(x2, y2));
}

void pzPath2D::addLine(const pzLine2D& line)
{
    moveTo(line.getP0());
    lineTo(line.getP1());
}

void pzPath2D::addRect(double x, double y, double w, double h)
{
    // Down the left edge first: the same sense of rotation as the oval and round rectangle.
    moveTo(pzPoint2D(x, y));
    lineTo(pzPoint2D(x, y + h));
    lineTo(pzPoint2D(x + w, y + h));
    lineTo(pzPoint2D(x + w, y));
    close();
    setLastType(kTypeRect);
}

void pzPath2D::addRect(const pzRect2D& rect) { addRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()); }

void pzPath2D::addRoundRect(double x, double y, double w, double h, double cornerWidth, double cornerHeight)
{
    pzBezierCubic2D corners;
    corners.convertRoundRect(x, y, w, h, cornerWidth, cornerHeight);
    const std::vector<pzPoint2D>& p = corners.getPoints();
    moveTo(p[0]);
    // Four corner pieces of four points each, joined by the straight sides.
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const std::size_t i = 4 * corner;
        if (corner > 0)
            lineTo(p[i]);
        cubicTo(p[i + 1], p[i + 2], p[i + 3]);
    }
    close();
    setLastType(kTypeRoundRect);
}

void pzPath2D::addRoundRect(const pzRect2D& rect, double cornerWidth, double cornerHeight)
{
    addRoundRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(), cornerWidth, cornerHeight);
}

void pzPath2D::addOval(double x, double y, double w, double h)
{
    pzBezierCubic2D oval;
    oval.convertOval(x, y, w, h);
    addCubicBezier(oval, kFirstPointMoveTo, kLastPointClose);
    setLastType(kTypeOval);
}

void pzPath2D::addOval(const pzRect2D& rect) { addOval(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()); }

void pzPath2D::addPolygon(const std::vector<pzPoint2D>& points, bool doClose, std::uint32_t start, std::uint32_t count)
{
    const Run run = clipRun(points.size(), start, count);
    if (run.count == 0)
        return;
    try {
        moveTo(points[run.start]);
        for (std::uint32_t i = run.start + 1; i < run.start + run.count; ++i)
            lineTo(points[i]);
        // A polygon that already returns to its first point needs no close.
        if (doClose && mPoints.back() != points[run.start])
            close();
    } catch (const std::exception&) {
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "addPolygon", __FILE__,
                                 pzDetailText(static_cast<std::uint32_t>(points.size()), run.start, run.count));
    }
}

void pzPath2D::addStepPolygon(const std::vector<pzPoint2D>& points, std::int32_t direction, double startExtension,
                              double endExtension, double shift, bool /*unused*/, std::uint32_t start,
                              std::uint32_t count)
{
    const auto staircase = [&](const AxisView& axis, const pzPoint2D* p, std::uint32_t n) {
        const auto riser = [&](std::uint32_t k) {
            return axis.along(p[k]) + shift * (axis.along(p[k + 1]) - axis.along(p[k]));
        };
        const double r0 = riser(0);
        moveTo(axis.point(firstRunStart(axis.along(p[0]), axis.along(p[1]), r0, startExtension), axis.level(p[0])));
        lineTo(axis.point(r0, axis.level(p[0])));
        for (std::uint32_t k = 1; k + 1 < n; ++k) {
            lineTo(axis.point(riser(k - 1), axis.level(p[k])));
            lineTo(axis.point(riser(k), axis.level(p[k])));
        }
        const std::uint32_t last = n - 1;
        const double rLast = riser(last - 1);
        lineTo(axis.point(rLast, axis.level(p[last])));
        lineTo(axis.point(lastRunEnd(axis.along(p[last - 1]), axis.along(p[last]), rLast, endExtension),
                          axis.level(p[last])));
    };
    drawAlongAxis(*this, points, {direction, startExtension, endExtension, start, count}, "addStepPolygon", staircase);
}

void pzPath2D::addJumpPolygon(const std::vector<pzPoint2D>& points, std::int32_t direction, double startExtension,
                              double endExtension, double shift, double length, std::uint32_t start,
                              std::uint32_t count)
{
    const auto pieces = [&](const AxisView& axis, const pzPoint2D* p, std::uint32_t n) {
        const auto u = [&](std::uint32_t k) { return axis.along(p[k]); };
        // Each piece covers length x (1 - shift) of the interval before its point and
        // length x shift of the interval after it.
        const double before = length * (1.0 - shift);
        const double after = shift * length;

        const double e0 = u(0) + after * (u(1) - u(0));
        moveTo(axis.point(firstRunStart(u(0), u(1), e0, startExtension), axis.level(p[0])));
        lineTo(axis.point(e0, axis.level(p[0])));
        for (std::uint32_t k = 1; k + 1 < n; ++k) {
            moveTo(axis.point(u(k) - before * (u(k) - u(k - 1)), axis.level(p[k])));
            lineTo(axis.point(u(k) + after * (u(k + 1) - u(k)), axis.level(p[k])));
        }
        const std::uint32_t last = n - 1;
        const double s = u(last) - before * (u(last) - u(last - 1));
        moveTo(axis.point(s, axis.level(p[last])));
        lineTo(axis.point(lastRunEnd(u(last - 1), u(last), s, endExtension), axis.level(p[last])));
    };
    drawAlongAxis(*this, points, {direction, startExtension, endExtension, start, count}, "addJumpPolygon", pieces);
}

void pzPath2D::addSmoothPolygon(const std::vector<pzPoint2D>& points, bool closed, double factor, std::uint32_t start,
                                std::uint32_t count)
{
    const Run run = clipRun(points.size(), start, count);
    if (run.count == 0)
        return;
    const std::vector<pzPoint2D> vertices(points.begin() + run.start, points.begin() + run.start + run.count);
    pzBezierCubic2D curve;
    curve.smoothPolygon(vertices, closed, factor);
    // A closed curve returns to its start through its last segment: no close verb.
    addCubicBezier(curve, kFirstPointMoveTo, kLastPointRegular);
    setLastType(kTypeSmoothPolygon);
}

void pzPath2D::arcToFromBox(double x, double y, double w, double h, double startAngle, double arcAngle,
                            double xAxisRotation)
{
    const std::int32_t typeBefore = mTypes.back();
    pzBezierCubic2D arc;
    arc.convertArc(x, y, w, h, startAngle, arcAngle, xAxisRotation, false);
    // The segments continue from the current point; no connecting line is drawn.
    addCubicBezier(arc, kFirstPointIgnore, kLastPointRegular);
    updateTypeArc(typeBefore);
}

void pzPath2D::arcTo(double x, double y, double w, double h, double startAngle, double arcAngle,
                     double xAxisRotation)
{
    arcToFromBox(x, y, w, h, startAngle, arcAngle, xAxisRotation);
}

void pzPath2D::arcTo(const pzPoint2D& end, const pzPoint2D& radii, bool useLargeArc, bool doSweep,
                     double xAxisRotation)
{
    const pzPoint2D start = mVerbs.empty() ? pzPoint2D(0.0, 0.0) : mPoints.back();
    const pzArc2D arc(start, end, radii, useLargeArc, doSweep, xAxisRotation, pzArc2D::kShapeOpen);
    arcToFromBox(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(), arc.getStartAngle(),
                 arc.getArcAngle(), arc.getXAxisRotation());
}

void pzPath2D::arcTo(const pzPoint2D& end, double radius, bool doSweep)
{
    arcTo(end, pzPoint2D(radius, radius), false, doSweep, 0.0);
}

void pzPath2D::arcTo(const pzRect2D& box, double startAngle, double arcAngle, double xAxisRotation)
{
    addArc(box, startAngle, arcAngle, xAxisRotation, pzArc2D::kShapeOpen);
}

void pzPath2D::addArcFromBox(double x, double y, double w, double h, double startAngle, double arcAngle,
                             double xAxisRotation, std::int32_t shape)
{
    pzBezierCubic2D arc;
    arc.convertArc(x, y, w, h, startAngle, arcAngle, xAxisRotation, true);
    addCubicBezierArc(arc, shape);
}

void pzPath2D::addArc(const pzPoint2D& start, const pzPoint2D& end, const pzPoint2D& radii, bool useLargeArc,
                      bool doSweep, double xAxisRotation, std::int32_t shape)
{
    addArc(pzArc2D(start, end, radii, useLargeArc, doSweep, xAxisRotation, shape));
}

void pzPath2D::addArc(const pzArc2D& arc)
{
    addArcFromBox(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(), arc.getStartAngle(),
                  arc.getArcAngle(), arc.getXAxisRotation(), arc.getArcShape());
}

void pzPath2D::addArc(double x, double y, double w, double h, double startAngle, double arcAngle,
                      double xAxisRotation, std::int32_t shape)
{
    addArcFromBox(x, y, w, h, startAngle, arcAngle, xAxisRotation, shape);
}

void pzPath2D::addArc(const pzRect2D& box, double startAngle, double arcAngle, double xAxisRotation,
                      std::int32_t shape)
{
    addArcFromBox(box.getLeft(), box.getTop(), box.getWidth(), box.getHeight(), startAngle, arcAngle, xAxisRotation,
                  shape);
}

void pzPath2D::addCubicBezierArc(const pzBezierCubic2D& chain, std::int32_t shape)
{
    if (shape == pzArc2D::kShapePie) {
        addCubicBezier(chain, kFirstPointMoveTo, kLastPointIgnore);
        lineTo(chain.getLastPoint());   // to the centre; the close returns to the arc's start
        close();
    } else if (shape == pzArc2D::kShapeChord) {
        addCubicBezier(chain, kFirstPointMoveTo, kLastPointIgnoreAndClose);
    } else {
        addCubicBezier(chain, kFirstPointMoveTo, kLastPointIgnore);
    }
    setLastType(kTypeArc);
}

void pzPath2D::updateTypeArc(std::int32_t typeBefore)
{
    const std::int32_t now = mTypes.back();
    switch (typeBefore) {
    case kTypeArc:
        setLastType(kTypeArc);
        break;
    case kTypeCubicBezier:
        if (now == kTypeUndefined)
            setLastType(kTypeCubicBezier);
        break;
    case kTypeUndefined:
        if (now == kTypeCubicBezier)
            setLastType(kTypeArc);
        break;
    default:
        setLastType(now == kTypeUndefined ? typeBefore : kTypeGeneralPath);
        break;
    }
}

} // namespace Trelvin
