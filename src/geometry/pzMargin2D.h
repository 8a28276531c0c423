#pragma once

#include "base/pzRange.h"
#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Four margins, either absolute lengths or fractions of a length given when reading. The
// stored margins are never clamped: each side's range limits a margin only when it is read.
class pzMargin2D {
public:
    pzMargin2D() = default;
    pzMargin2D(double margin, bool isAbsolute);
    pzMargin2D(double horizontal, double vertical, bool isAbsolute);
    pzMargin2D(double left, double top, double right, double bottom, bool isAbsolute);

    // The stored margin, clamped by its side's range (a relative margin stays a fraction).
    double getLeftMargin() const { return mLeftRange.trim(mLeft); }
    double getTopMargin() const { return mTopRange.trim(mTop); }
    double getRightMargin() const { return mRightRange.trim(mRight); }
    double getBottomMargin() const { return mBottomRange.trim(mBottom); }
    // The margin for a length: itself when absolute, else the fraction of the length; then clamped.
    double getLeftMargin(double length) const { return mLeftRange.trim(resolve(mLeft, length)); }
    double getTopMargin(double length) const { return mTopRange.trim(resolve(mTop, length)); }
    double getRightMargin(double length) const { return mRightRange.trim(resolve(mRight, length)); }
    double getBottomMargin(double length) const { return mBottomRange.trim(resolve(mBottom, length)); }

    // Limits for all four sides alike.
    void setMarginRange(double minimum, double maximum);
    void setMarginMin(double minimum);
    void setMarginMax(double maximum);

    void scale(double sx, double sy);

    // Same kind and each margin within 0.0001; the ranges take no part.
    bool operator==(const pzMargin2D& other) const;
    bool operator!=(const pzMargin2D& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    double resolve(double margin, double length) const { return mIsAbsolute ? margin : length * margin; }

    bool mIsAbsolute = true;
    double mLeft = 0.0;
    double mTop = 0.0;
    double mRight = 0.0;
    double mBottom = 0.0;
    pzRange mLeftRange;
    pzRange mTopRange;
    pzRange mRightRange;
    pzRange mBottomRange;
};

} // namespace Trelvin
