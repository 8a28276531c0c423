/*
 * Constructors fill the margins and leave the ranges at their defaults, while the range setters
 * never touch the margins, so limits and margins can be set in either order.
 */
#include "geometry/pzMargin2D.h"

#include "base/pzMath.h"

namespace Trelvin {

pzMargin2D::pzMargin2D(double margin, bool isAbsolute) : pzMargin2D(margin, margin, margin, margin, isAbsolute) {}

// The horizontal value serves left and right, the vertical one top and bottom: 4 and 2 become 4,
// 2, 4, 2.
pzMargin2D::pzMargin2D(double horizontal, double vertical, bool isAbsolute)
    : pzMargin2D(horizontal, vertical, horizontal, vertical, isAbsolute)
{
}

pzMargin2D::pzMargin2D(double left, double top, double right, double bottom, bool isAbsolute)
    : mIsAbsolute(isAbsolute), mLeft(left), mTop(top), mRight(right), mBottom(bottom)
{
}

void pzMargin2D::setMarginRange(double minimum, double maximum)
{
    for (pzRange* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange})
        range->setRange(minimum, maximum);
}

void pzMargin2D::setMarginMin(double minimum)
{
    for (pzRange* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange})
        range->setMinValue(minimum);
}

void pzMargin2D::setMarginMax(double maximum)
{
    for (pzRange* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange})
        range->setMaxValue(maximum);
}

void pzMargin2D::scale(double sx, double sy)
{
    // The ranges keep their limits: a left margin of 10 scaled by 2 is stored as 20, yet reads as
    // 15 under a maximum of 15.
    mLeft *= sx;
    mRight *= sx;
    mTop *= sy;
    mBottom *= sy;
}

bool pzMargin2D::operator==(const pzMargin2D& other) const
{
    return mIsAbsolute == other.mIsAbsolute && pzMath::isEqual0001(mLeft, other.mLeft)
        && pzMath::isEqual0001(mTop, other.mTop) && pzMath::isEqual0001(mRight, other.mRight)
        && pzMath::isEqual0001(mBottom, other.mBottom);
}

} // namespace Trelvin
