/*
 * Compares modes exactly and angles as plain numbers, so 0 and 360 differ.
 */
#include "geometry/pzOrientation2D.h"

#include "base/pzMath.h"

namespace Trelvin {

bool pzOrientation2D::operator==(const pzOrientation2D& other) const
{
    return mType == other.mType && pzMath::isEqual0001(mAngle, other.mAngle);
}

} // namespace Trelvin
