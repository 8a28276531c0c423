// The default branch's rasterisers of the pictures behind gradient, texture and built-in
// gradient picture fills: each pixel takes the gradient's colour at its centre, and file and
// clipboard textures are drawn by their readers into a bitmap context. The Windows branch
// links its own bodies of these three members instead; nothing else may live in this file,
// so that the linker can leave it out whole.
#include "pdf/pzDevicePDF_OLD.h"

#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "io/mac/pzPixelGrid.h"
#include "io/mac/pzReadClipboardMAC.h"
#include "io/mac/pzReadFileMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzReadExternal.h"
#include "io/pzReadResource.h"
#include "pdf/pzPDFPictureFrame.h"
#include "values/pzColorOLD.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Trelvin::pzPDFPictureFrame;
using Trelvin::pzRect2D;

namespace {

// Straight colour from the premultiplied pixels a bitmap context keeps.
void unpremultiply(std::vector<std::uint8_t>& data) {
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        const unsigned alpha = data[i + 3];
        if (alpha == 0 || alpha == 255)
            continue;
        for (std::size_t k = 0; k < 3; ++k)
            data[i + k] = static_cast<std::uint8_t>(std::min(255U, (data[i + k] * 255U + alpha / 2) / alpha));
    }
}

void storePixel(std::uint8_t* pixel, const pzColorOLD& colour) {
    pixel[0] = static_cast<std::uint8_t>(colour.getRed());
    pixel[1] = static_cast<std::uint8_t>(colour.getGreen());
    pixel[2] = static_cast<std::uint8_t>(colour.getBlue());
    pixel[3] = static_cast<std::uint8_t>(colour.getAlpha());
}

// A radial gradient is laid out in the square on the longer side of its area, at the area's
// corner, and that square is squeezed onto the area: its circles become ellipses that fill the
// area, as the smooth shading's do. A point of the area is looked up where the squeeze took it.
pzColorOLD radialColourAt(const pzRadialGradient& gradient, const pzRect2D& area,
                          const Trelvin::pzPoint2D& point) {
    if (!(area.getWidth() > 0.0 && area.getHeight() > 0.0))
        return gradient.getColor(area, point);
    const double side = std::max(area.getWidth(), area.getHeight());
    const double sx = area.getWidth() / side;
    const double sy = area.getHeight() / side;
    const pzRect2D square(area.getLeft(), area.getTop(), side, side);
    return gradient.getColor(square, Trelvin::pzPoint2D(area.getLeft() + (point.getX() - area.getLeft()) / sx,
                                                        area.getTop() + (point.getY() - area.getTop()) / sy));
}

pzColorOLD colourAt(const pzGradientPaint& gradient, const pzRect2D& area, const Trelvin::pzPoint2D& point) {
    return gradient.getID() == pzPaintOLD::kLinearGradient
               ? static_cast<const pzLinearGradient&>(gradient).getColor(area, point)
               : radialColourAt(static_cast<const pzRadialGradient&>(gradient), area, point);
}

} // namespace

void pzDevicePDF_OLD::setUpGradientImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                             const pzRect2D& rect) {
    data.clear();
    const std::int16_t id = paint->getID();
    if (id != pzPaintOLD::kLinearGradient && id != pzPaintOLD::kRadialGradient)
        return;
    std::size_t w = 0;
    std::size_t h = 0;
    if (!pzPDFPictureFrame::pictureSize(rect, w, h))
        return;
    const auto& gradient = static_cast<const pzGradientPaint&>(*paint);
    const pzRect2D area(0.0, 0.0, static_cast<double>(w), static_cast<double>(h));
    data.resize(w * h * 4);
    // Straight colour, not premultiplied, so that the soft mask made of the alpha bytes
    // applies the alpha once.
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x)
            storePixel(&data[(y * w + x) * 4],
                       colourAt(gradient, area,
                                Trelvin::pzPoint2D(static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5)));
}

void pzDevicePDF_OLD::setUpTextureImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                            const pzRect2D& rect) {
    data.clear();
    pzPDFPictureFrame frame;
    // A picture held only as pixels has no reader to draw it.
    if (!pzPDFPictureFrame::ofTexture(paint, rect, frame) || frame.image->hasBitmap())
        return;
    const std::size_t w = frame.width;
    const std::size_t h = frame.height;
    std::vector<std::uint8_t> pixels(w * h * 4, 0);
    {
        const pzQuartz::Context context = pzBitmapContextOver(pixels, pzPixelGrid{w, h, w * 4});
        if (context == nullptr) {
            setError(pzError::kOutOfMemory, mClassName + L"/setUpTextureImageData/3");
            return;
        }
        // The context's coordinates run from the top left corner, like the device's.
        CGContextClearRect(context.get(), CGRectMake(0, 0, static_cast<CGFloat>(w), static_cast<CGFloat>(h)));
        CGContextTranslateCTM(context.get(), 0, static_cast<CGFloat>(h));
        CGContextScaleCTM(context.get(), 1, -1);
        pzReadExternal* source = frame.image->getSource();
        if (source->getSourceID() == pzExternal::kClipboard)
            static_cast<pzReadClipboardMAC*>(source)->draw(context.get(), frame.dest, frame.anchor);
        else if (source->getSourceID() == pzExternal::kFile)
            static_cast<pzReadFileMAC*>(source)->draw(context.get(), frame.dest, frame.anchor);
        // other sources leave the picture transparent
    }
    unpremultiply(pixels);
    data.swap(pixels);
}

void pzDevicePDF_OLD::setUpResourceImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                             const pzRect2D& rect) {
    data.clear();
    pzPDFPictureFrame frame;
    if (!pzPDFPictureFrame::ofTexture(paint, rect, frame))
        return;
    const std::size_t w = frame.width;
    const std::size_t h = frame.height;
    const double cellWidth = frame.anchor[2] - frame.anchor[0];
    const double cellHeight = frame.anchor[3] - frame.anchor[1];
    float start[2] = {0.0f, 0.0f};
    std::int32_t counts[2] = {0, 0}; // rows, columns
    pzReadExternal* source = frame.image->getSource();
    source->prepareMapping(frame.dest, frame.anchor, start, counts);
    data.assign(w * h * 4, 0); // what no cell covers stays transparent
    const std::unique_ptr<pzGradientPaint> gradient =
        source->getSourceID() == pzExternal::kResource
            ? pzPDFPictureFrame::gradientOfResource(*static_cast<pzReadResource*>(source))
            : nullptr;
    if (gradient == nullptr || !(cellWidth > 0.0 && cellHeight > 0.0))
        return;
    // Each pixel takes the gradient of the anchor cell it lies in, laid over that cell.
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const double px = static_cast<double>(x) + 0.5;
            const double py = static_cast<double>(y) + 0.5;
            const double column = std::floor((px - start[0]) / cellWidth);
            const double row = std::floor((py - start[1]) / cellHeight);
            if (column < 0 || row < 0 || column >= counts[1] || row >= counts[0])
                continue;
            const pzRect2D cell(start[0] + column * cellWidth, start[1] + row * cellHeight, cellWidth,
                                cellHeight);
            storePixel(&data[(y * w + x) * 4], colourAt(*gradient, cell, Trelvin::pzPoint2D(px, py)));
        }
    }
}
