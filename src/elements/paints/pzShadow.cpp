/*
 * Keeps a shadow's paint, offsets and blur and works out on demand whether it shows. Setters only
 * mark the cached answer as stale; the next hasShadow recalculates it.
 */
#include "elements/paints/pzShadow.h"

#include "base/pzMath.h"
#include "elements/paints/pzElementWriter.h"

#include <cmath>

namespace Trelvin {

namespace {
constexpr double kVisibleOffset = 0.0001;
} // namespace

pzShadow::pzShadow(const pzPaint& paint, const pzPoint2D& offsets, double blur)
    : mPaint(paint), mOffsets(offsets), mBlur(blur)
{
}

void pzShadow::setPaint(const pzPaint& paint)
{
    mPaint = paint;
    // Each setter must raise this flag, or hasShadow would go on returning the answer for the old
    // values.
    mDoRecalcHasShadow = true;
}

void pzShadow::setOffsets(const pzPoint2D& offsets)
{
    mOffsets = offsets;
    mDoRecalcHasShadow = true;
}

void pzShadow::setBlur(double blur)
{
    mBlur = blur;
    mDoRecalcHasShadow = true;
}

bool pzShadow::hasShadow() const
{
    if (mDoRecalcHasShadow)
        calculateHasShadow();
    return mHasShadow;
}

// Writes the mutable cache from a const method, so threads sharing one shadow need their own
// locking even for hasShadow.
void pzShadow::calculateHasShadow() const
{
    // The comparison is strict and ignores the sign: offsets (0, -3) show, (0.0001, 0) do not.
    mHasShadow = mPaint.hasPaint() &&
                 (std::fabs(mOffsets.getX()) > kVisibleOffset || std::fabs(mOffsets.getY()) > kVisibleOffset);
    mDoRecalcHasShadow = false;
}

bool pzShadow::operator==(const pzShadow& other) const
{
    return mPaint == other.mPaint && mOffsets == other.mOffsets && pzMath::isEqual0001(mBlur, other.mBlur);
}

pzString pzShadow::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzShadow", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"pzPoint2D", L"mOffsets", mOffsets);
        w.variable(L"tReal    ", L"mBlur   ", mBlur);
        w.nest(mPaint);
    });
}

} // namespace Trelvin
