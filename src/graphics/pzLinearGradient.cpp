/*
 * Turns an angle and a rectangle into a gradient axis, and a point into a position along that
 * axis, which selects the colour. One effective angle, scaled to the rectangle's proportions if
 * wanted, feeds map, getColor and adjustOffsets, so the three agree on the direction. The colour
 * stops and their offsets belong to the base class; only adjustOffsets changes them here, to fit
 * the ramp to a set of points.
 */
#include "graphics/pzLinearGradient.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzGradientSpan.h"
#include "script/pzAssign.h"

#include <cmath>

namespace {
using namespace pzGradientSpan;

constexpr double kFullTurn = 6.283185307179586;
// Below this a distance counts as none when the angle of a point is measured.
constexpr double kMinDistance = 0.001;
// Shortest ramp that getColor will divide by.
constexpr double kMinLength = 0.0001;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
} // namespace

pzLinearGradient::pzLinearGradient() {}

pzLinearGradient::pzLinearGradient(double angle, bool scalable)
    : mAngle(angle), mIsAngleScalable(scalable)
{
}

pzLinearGradient::pzLinearGradient(const pzLinearGradient* other)
{
    if (other == nullptr)
        return;
    mAngle = other->mAngle;
    mIsAngleScalable = other->mIsAngleScalable;
    // The source's error is taken over before the stops are touched, so a copy of a failed
    // gradient has the angle and the error but no copied stops.
    setError(other->getError());
    if (isError())
        return;
    copyGradient(*other);
}

pzLinearGradient::pzLinearGradient(pzAssign* call) { assign(call); }

pzLinearGradient::~pzLinearGradient() = default;

void pzLinearGradient::setDefaults()
{
    pzGradientPaint::setDefaults();
    mAngle = 0.0;
    mIsAngleScalable = true;
}

void pzLinearGradient::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzLinearGradient");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"double mAngle: ", mAngle);
    pzLogFile::write(L"bool mIsAngleScalable: ", mIsAngleScalable);
    pzGradientPaint::dump(static_cast<std::int16_t>(level - 1), newPath);
}

void pzLinearGradient::assign(pzAssign* call)
{
    setDefaults();
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    // Item 1 is the angle in degrees and item 2 the scalable flag, where any nonzero number means
    // true. The conversion runs in float, so 90 degrees gives pi/2 only to about seven digits;
    // axis tests therefore need a tolerance.
    setAngle(static_cast<double>(call->getNthFloat(at, 1) * kDegreesToRadians));
    mIsAngleScalable = call->getNthFloat(at, 2) != 0.0f;
    assignColorStops(call);
}

// Adding a full turn first brings angles from -2 pi upwards into the range 0 to 2 pi that the
// quarter tests rely on: -pi/2 becomes 3 pi/2. The constructor taking an angle does not pass
// through here.
void pzLinearGradient::setAngle(double angle) { mAngle = std::fmod(angle + kFullTurn, kFullTurn); }

double pzLinearGradient::getScaledAngle(double width, double height) const
{
    const double a = mAngle;
    // A rectangle without extent has no proportions to follow.
    if (!(width > 0.0) || !(height > 0.0))
        return a;
    // Each quarter scales the tangent of the angle past its starting axis, so the axes themselves
    // stay put and tan stays off its pole. At 45 degrees in a 200 by 100 rectangle, atan(2 * 1)
    // gives about 63.4 degrees, which is perpendicular to a diagonal, just as 45 degrees is in a
    // square. The ratio flips in alternate quarters because the angle is then measured from the
    // vertical.
    const double wh = width / height, hw = height / width;
    if (a < kQuarterTurn)
        return std::atan(wh * std::tan(a));
    if (a < kHalfTurn)
        return kQuarterTurn + std::atan(hw * std::tan(a - kQuarterTurn));
    if (a < kThreeQuarterTurn)
        return kHalfTurn + std::atan(wh * std::tan(a - kHalfTurn));
    return kThreeQuarterTurn + std::atan(hw * std::tan(a - kThreeQuarterTurn));
}

double pzLinearGradient::getScaledAngle(const Trelvin::pzRect2D& rect) const
{
    return getScaledAngle(rect.getWidth(), rect.getHeight());
}

double pzLinearGradient::effectiveAngle(double width, double height) const
{
    return mIsAngleScalable ? getScaledAngle(width, height) : mAngle;
}

