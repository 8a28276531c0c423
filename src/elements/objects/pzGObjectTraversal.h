#pragma once

#include "elements/objects/pzGObjectABC.h"
#include "elements/objects/pzTaskGObjectDraw.h"
#include "elements/objects/pzTaskGObjectSearch.h"
#include "geometry/pzTransform2D.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Trelvin {

// How objects draw and hit-test themselves, shared by the path, text, view, group and chart
// objects. Views and charts push their children's rectangle and pop it on every way out,
// a child that throws and a search that ends early included.
namespace pzGObjectTraversal {

// One drawPath call with the variant's paths and paints, when there is a fill or a border.
void drawPaths(const pzGObjectABC& object, const pzTaskGObjectDraw& task);
// The rectangle spanned by the transformed corners of rect.
pzRect2D mapRect(const pzTransform2D& transform, const pzRect2D& rect);
// The hit rule of path and text objects.
bool isShapeHit(const pzGObjectABC& object, const pzTaskGObjectSearch& task);

template <class Pointer>
const pzGObjectABC* find(const std::map<std::int32_t, Pointer>& objects, std::int32_t id)
{
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &*found->second;
}

template <class Pointer>
void drawContainer(const pzGObjectABC& container, const pzTransform2D& transform,
                   const std::vector<std::int32_t>& order, const std::map<std::int32_t, Pointer>& objects,
                   pzTaskGObjectDraw& task)
{
    if (!container.getStatus().isVisible() ||
        !container.getGeometry(task.getVariantID()).doesIntersectBounds(task.getUpdateRect()))
        return;
    drawPaths(container, task);
    task.addUpdateRect(mapRect(transform, task.getUpdateRect()));
    struct Pop {
        pzTaskGObjectDraw& task;
        ~Pop() { task.removeUpdateRect(); }
    } pop{task};
    for (const std::int32_t id : order)
        if (const pzGObjectABC* child = find(objects, id))
            child->draw(task);
}

template <class Pointer>
void searchContainer(const pzGObjectABC& container, const pzTransform2D& transform,
                     const std::vector<std::int32_t>& order, const std::map<std::int32_t, Pointer>& objects,
                     pzTaskGObjectSearch& task)
{
    if (!container.getStatus().isVisible())
        return;
    const pzGObjectGeometry& geometry = container.getGeometry(task.getVariantID());
    if (!geometry.doesIntersectBounds(task.getSelectionRect()))
        return;
    {
        task.addSelectionRect(mapRect(transform, task.getSelectionRect()));
        struct Pop {
            pzTaskGObjectSearch& task;
            ~Pop() { task.removeSelectionRect(); }
        } pop{task};
        for (auto id = order.rbegin(); id != order.rend(); ++id) {
            if (const pzGObjectABC* child = find(objects, *id)) {
                child->search(task);
                if (task.wasSuccessful())
                    return;
            }
        }
    }
    if (task.getMustEnclose() && !geometry.doesEnclose(task.getSelectionRect()))
        return;
    task.addObjectID(container.getObjectID());
}

} // namespace pzGObjectTraversal

} // namespace Trelvin
