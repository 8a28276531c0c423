#pragma once

#include "base/pzString.h"
#include "elements/paints/pzPaint.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

// A drop shadow: its paint, its offset from what casts it and its blur radius, stored
// unchecked. Whether it shows at all is cached until one of the three changes.
class pzShadow {
public:
    pzShadow(const pzPaint& paint, const pzPoint2D& offsets, double blur);

    const pzPaint& getPaint() const { return mPaint; }
    const pzPoint2D& getOffsets() const { return mOffsets; }
    double getBlur() const { return mBlur; }
    void setPaint(const pzPaint& paint);
    void setOffsets(const pzPoint2D& offsets);
    void setBlur(double blur);

    // Visible when it paints and is offset by more than 0.0001 either way; the blur alone
    // never makes a shadow show.
    bool hasShadow() const;
    void calculateHasShadow() const;

    // Paints, offsets and blurs (within 0.0001); the cache takes no part.
    bool operator==(const pzShadow& other) const;
    bool operator!=(const pzShadow& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPaint mPaint;
    pzPoint2D mOffsets;
    double mBlur;
    mutable bool mHasShadow = false;
    mutable bool mDoRecalcHasShadow = true;
};

} // namespace Trelvin
