// Pictures on the GDI+ device: an image's source reader draws it through the mapping's
// rectangles (files, the clipboard, built-in patterns and URLs); built-in gradient pictures
// are rendered once into a small tile that a texture brush repeats over the destination.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "windows/gdiplus/pzGDIPlusPatterns.h"

#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"
#include "io/pzReadURL.h"
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzReadFileWIN.h"
#include "windows/io/pzWindowsReaderOf.h"
#include "windows/io/pzReadResourceWIN.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using namespace Gdiplus;
using Trelvin::pzPoint2D;
using Trelvin::pzRect2D;

constexpr double kPathGradientScale = std::numbers::sqrt2;

// The gradient of a built-in gradient picture's description; none for other kinds.
std::unique_ptr<pzGradientPaint> gradientOfResource(std::int16_t resourceID) {
    std::vector<double> v;
    const std::int16_t kind = pzReadResource::resourceToGradient(resourceID, v);
    const auto stop = [&](pzGradientPaint& g, std::size_t at) {
        g.addColor(static_cast<std::int16_t>(v[at + 1]), static_cast<std::int16_t>(v[at + 2]),
                   static_cast<std::int16_t>(v[at + 3]), static_cast<std::int16_t>(v[at + 4]),
                   static_cast<float>(v[at]));
    };
    if (kind == pzPaintOLD::kLinearGradient && v.size() >= 11) {
        auto linear = std::make_unique<pzLinearGradient>(v[0], true);
        stop(*linear, 1);
        stop(*linear, 6);
        return linear;
    }
    if (kind == pzPaintOLD::kRadialGradient && v.size() >= 15) {
        auto radial = std::make_unique<pzRadialGradient>(pzPoint2D(v[0], v[1]), v[2], true);
        stop(*radial, 5);
        stop(*radial, 10);
        radial->setIsRadiusScalable(false);
        radial->setFocalPoint(pzPoint2D(v[3], v[4]));
        return radial;
    }
    return nullptr;
}

template <class GradientBrush>
void setStops(GradientBrush& brush, const pzGDIPlusStops& stops, bool gamma) {
    if (stops.colors.size() < 2)
        return;
    std::vector<Color> colors;
    for (const std::uint32_t argb : stops.colors)
        colors.emplace_back(argb);
    brush.SetInterpolationColors(colors.data(), stops.positions.data(), static_cast<INT>(colors.size()));
    brush.SetGammaCorrection(gamma ? 1 : 0);
}

// Paints the gradient into the tile rectangle r of the tile's drawing context.
void renderGradientTile(const pzGradientPaint& gradient, const RectF& r, Graphics& tile) {
    GraphicsPath area;
    const auto l = static_cast<INT>(r.X), t = static_cast<INT>(r.Y);
    const auto right = static_cast<INT>(r.X + r.Width), bottom = static_cast<INT>(r.Y + r.Height);
    area.AddLine(l, t, l, bottom);
    area.AddLine(l, bottom, right, bottom);
    area.AddLine(right, bottom, right, t);
    area.CloseFigure();
    const pzRect2D rect(r.X, r.Y, r.Width, r.Height);
    if (gradient.getID() == pzPaintOLD::kLinearGradient) {
        const auto& linear = static_cast<const pzLinearGradient&>(gradient);
        pzPoint2D start, end;
        linear.map(rect, start, end);
        LinearGradientBrush brush(PointF{static_cast<REAL>(std::floor(start.getX())), static_cast<REAL>(std::floor(start.getY()))},
                                  PointF{static_cast<REAL>(std::ceil(end.getX())), static_cast<REAL>(std::ceil(end.getY()))},
                                  Color(255, 255, 255, 255), Color(255, 0, 0, 0));
        brush.SetWrapMode(WrapModeTile);
        setStops(brush, pzGDIPlusStops::of(linear, false), linear.getUseGammaCorrection());
        tile.FillPath(&brush, &area);
        return;
    }
    const auto& radial = static_cast<const pzRadialGradient&>(gradient);
    const double w = r.Width * kPathGradientScale, h = r.Height * kPathGradientScale;
    const double x = r.X + r.Width / 2.0 - w / 2.0, y = r.Y + r.Height / 2.0 - h / 2.0;
    GraphicsPath ellipse;
    ellipse.AddEllipse(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(w), static_cast<REAL>(h));
    PathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(PointF{static_cast<REAL>(x + w * radial.getCenterPoint().getX()),
                                static_cast<REAL>(y + h * radial.getCenterPoint().getY())});
    setStops(brush, pzGDIPlusStops::of(radial, true), radial.getUseGammaCorrection());
    tile.FillPath(&brush, &area);
}

