#pragma once

#include <cstddef>
#include <memory>

namespace Trelvin {
class pzRect2D;
}
class pzGradientPaint;
class pzImageOLD;
class pzPaintOLD;
class pzReadResource;

namespace Trelvin {

// What the PDF device's picture rasterisers share on both branches: the whole pixels of the
// picture behind a shape, and for a texture its image with the mapping's destination and
// anchor rectangles made relative to the picture (left, top, right, bottom).
struct pzPDFPictureFrame {
    // A picture larger than this many pixels is not rasterised: the shape keeps its colour.
    static constexpr double kMaxPixels = 16.0 * 1024 * 1024;

    const pzImageOLD* image = nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
    float dest[4] = {0, 0, 0, 0};
    float anchor[4] = {0, 0, 0, 0};

    // ceil(width) x ceil(height) of the rect; false when there is no pixel or too many.
    static bool pictureSize(const pzRect2D& rect, std::size_t& width, std::size_t& height);
    // The frame of a texture paint's picture over rect; false when the paint has no image,
    // mapping or source, or the picture has no size.
    static bool ofTexture(const pzPaintOLD* paint, const pzRect2D& rect, pzPDFPictureFrame& frame);
    // The gradient a built-in gradient picture describes (whole colour components, offsets
    // in single precision); null when the resource is no gradient.
    static std::unique_ptr<pzGradientPaint> gradientOfResource(pzReadResource& resource);
};

} // namespace Trelvin
