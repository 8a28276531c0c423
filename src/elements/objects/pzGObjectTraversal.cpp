/*
 * Holds the helpers that need no template: drawing an object's paths in one device call, mapping a
 * rectangle, and the hit rule that path and text objects share.
 */
#include "elements/objects/pzGObjectTraversal.h"

#include "elements/objects/pzDeviceABC.h"
#include "geometry/pzPoint2D.h"

namespace Trelvin::pzGObjectTraversal {

void drawPaths(const pzGObjectABC& object, const pzTaskGObjectDraw& task)
{
    const pzGObjectAppearance& appearance = object.getAppearance(task.getVariantID());
    // This return comes before the shadow is used, so an appearance with only a shadow draws
    // nothing.
    if (!appearance.hasFill() && !appearance.hasBorder())
        return;
    task.getDeviceRef().drawPath(object.getGeometry(task.getVariantID()).getPaths(), appearance.getFillPaints(),
                                 appearance.getBorderPaints(), appearance.getBorderStrokes(), appearance.getShadow());
}

pzRect2D mapRect(const pzTransform2D& transform, const pzRect2D& rect)
{
    return pzRect2D(transform.transform(rect.getTopLeft()), transform.transform(rect.getBottomRight()));
}

bool isShapeHit(const pzGObjectABC& object, const pzTaskGObjectSearch& task)
{
    if (!object.getStatus().isVisible())
        return false;
    const pzGObjectGeometry& geometry = object.getGeometry(task.getVariantID());
    const pzRect2D& rect = task.getSelectionRect();
    // In this mode the bounds alone decide; otherwise the exact path test must agree with them.
    if (task.getMustEnclose())
        return geometry.doesEncloseBounds(rect);
    return geometry.doesIntersectBounds(rect) && geometry.doesIntersect(rect);
}

} // namespace Trelvin::pzGObjectTraversal
