/*
 * Draws a group by looking its member ids up in the parent view, and finds it in a search by its
 * bounds alone. The ids are resolved afresh at each draw, so one the parent does not hold is
 * passed over. A search never descends to the members and reports just the group's own id.
 */
#include "elements/objects/pzGObjectGroup.h"

#include "elements/objects/pzGObjectTraversal.h"
#include "elements/objects/pzGObjectView2D.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

void pzGObjectGroup::draw(pzTaskGObjectDraw& task) const
{
    if (!getStatus().isVisible() || !getGeometry(task.getVariantID()).doesIntersectBounds(task.getUpdateRect()))
        return;
    // Without a parent there is no map to resolve the ids in.
    if (mParent == nullptr)
        return;
    // Members belong to the parent view, so the update rectangle is passed on without a transform.
    for (const std::int32_t id : mObjectIDs)
        if (const pzGObjectABC* object = pzGObjectTraversal::find(mParent->getObjects(), id))
            object->draw(task);
}

void pzGObjectGroup::search(pzTaskGObjectSearch& task) const
{
    if (!getStatus().isVisible())
        return;
    const pzGObjectGeometry& geometry = getGeometry(task.getVariantID());
    const bool hit = task.getMustEnclose() ? geometry.doesEncloseBounds(task.getSelectionRect())
                                           : geometry.doesIntersectBounds(task.getSelectionRect());
    if (hit)
        task.addObjectID(getObjectID());
}

pzString pzGObjectGroup::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectGroup", [this](pzElementWriter& w) {
        if (w.doVariables())
            w.variable(L"std::vector<tSInt>", L"mObjectIDs", mObjectIDs);
        w.nest(static_cast<const pzGObjectABC&>(*this));
    });
}

} // namespace Trelvin
