/*
 * Describes a colour gradient by distance from a centre and converts it to device terms for a
 * given rectangle. Centre and focal point are kept as fractions, so one object serves rectangles
 * of different sizes, and nothing computed for a rectangle is stored. map hands out the placed
 * centre, focal point and radius together; the rectangle form of getColor uses the same centre and
 * radius for one point and leaves the focal point aside. Colour stops and the error state are
 * inherited.
 */
#include "graphics/pzRadialGradient.h"

#include "base/pzLogFile.h"
#include "geometry/pzRect2D.h"
#include "script/pzAssign.h"

#include <cmath>

namespace {
// The smallest radius handed to a device, and how far inside the circle a focal point stays.
constexpr double kMinRadius = 0.01;
// A radius of smaller magnitude than this counts as zero, so that getColor does not divide by it.
constexpr double kMinLength = 0.0001;

double distance(const Trelvin::pzPoint2D& a, const Trelvin::pzPoint2D& b)
{
    return std::hypot(a.getX() - b.getX(), a.getY() - b.getY());
}

Trelvin::pzPoint2D toDevice(const Trelvin::pzRect2D& r, const Trelvin::pzPoint2D& fraction)
{
    return {r.getLeft() + r.getWidth() * fraction.getX(), r.getTop() + r.getHeight() * fraction.getY()};
}
} // namespace

pzRadialGradient::pzRadialGradient() {}

pzRadialGradient::pzRadialGradient(const Trelvin::pzPoint2D& center, double radius, bool scalable)
    : mCenterPoint(center), mFocalPoint(center), mRadius(radius), mIsRadiusScalable(scalable)
{
}

pzRadialGradient::pzRadialGradient(const Trelvin::pzPoint2D& center, const Trelvin::pzPoint2D& focal, double radius,
                                   bool scalable)
    : mCenterPoint(center), mFocalPoint(focal), mRadius(radius), mIsRadiusScalable(scalable)
{
}

pzRadialGradient::pzRadialGradient(const pzRadialGradient* other)
{
    // With no source the member initialisers from the class definition stand.
    if (other == nullptr)
        return;
    mCenterPoint = other->mCenterPoint;
    mFocalPoint = other->mFocalPoint;
    mRadius = other->mRadius;
    mIsRadiusScalable = other->mIsRadiusScalable;
    // The error state is taken over before the stops, because copyGradient runs only for a source
    // without an error.
    setError(other->getError());
    if (isError())
        return;
    copyGradient(*other);
}

pzRadialGradient::pzRadialGradient(pzAssign* call) { assign(call); }

pzRadialGradient::~pzRadialGradient() = default;

void pzRadialGradient::setDefaults()
{
    pzGradientPaint::setDefaults();
    mCenterPoint = {kDefaultCenterPointX, kDefaultCenterPointY};
    mFocalPoint = {kDefaultFocalPointX, kDefaultFocalPointY};
    mRadius = kDefaultRadius;
    mIsRadiusScalable = true;
}

void pzRadialGradient::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzRadialGradient");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"double mCenterPoint: ", mCenterPoint.getX(), mCenterPoint.getY());
    pzLogFile::write(L"double mFocalPoint: ", mFocalPoint.getX(), mFocalPoint.getY());
    pzLogFile::write(L"double mRadius: ", mRadius);
    pzLogFile::write(L"bool mIsRadiusScalable: ", mIsRadiusScalable);
    pzGradientPaint::dump(static_cast<std::int16_t>(level - 1), newPath);
}

void pzRadialGradient::assign(pzAssign* call)
{
    // Defaults come first, so a null call still leaves a complete gradient.
    setDefaults();
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    mCenterPoint = {call->getNthFloat(at, 1), call->getNthFloat(at, 2)};
    // The call supplies just the centre; the focal point follows it, and radius and scalability
    // keep their defaults.
    mFocalPoint = mCenterPoint;
    assignColorStops(call);
}

double pzRadialGradient::getScaledRadius(double width, double height) const
{
    const double cx = mCenterPoint.getX(), cy = mCenterPoint.getY();
    // On each axis the farther edge counts, which gives the distance to the farthest corner. For
    // centre (0.25, 0.5) in 200 x 100, dx is 150, dy is 50 and the radius about 158.1.
    const double dx = cx <= 0.5 ? width * (1.0 - cx) : width * cx;
    const double dy = cy <= 0.5 ? height * (1.0 - cy) : height * cy;
    return std::sqrt(dx * dx + dy * dy);
}

double pzRadialGradient::getScaledRadius(const Trelvin::pzRect2D& rect) const
{
    return getScaledRadius(rect.getWidth(), rect.getHeight());
}

double pzRadialGradient::deviceRadius(const Trelvin::pzRect2D& r) const
{
    if (mIsRadiusScalable)
        return getScaledRadius(r);
    // A fixed radius of 1 is half the diagonal: 300 x 400 gives 500 * 1 * 0.5 = 250. mRadius has
    // no effect on the scalable case above.
    return std::hypot(r.getWidth(), r.getHeight()) * mRadius * 0.5;
}

double pzRadialGradient::map(const Trelvin::pzRect2D& r, Trelvin::pzPoint2D& center, Trelvin::pzPoint2D& focal) const
{
    center = toDevice(r, mCenterPoint);
    focal = toDevice(r, mFocalPoint);
    const double d = distance(center, focal);
    double radius = deviceRadius(r);
    double inner = radius - kMinRadius;
    if (radius < kMinRadius) {
        radius = kMinRadius;
        inner = 0.0;
    }
    // The factor k is below 1 here, so the focal point moves along its line towards the centre.
    // With radius 50 and distance 100, k is 50 / 100.01 and the new distance about 49.995. Adding
    // kMinRadius also keeps the divisor above zero.
    if (d > inner) {
        // Keep the focal point just inside the circle.
        const double k = radius / (d + kMinRadius);
        focal = {center.getX() + k * (focal.getX() - center.getX()), center.getY() + k * (focal.getY() - center.getY())};
    }
    return radius;
}

pzColorOLD pzRadialGradient::getColor(const Trelvin::pzRect2D& r, const Trelvin::pzPoint2D& p) const
{
    const double radius = deviceRadius(r);
    // Without a usable radius the answer is the colour for an offset 1 below the first stop.
    if (std::fabs(radius) < kMinLength)
        return getColor(getFirstOffset() - 1.0f);
    return getColor(static_cast<float>(distance(toDevice(r, mCenterPoint), p) / radius));
}