// Draws the source's picture with its Windows reader into the target: a drawing context
// (the page) or an image. The reader's error reaches the image; true when there was none.
template <class Target>
bool drawWithReader(pzImageOLD& image, Target* target, const float* dest, const float* anchor) {
    pzReadExternal* source = image.getSource();
    pzReadExternal* used = source;
    std::unique_ptr<pzReadFileWIN> file;
    std::unique_ptr<pzReadClipboardWIN> clipboard;
    std::unique_ptr<pzReadResourceWIN> resource;
    switch (source->getSourceID()) {
    case pzExternal::kFile: {
        auto* reader = pzWindowsReaderOf(source, file);
        reader->draw(target, dest, anchor);
        used = reader;
        break;
    }
    case pzExternal::kClipboard: {
        auto* reader = pzWindowsReaderOf(source, clipboard);
        reader->draw(target, dest, anchor);
        used = reader;
        break;
    }
    case pzExternal::kResource: {
        auto* reader = pzWindowsReaderOf(source, resource);
        reader->draw(target, dest, anchor);
        used = reader;
        break;
    }
    default: return true;
    }
    if (!used->isError())
        return true;
    image.setError(used->getError());
    return false;
}

bool isGradientPicture(pzReadExternal& source) {
    std::vector<double> values;
    const std::int16_t kind = pzReadResource::resourceToGradient(static_cast<pzReadResource&>(source).getResourceID(), values);
    return kind == pzPaintOLD::kLinearGradient || kind == pzPaintOLD::kRadialGradient;
}

} // namespace

void pzDeviceGDIPlus_OLD::drawImage(pzImageOLD* image) {
    if (!image || !image->getMapping() || !mGraphics)
        return;
    float dest[4];
    float anchor[4];
    image->getMapping()->getDestinationRect(dest);
    image->getMapping()->getAnchorRect(anchor);
    // The bitmap classes of this branch draw nothing: pictures come from their readers.
    if (image->hasBitmap() || !image->hasSource())
        return;
    pzReadExternal* source = image->getSource();
    if (source->getSourceID() == pzExternal::kResource && isGradientPicture(*source)) {
        drawGradientPicture(image, dest, anchor, *mGraphics, 0.0f, 0.0f);
        return;
    }
    if (source->getSourceID() == pzExternal::kURL) {
        static_cast<pzReadURL*>(source)->draw(dest, anchor);
        if (source->isError())
            image->setError(source->getError());
    } else if (!drawWithReader(*image, mGraphics.get(), dest, anchor)) {
        setError(image->getError());
        return;
    }
    if (image->isError())
        setError(image->getError());
}

