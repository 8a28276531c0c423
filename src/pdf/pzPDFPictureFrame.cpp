/*
 * Prepares the data for painting a texture or gradient as pixels. pictureSize sets the pixel grid,
 * ofTexture uses it and moves the mapping's rectangles into that grid, and gradientOfResource
 * independently rebuilds a gradient from a flat list of numbers.
 */
#include "pdf/pzPDFPictureFrame.h"

#include "base/pzMath.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

bool pzPDFPictureFrame::pictureSize(const pzRect2D& rect, std::size_t& width, std::size_t& height) {
    const double w = pzMath::ceil(rect.getWidth());
    const double h = pzMath::ceil(rect.getHeight());
    // Written as a negation so that NaN is refused too. The product is taken in double, before the
    // casts, and cannot wrap: 4096 x 4096 is just allowed, 4097 x 4096 is not.
    if (!(w >= 1.0 && h >= 1.0) || w * h > kMaxPixels)
        return false;
    width = static_cast<std::size_t>(w);
    height = static_cast<std::size_t>(h);
    return true;
}

bool pzPDFPictureFrame::ofTexture(const pzPaintOLD* paint, const pzRect2D& rect, pzPDFPictureFrame& frame) {
    // The cast is unchecked, so the caller must pass a texture paint. The image is stored even
    // when the result is false.
    frame.image = static_cast<const pzTexturePaintOLD*>(paint)->getImage();
    if (frame.image == nullptr || frame.image->getMapping() == nullptr || frame.image->getSource() == nullptr)
        return false;
    if (!pictureSize(rect, frame.width, frame.height))
        return false;
    frame.image->getMapping()->getDestinationRect(frame.dest);
    frame.image->getMapping()->getAnchorRect(frame.anchor);
    // With the rect's left edge at 50, a destination from 60 to 90 becomes 10 to 40.
    for (float* r : {frame.dest, frame.anchor}) {
        r[0] -= static_cast<float>(rect.getLeft());
        r[2] -= static_cast<float>(rect.getLeft());
        r[1] -= static_cast<float>(rect.getTop());
        r[3] -= static_cast<float>(rect.getTop());
    }
    return true;
}

// A stop takes five numbers, its offset and four components. A linear gradient has one number
// before its two stops, 1 + 2 * 5 = 11; a radial one has five, 5 + 2 * 5 = 15. Shorter lists give
// null, so no index runs past the end.
std::unique_ptr<pzGradientPaint> pzPDFPictureFrame::gradientOfResource(pzReadResource& resource) {
    std::vector<double> v;
    const std::int16_t kind = pzReadResource::resourceToGradient(resource.getResourceID(), v);
    const auto addStop = [&v](pzGradientPaint& gradient, std::size_t first) {
        const auto component = [&v](std::size_t i) {
            // Fractions are cut off, not rounded: 127.9 becomes 127.
            return static_cast<std::int16_t>(static_cast<std::int32_t>(v[i]));
        };
        gradient.addColor(component(first + 1), component(first + 2), component(first + 3),
                          component(first + 4), static_cast<float>(v[first]));
    };
    if (kind == pzPaintOLD::kLinearGradient && v.size() >= 11) {
        auto gradient = std::make_unique<pzLinearGradient>(v[0], true);
        addStop(*gradient, 1);
        addStop(*gradient, 6);
        return gradient;
    }
    if (kind == pzPaintOLD::kRadialGradient && v.size() >= 15) {
        auto gradient = std::make_unique<pzRadialGradient>(pzPoint2D(v[0], v[1]), v[2], true);
        gradient->setFocalPoint(pzPoint2D(v[3], v[4]));
        addStop(*gradient, 5);
        addStop(*gradient, 10);
        return gradient;
    }
    return nullptr;
}

} // namespace Trelvin