void pzLinearGradient::map(const Trelvin::pzRect2D& r, Trelvin::pzPoint2D& start, Trelvin::pzPoint2D& end) const
{
    const double left = r.getLeft(), top = r.getTop(), w = r.getWidth(), h = r.getHeight();
    const double a0 = mAngle;
    const auto near = [a0](double target) { return std::fabs(a0 - target) < kAxisTolerance; };
    // Axis directions are answered from the edges without trigonometry, giving exact coordinates.
    // The unscaled angle is enough for the test, since scaling does not move the axes. An angle
    // just under a full turn counts as 0.
    if (a0 < kAxisTolerance || near(kFullTurn)) {
        start = {left, top}, end = {left + w, top};
        return;
    }
    if (near(kQuarterTurn)) {
        start = {left, top}, end = {left, top + h};
        return;
    }
    if (near(kHalfTurn)) {
        start = {left + w, top}, end = {left, top};
        return;
    }
    if (near(kThreeQuarterTurn)) {
        start = {left, top + h}, end = {left, top};
        return;
    }
    const double a = effectiveAngle(w, h);
    const double theta = std::atan(h / w);
    const double diagonal = std::sqrt(w * w + h * h);
    double corner[2], opposite[2];
    corners(a, r, corner, opposite);
    // The length is the diagonal projected onto the gradient direction. For 200 by 100 at an
    // effective 45 degrees, theta is about 26.6 degrees and the diagonal 223.6, so the length is
    // about 212.1 and the end lies 150 right of and 150 below the start: it can fall outside the
    // rectangle.
    double length;
    if (a <= kQuarterTurn)
        length = diagonal * std::cos(a - theta);
    else if (a <= kHalfTurn)
        length = diagonal * std::cos(a + theta - kHalfTurn);
    else if (a <= kThreeQuarterTurn)
        length = diagonal * std::cos(a - theta - kHalfTurn);
    else
        length = diagonal * std::cos(a + theta - kFullTurn);
    start = {corner[0], corner[1]};
    end = {corner[0] + length * std::cos(a), corner[1] + length * std::sin(a)};
}

pzColorOLD pzLinearGradient::getColor(const Trelvin::pzRect2D& r, const Trelvin::pzPoint2D& p) const
{
    const double w = r.getWidth(), h = r.getHeight();
    const double a = effectiveAngle(w, h);
    double corner[2], opposite[2];
    corners(a, r, corner, opposite);
    // Absolute distances fold the four quarters into one case, with the point taken to lie inside
    // the rectangle.
    const double dx = std::fabs(p.getX() - corner[0]);
    const double dy = std::fabs(p.getY() - corner[1]);
    // Odd quarters measure from the horizontal edge, even ones from the vertical edge.
    const bool oddQuarter = a <= kQuarterTurn || (a > kHalfTurn && a <= kThreeQuarterTurn);
    const double a1 = a <= kQuarterTurn ? a
                      : a <= kHalfTurn ? a - kQuarterTurn
                      : a <= kThreeQuarterTurn ? a - kHalfTurn
                                               : a - kThreeQuarterTurn;
    // Lambda is the same projected diagonal as the length in map, written with the angle inside
    // the quarter.
    const double lambda = oddQuarter ? w * std::cos(a1) + h * std::sin(a1) : w * std::sin(a1) + h * std::cos(a1);
    // A rectangle with almost no extent along the axis has no ramp to divide by, so the colour is
    // asked for at an offset below the first stop.
    if (std::fabs(lambda) < kMinLength)
        return getColor(getFirstOffset() - 1.0f);
    double phi;
    if (oddQuarter)
        phi = dx < kMinDistance ? kQuarterTurn : std::atan(dy / dx);
    else
        phi = dy < kMinDistance ? kQuarterTurn : std::atan(dx / dy);
    // The point's distance from the corner is projected onto the axis and divided by the full
    // length. The centre of a 200 by 100 rectangle at 45 degrees gives 106.1 / 212.1, so offset
    // 0.5.
    const double t = std::sqrt(dx * dx + dy * dy) * std::cos(a1 - phi) / lambda;
    return getColor(static_cast<float>(t));
}

void pzLinearGradient::adjustOffsets(const std::vector<Trelvin::pzPoint2D>& points, const Trelvin::pzRect2D& r)
{
    const double a = effectiveAngle(r.getWidth(), r.getHeight());
    // For an axis-parallel direction, or when span reports failure, the offsets stay as they were.
    if (isAxisParallel(a))
        return;
    std::vector<double> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const Trelvin::pzPoint2D& p : points) {
        xs.push_back(p.getX());
        ys.push_back(p.getY());
    }
    double lo = 0.0, hi = 1.0;
    if (!span(a, xs, ys, r, lo, hi))
        return;
    // Scaling must come before shifting, so that offset o becomes lo + o * (hi - lo). With lo 0.25
    // and hi 0.75, offsets 0 and 1 become 0.25 and 0.75; the other order would scale the shift
    // too.
    scaleOffsets(hi - lo);
    shiftOffsets(lo);
}