// As on the page, with the bitmap's top-left corner at (left, top) of the page.
void pzDeviceGDIPlus_OLD::drawImageIntoBitmap(pzImageOLD* image, Bitmap& bitmap, float left, float top) {
    if (!image || !image->getMapping() || image->hasBitmap() || !image->hasSource())
        return;
    float dest[4];
    float anchor[4];
    image->getMapping()->getDestinationRect(dest);
    image->getMapping()->getAnchorRect(anchor);
    pzReadExternal* source = image->getSource();
    if (source->getSourceID() == pzExternal::kResource && isGradientPicture(*source)) {
        Graphics context(&bitmap);
        context.SetPageUnit(UnitPixel);
        drawGradientPicture(image, dest, anchor, context, left, top);
        return;
    }
    // Files and the clipboard draw at the rectangles' own places, so they are moved into
    // the bitmap's coordinates; resource tiles place themselves relative to the destination.
    if (source->getSourceID() != pzExternal::kResource) {
        for (float* r : {dest, anchor}) {
            r[0] -= left;
            r[2] -= left;
            r[1] -= top;
            r[3] -= top;
        }
    }
    if (!drawWithReader(*image, static_cast<Image*>(&bitmap), dest, anchor))
        setError(image->getError());
}

void pzDeviceGDIPlus_OLD::drawGradientPicture(pzImageOLD* image, const float* destination, const float* anchor) {
    if (image && image->hasSource() && image->getSource()->getSourceID() == pzExternal::kResource && mGraphics)
        drawGradientPicture(image, destination, anchor, *mGraphics, 0.0f, 0.0f);
}

// The tile is rendered once, 64 pixels square, and stretched over each cell one pixel
// wider and higher than the anchor, so that neighbouring cells overlap without seams. A
// texture brush repeats the cell, so that a tiny anchor costs no more than a large one.
void pzDeviceGDIPlus_OLD::drawGradientPicture(pzImageOLD* image, const float* d, const float* a, Graphics& target,
                                              float left, float top) {
    auto* resource = static_cast<pzReadResource*>(image->getSource());
    const float tileW = a[2] - a[0], tileH = a[3] - a[1];
    float origin[2] = {d[0], d[1]};
    std::int32_t counts[2] = {0, 0};
    resource->prepareMapping(d, a, origin, counts);
    const std::unique_ptr<pzGradientPaint> gradient = gradientOfResource(resource->getResourceID());
    if (!gradient)
        return;
    if (d[2] - d[0] < 1.0f || d[3] - d[1] < 1.0f || !(tileW > 0.0f) || !(tileH > 0.0f)) {
        setError(pzError::kDivisionByZero, at(L"/drawGradientPicture/1"));
        return;
    }
    if (counts[0] <= 0 || counts[1] <= 0)
        return;
    Bitmap tile(kGradientTileSize, kGradientTileSize, PixelFormat32bppARGB);
    {
        Graphics context(&tile);
        context.SetPageUnit(UnitPixel);
        context.Clear(Color(0, 255, 255, 255));
        context.SetSmoothingMode(SmoothingModeAntiAlias);
        context.SetInterpolationMode(InterpolationModeHighQualityBilinear);
        renderGradientTile(*gradient, RectF{0, 0, kGradientTileSize, kGradientTileSize}, context);
    }
    // One period of the repeat: the tile stretched onto a cell one pixel larger, cut to the
    // anchor's size (at least one pixel).
    const auto periodW = static_cast<INT>(std::max(1.0f, std::round(tileW)));
    const auto periodH = static_cast<INT>(std::max(1.0f, std::round(tileH)));
    Bitmap cell(periodW, periodH, PixelFormat32bppARGB);
    if (cell.GetLastStatus() != Ok) {
        setError(pzError::kOutOfMemory, at(L"/drawGradientPicture/2"));
        return;
    }
    {
        Graphics context(&cell);
        context.SetPageUnit(UnitPixel);
        context.SetInterpolationMode(InterpolationModeHighQualityBilinear);
        context.DrawImage(&tile, RectF{0, 0, static_cast<REAL>(periodW + 1), static_cast<REAL>(periodH + 1)});
    }
    TextureBrush brush(&cell, WrapModeTile);
    const REAL x = origin[0] - left, y = origin[1] - top;
    brush.TranslateTransform(x, y);
    const REAL width = static_cast<REAL>(counts[1]) * static_cast<REAL>(periodW);
    const REAL height = static_cast<REAL>(counts[0]) * static_cast<REAL>(periodH);
    target.FillRectangle(&brush, x, y, width, height);
}
