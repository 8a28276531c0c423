/*
 * Keeps non-owning pointers to objects by id, with a drawing order, and passes both with the
 * chart's transform to the shared traversal for drawing and searching.
 */
#include "elements/objects/pzGObjectChart.h"

#include "elements/objects/pzGObjectTraversal.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// Both charts then point to the same objects. The settings pointer is left out, so the target
// keeps its own.
pzGObjectChart& pzGObjectChart::operator=(const pzGObjectChart& other)
{
    pzGObjectABC::operator=(other);
    mObjectIDs = other.mObjectIDs;
    mNames = other.mNames;
    mDrawingOrder = other.mDrawingOrder;
    mTransform = other.mTransform;
    mObjects = other.mObjects;
    return *this;
}

void pzGObjectChart::insertObject(const pzGObjectABC& object)
{
    // The id is read now; changing it on the object later does not move this entry.
    mObjects[object.getObjectID()] = &object;
    mObjectIDs.insert(object.getObjectID());
    mDrawingOrder.push_back(object.getObjectID());
}

void pzGObjectChart::draw(pzTaskGObjectDraw& task) const
{
    pzGObjectTraversal::drawContainer(*this, mTransform, mDrawingOrder, mObjects, task);
}

void pzGObjectChart::search(pzTaskGObjectSearch& task) const
{
    pzGObjectTraversal::searchContainer(*this, mTransform, mDrawingOrder, mObjects, task);
}

pzString pzGObjectChart::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    // The cast selects the base's serialize, which is not virtual; plain *this would name the
    // chart's own again.
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectChart",
                              [this](pzElementWriter& w) { w.nest(static_cast<const pzGObjectABC&>(*this)); });
}

} // namespace Trelvin
