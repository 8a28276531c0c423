/*
 * Keeps a view's children and passes drawing and searching to the shared container routines along
 * with its transform, drawing order and child map. Drawing follows the order from first to last
 * and searching runs it backwards, so the topmost child is asked first. The parent, settings,
 * macro definitions and counter are only referred to and must outlive the view's use of them.
 */
#include "elements/objects/pzGObjectView2D.h"

#include "elements/objects/pzGObjectCounter.h"
#include "elements/objects/pzGObjectTraversal.h"
#include "elements/objects/pzTaskGObjectAdd.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzGObjectView2D::pzGObjectView2D(const pzGObjectView2D* parent, const pzSettingsUser& settings,
                                 const pzMacroDefinitionManager& macros, pzGObjectCounter& counter)
    : mParent(parent), mSettings(&settings), mMacros(&macros), mCounter(&counter)
{
}

// Delegates to the copy constructor, so the children are shared with the source, and then
// redirects two pointers. The new counter's contents are not touched.
pzGObjectView2D::pzGObjectView2D(const pzGObjectView2D& other, const pzMacroDefinitionManager& macros,
                                 pzGObjectCounter& counter)
    : pzGObjectView2D(other)
{
    mMacros = &macros;
    mCounter = &counter;
}

pzGObjectView2D& pzGObjectView2D::operator=(const pzGObjectView2D& other)
{
    if (this == &other)
        return *this;
    pzGObjectABC::operator=(other);
    mParent = other.mParent;
    // Contents are copied, not the pointer, so other views on the target's counter see the change.
    // If the source last gave out id 9, the target's counter gives 10 next. Views on one counter
    // need no copy.
    if (mCounter != other.mCounter)
        *mCounter = *other.mCounter;
    mObjectIDs = other.mObjectIDs;
    mNames = other.mNames;
    mDrawingOrder = other.mDrawingOrder;
    mTransform = other.mTransform;
    // Copies shared pointers, so a change to a child shows in both views.
    mObjects = other.mObjects;
    return *this;
}

pzGObjectView2D::~pzGObjectView2D() = default;

void pzGObjectView2D::insertObject(std::unique_ptr<pzGObjectABC> object)
{
    // The object must not be null, and its id is read before the move empties the pointer.
    const std::int32_t id = object->getObjectID();
    // The id must be new to this view: a repeat would replace the child here but add a second
    // place in the drawing order.
    mObjects[id] = std::shared_ptr<pzGObjectABC>(std::move(object));
    mObjectIDs.insert(id);
    mDrawingOrder.push_back(id);
}

void pzGObjectView2D::draw(pzTaskGObjectDraw& task) const
{
    pzGObjectTraversal::drawContainer(*this, mTransform, mDrawingOrder, mObjects, task);
}

void pzGObjectView2D::search(pzTaskGObjectSearch& task) const
{
    pzGObjectTraversal::searchContainer(*this, mTransform, mDrawingOrder, mObjects, task);
}

void pzGObjectView2D::addObjects(pzTaskGObjectAdd& task)
{
    if (task.getViewObjectID() != getObjectID())
        return;
    // Adoption is not offered yet: the objects stay with the task, which destroys them.
}

void pzGObjectView2D::deleteObjects(pzTaskGObjectDelete&) {}
void pzGObjectView2D::groupObjects(pzTaskGObjectGroup&) {}
void pzGObjectView2D::ungroupObjects(pzTaskGObjectGroup&) {}
void pzGObjectView2D::reorderObjects(pzTaskGObjectReorder&) {}
void pzGObjectView2D::getAttribute(pzTaskGObjectAttribute&) {}
void pzGObjectView2D::setAttribute(pzTaskGObjectAttribute&) {}

pzString pzGObjectView2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectView2D", [this](pzElementWriter& w) {
        if (w.doVariables()) {
            w.nest(mTransform);
            w.nest(*mCounter);
        }
        w.nest(static_cast<const pzGObjectABC&>(*this));
    });
}

} // namespace Trelvin
