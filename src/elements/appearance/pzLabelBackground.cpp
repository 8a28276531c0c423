/*
 * Builds a new shadow value on each call, for catalogue entries and default records alike.
 */
#include "elements/appearance/pzLabelBackground.h"

#include "geometry/pzPoint2D.h"
#include "values/pzColor.h"

namespace Trelvin {

pzShadow pzLabelBackgroundCatalogue::shadow()
{
    return pzShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3.0, 3.0), 0.0);
}

} // namespace Trelvin
