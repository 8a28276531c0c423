/*
 * Draws and hit-tests a text object: the paths go through the shared helpers, then the text is
 * handed to the device with a shadow of its own. Searching looks only at the geometry, so the text
 * itself plays no part in a hit.
 */
#include "elements/objects/pzGObjectText.h"

#include "elements/objects/pzDeviceABC.h"
#include "elements/objects/pzGObjectTraversal.h"
#include "elements/paints/pzElementWriter.h"
#include "geometry/pzPoint2D.h"
#include "values/pzColor.h"

namespace Trelvin {

// This gray shadow is separate from the appearance's shadow, which drawPaths passes along with the
// paths.
pzGObjectText::pzGObjectText(const pzSettingsUser& settings)
    : mSettings(&settings), mTextShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3.0, 3.0), 0.0)
{
}

pzGObjectText& pzGObjectText::operator=(const pzGObjectText& other)
{
    // The base part is copied first; the target keeps its own settings.
    pzGObjectABC::operator=(other);
    mText = other.mText;
    mTextShadow = other.mTextShadow;
    return *this;
}

void pzGObjectText::draw(pzTaskGObjectDraw& task) const
{
    if (!getStatus().isVisible() || !getGeometry(task.getVariantID()).doesIntersectBounds(task.getUpdateRect()))
        return;
    // Paths go first so that the text lies over them. Without fill or border this call draws
    // nothing, yet the text still follows.
    pzGObjectTraversal::drawPaths(*this, task);
    task.getDeviceRef().drawText(mText, mTextShadow);
}

void pzGObjectText::search(pzTaskGObjectSearch& task) const
{
    if (pzGObjectTraversal::isShapeHit(*this, task))
        task.addObjectID(getObjectID());
}

pzString pzGObjectText::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectText", [this](pzElementWriter& w) {
        if (w.doVariables()) {
            w.nest(mText);
            w.nest(mTextShadow);
        }
        w.nest(static_cast<const pzGObjectABC&>(*this));
    });
}

} // namespace Trelvin
