/*
 * Holds the state shared by the output devices (size, bit depth, antialiasing, bitmap flag) and
 * the helpers they call while drawing. Sizes are stored as given and rounded only when read on a
 * bitmap device. Clip requests pass through acceptRegionOperation, which records an error on the
 * device when it refuses one. The gradient helpers come in double and float forms over shared
 * templates; for a circular symbol the corner points are rotated first, and the offsets are then
 * mapped from the rotated points.
 */
#include "graphics/pzDevice_OLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzDrawingFormat.h"
#include "graphics/pzGradientSpan.h"
#include "graphics/pzLinearGradient.h"
#include "settings/pzSystemSettings.h"

#include <cmath>

namespace {
using Trelvin::pzMath;

// The ID is tested first because static_cast makes no check at run time: a paint reporting
// kLinearGradient must really be a pzLinearGradient. Null and other paints give null, which the
// callers take as nothing to do.
const pzLinearGradient* asLinearGradient(const pzPaintOLD* paint)
{
    if (paint == nullptr || paint->getID() != pzPaintOLD::kLinearGradient)
        return nullptr;
    return static_cast<const pzLinearGradient*>(paint);
}

template <class T>
void remapOffsets(pzPaintOLD* paint, const std::vector<T>& xs, const std::vector<T>& ys, const Trelvin::pzRect2D& r)
{
    const pzLinearGradient* gradient = asLinearGradient(paint);
    if (gradient == nullptr)
        return;
    // A scalable angle depends on the shape's rectangle, so the same gradient can need different
    // offsets for different shapes.
    const double a = gradient->getIsAngleScalable() ? gradient->getScaledAngle(r) : gradient->getAngle();
    if (pzGradientSpan::isAxisParallel(a))
        return;
    double lo = 0.0, hi = 1.0;
    // When no span is found the gradient keeps its offsets.
    if (!pzGradientSpan::span(a, xs, ys, r, lo, hi))
        return;
    auto* editable = static_cast<pzLinearGradient*>(paint);
    // Scaling must come before shifting so that lo is added unscaled: with lo = 0.25 and hi = 0.75
    // a stop at 1 goes to 0.5 and then to 0.75, while the reverse order would give 0.625.
    editable->scaleOffsets(hi - lo);
    editable->shiftOffsets(lo);
}

// Turns the points in place about the centre of r. With y pointing down a positive angle turns
// clockwise: about centre (10, 10), a quarter turn takes (12, 10) to (10, 12), apart from
// rounding.
template <class T>
void rotateAboutCentre(const pzPaintOLD* paint, std::vector<T>& xs, std::vector<T>& ys, const Trelvin::pzRect2D& r)
{
    const pzLinearGradient* gradient = asLinearGradient(paint);
    if (gradient == nullptr)
        return;
    const double a = gradient->getAngle();
    const double cx = r.getLeft() + r.getWidth() / 2.0, cy = r.getTop() + r.getHeight() / 2.0;
    const double s = std::sin(a), c = std::cos(a);
    // If the lists differ in length, the surplus values of the longer one are left as they are.
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Both differences are taken before either coordinate is overwritten, since each result
        // needs the old x and the old y.
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = static_cast<T>(c * dx - s * dy + cx);
        ys[i] = static_cast<T>(s * dx + c * dy + cy);
    }
}

float wholePixels(float v) { return static_cast<float>(pzMath::roundToLong(static_cast<double>(v))); }
} // namespace

pzDevice_OLD::pzDevice_OLD() {}

pzDevice_OLD::~pzDevice_OLD() = default;

// Resets bit depth and antialiasing to 0, so a caller that wants other values must set them after
// this call. The fractional metrics flag is kept, and null changes nothing.
void pzDevice_OLD::setDrawingSpecs(const pzDrawingSpecs* specs)
{
    if (specs == nullptr)
        return;
    mWidth = specs->getWidth();
    mHeight = specs->getHeight();
    mBitDepth = 0;
    mAntialiasing = 0;
    mIsBitmap = specs->getRenderingInfo() == pzDrawingSpecs::kBitmap;
}

// The stored width is not rounded, so clearing the bitmap flag brings the exact value back.
float pzDevice_OLD::getWidth() const { return mIsBitmap ? wholePixels(mWidth) : mWidth; }

float pzDevice_OLD::getHeight() const { return mIsBitmap ? wholePixels(mHeight) : mHeight; }

void pzDevice_OLD::getDimension(float* out) const
{
    out[0] = getWidth();
    out[1] = getHeight();
}

void pzDevice_OLD::setDimension(const float* size)
{
    // Goes through the virtual setters, so a device that overrides them also sees sizes set this
    // way.
    setWidth(size[0]);
    setHeight(size[1]);
}

// The sign is ignored and the limit itself does not count as a rotation; it is about 0.01 degrees.
bool pzDevice_OLD::doRotate(float angle) const { return std::fabs(angle) > kMinRotation; }

// A fresh look at the system: each plug-in senses its own (Mac OS X in the default one,
// Windows with GDI+ in the Windows one).
std::int16_t pzDevice_OLD::getDefaultID() {
    const pzSystemSettings system;
    if (system.getIsWindowsOS())
        return system.getUseWindowsGDIPlus() ? kGDIPlus : kGDI;
    if (system.getIsMacOSX())
        return kQuartz;
    return system.getIsMacOSClassic() ? kPICT : kUnknown;
}

bool pzDevice_OLD::acceptRegionOperation(std::int16_t operation, bool combinesRegions, const std::wstring& location)
{
    if (operation == kRegionNew || operation == kRegionIntersection)
        return true;
    if ((operation == kRegionDifference || operation == kRegionUnion) && combinesRegions)
        return true;
    // Operation numbers outside the four known ones end here as well, even for a device that
    // combines regions.
    refuseRegionOperation(location);
    return false;
}

void pzDevice_OLD::refuseRegionOperation(const std::wstring& location)
{
    setError(pzError::kUnknownError, location);
}

void pzDevice_OLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzDevice_OLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float mWidth:                ", mWidth);
    pzLogFile::write(L"float mHeight:               ", mHeight);
    pzLogFile::write(L"short mBitDepth:             ", mBitDepth);
    pzLogFile::write(L"short mAntialiasing:         ", mAntialiasing);
    pzLogFile::write(L"bool  mIsBitmap:             ", mIsBitmap);
    pzLogFile::write(L"bool  mUseFractionalMetrics: ", mUseFractionalMetrics);
    // The error gets one level less, so a dump at level 1 passes it 0.
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), newPath);
}

void pzDevice_OLD::setUpGradientOffsets(pzPaintOLD* paint, const std::vector<double>& xs,
                                        const std::vector<double>& ys, const Trelvin::pzRect2D& rect) const
{
    remapOffsets(paint, xs, ys, rect);
}

void pzDevice_OLD::setUpGradientOffsetsFloat(pzPaintOLD* paint, const std::vector<float>& xs,
                                             const std::vector<float>& ys, const Trelvin::pzRect2D& rect) const
{
    remapOffsets(paint, xs, ys, rect);
}

void pzDevice_OLD::setUpOvalGradientBounds(const pzPaintOLD* paint, std::vector<double>& xs, std::vector<double>& ys,
                                           const Trelvin::pzRect2D& rect) const
{
    rotateAboutCentre(paint, xs, ys, rect);
}

void pzDevice_OLD::setUpOvalGradientBoundsFloat(const pzPaintOLD* paint, std::vector<float>& xs,
                                                std::vector<float>& ys, const Trelvin::pzRect2D& rect) const
{
    rotateAboutCentre(paint, xs, ys, rect);
}
