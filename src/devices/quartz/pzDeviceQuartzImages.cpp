// Pictures on the Quartz device: the image's bitmap or source draws itself into the
// context through the mapping's rectangles; built-in gradient pictures are filled tile by
// tile with their gradient.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "geometry/pzPoint2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzRadialGradient.h"
#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"
#include "io/pzReadURL.h"
#include "io/mac/pzBitmapMAC.h"
#include "io/mac/pzReadClipboardMAC.h"
#include "io/mac/pzReadFileMAC.h"

#include <memory>
#include <vector>

namespace {

using Trelvin::pzPoint2D;

// The gradient a built-in picture stands for; none for any other picture.
std::unique_ptr<pzGradientPaint> makeBuiltInGradient(std::int16_t resourceID) {
    // The numbers come as one flat list: first the geometry, then two stops of five values each,
    // the offset followed by four colour components. A linear gradient has one geometry value, so
    // its stops start at 1 and 6 and it needs 11 values. A radial one has five, so its stops start
    // at 5 and 10 and it needs 15.
    std::vector<double> v;
    const std::int16_t kind = pzReadResource::resourceToGradient(resourceID, v);
    const auto component = [&](std::size_t i) { return static_cast<std::int16_t>(v[i]); };
    const auto offset = [&](std::size_t i) { return static_cast<float>(v[i]); };
    if (kind == pzPaintOLD::kLinearGradient && v.size() >= 11) {
        auto linear = std::make_unique<pzLinearGradient>(v[0], true);
        linear->addColor(component(2), component(3), component(4), component(5), offset(1));
        linear->addColor(component(7), component(8), component(9), component(10), offset(6));
        return linear;
    }
    if (kind == pzPaintOLD::kRadialGradient && v.size() >= 15) {
        auto radial = std::make_unique<pzRadialGradient>(pzPoint2D(v[0], v[1]), v[2], true);
        radial->setFocalPoint(pzPoint2D(v[3], v[4]));
        radial->addColor(component(6), component(7), component(8), component(9), offset(5));
        radial->addColor(component(11), component(12), component(13), component(14), offset(10));
        return radial;
    }
    // A list that is too short ends here as well, so the indexing above stays within the vector.
    return nullptr;
}

} // namespace

void pzDeviceQuartz_OLD::drawImage(pzImageOLD* image) {
    if (!image || !image->getMapping() || !mContext)
        return;
    float dest[4];
    float anchor[4];
    // Both rectangles hold left, top, right, bottom, as the tile sizes below show.
    image->getMapping()->getDestinationRect(dest);
    image->getMapping()->getAnchorRect(anchor);
    // A bitmap takes precedence: when the image has one, its source is not drawn.
    if (image->hasBitmap()) {
        auto* bitmap = static_cast<pzBitmapMAC*>(image->getBitmap());
        bitmap->draw(mContext, dest, anchor);
        if (bitmap->isError())
            image->setError(bitmap->getError());
        return;
    }
    if (!image->hasSource())
        return;
    pzReadExternal* source = image->getSource();
    // The source ID decides the cast, so it has to agree with the object's real class.
    switch (source->getSourceID()) {
    case pzExternal::kClipboard: static_cast<pzReadClipboardMAC*>(source)->draw(mContext, dest, anchor); break;
    case pzExternal::kFile: static_cast<pzReadFileMAC*>(source)->draw(mContext, dest, anchor); break;
    case pzExternal::kURL: static_cast<pzReadURL*>(source)->draw(dest, anchor); break;
    case pzExternal::kResource: {
        auto* resource = static_cast<pzReadResource*>(source);
        const std::unique_ptr<pzGradientPaint> gradient = makeBuiltInGradient(resource->getResourceID());
        // A resource that is not a built-in gradient draws nothing here and reports no error.
        if (!gradient)
            return;
        float origin[2];
        std::int32_t counts[2];
        // This supplies the first tile's corner and the tile counts, rows in counts[0] and columns
        // in counts[1].
        source->prepareMapping(dest, anchor, origin, counts);
        const float tileW = anchor[2] - anchor[0];
        const float tileH = anchor[3] - anchor[1];
        pzPath2DOLD tilePath(mUserSettings);
        float y = origin[1];
        // With the origin at (10, 20), a 30 by 15 anchor and counts of 2 and 3, the tiles start at
        // x = 10, 40, 70 in rows at y = 20 and 35.
        for (std::int32_t row = 0; row < counts[0]; ++row, y += tileH) {
            float x = origin[0];
            for (std::int32_t column = 0; column < counts[1]; ++column, x += tileW) {
                const float tile[4] = {x, y, x + tileW, y + tileH};
                // One path object serves all the tiles, so the previous rectangle must be removed
                // before the next is added.
                tilePath.reset();
                tilePath.addRect(tile);
                // Each tile is passed as the fill's own rectangle, so the gradient is placed on
                // the tile and not stretched over the whole picture.
                fillPath2D(gradient.get(), tilePath.getVerbs(), tilePath.getX(), tilePath.getY(), tile,
                           kWindingEvenOdd);
            }
        }
        break;
    }
    default: return;
    }
    // The image takes the source's error first and the device then copies it from the image, so
    // both hold the same one.
    if (source->isError()) {
        image->setError(source->getError());
        setError(image->getError());
    }
}
