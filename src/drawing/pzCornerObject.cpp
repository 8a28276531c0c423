/*
 * Serves bounds from the corner rectangle and keeps the selection knobs in step with them.
 */
#include "drawing/pzCornerObject.h"

#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"

#include <algorithm>

// Reading the bounds clears the stale mark, so a direct read through rect() would use up the fresh
// signal and leave the knobs behind.
pzCornerRect& pzCornerObject::corners() {
    bool fresh = false;
    const float* bounds = mRect.getBounds(&fresh);
    if (fresh && getSelectionKnobs())
        getSelectionKnobs()->setRect(bounds);
    return mRect;
}

void pzCornerObject::getBounds(float* out) {
    const float* bounds = corners().getBounds();
    std::copy(bounds, bounds + 4, out);
}

void pzCornerObject::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    corners();
    device->drawSelectionKnobs(getSelectionKnobs());
}
