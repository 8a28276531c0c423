/*
 * Draws and hit-tests an object by its paths, leaving the device call and the hit rule to the
 * shared traversal helpers.
 */
#include "elements/objects/pzGObjectPath2D.h"

#include "elements/objects/pzGObjectTraversal.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzGObjectPath2D& pzGObjectPath2D::operator=(const pzGObjectPath2D& other)
{
    // The settings pointer is left out on purpose of this copy: the target keeps the settings it
    // was built with.
    pzGObjectABC::operator=(other);
    return *this;
}

void pzGObjectPath2D::draw(pzTaskGObjectDraw& task) const
{
    if (!getStatus().isVisible())
        return;
    const pzGObjectGeometry& geometry = getGeometry(task.getVariantID());
    const pzRect2D& rect = task.getUpdateRect();
    // The cheap bounds test runs first and spares most distant objects the path-by-path test.
    // Touching bounds alone do not cause drawing.
    if (geometry.doesIntersectBounds(rect) && geometry.doesIntersect(rect))
        pzGObjectTraversal::drawPaths(*this, task);
}

void pzGObjectPath2D::search(pzTaskGObjectSearch& task) const
{
    if (pzGObjectTraversal::isShapeHit(*this, task))
        task.addObjectID(getObjectID());
}

pzString pzGObjectPath2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectPath2D",
                              [this](pzElementWriter& w) { w.nest(static_cast<const pzGObjectABC&>(*this)); });
}

} // namespace Trelvin
