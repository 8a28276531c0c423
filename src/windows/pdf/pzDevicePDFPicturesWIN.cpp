// The Windows branch's rasterisers of the pictures behind the PDF device's gradient, texture
// and built-in gradient picture fills: each draws into a 32-bit ARGB bitmap of the drawing
// interface with its own gradient brushes and readers, then copies the pixels out straight
// (not premultiplied), rows from the top; what nothing paints stays transparent white. They
// record no errors of their own (a call of the drawing interface that fails leaves its pixels as
// they were) but a want of memory: a bitmap that could not be made, or a reader that found no
// memory for its picture, would leave the picture out of a page that is answered all the same.
#include "pdf/pzDevicePDF_OLD.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzReadExternal.h"
#include "io/pzReadResource.h"
#include "pdf/pzPDFPictureFrame.h"
#include "values/pzColorOLD.h"
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzReadFileWIN.h"
#include "windows/io/pzWindowsReaderOf.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using Trelvin::pzMath;
using Trelvin::pzPDFPictureFrame;
using Trelvin::pzPoint2D;
using Trelvin::pzRect2D;

namespace {

using namespace Gdiplus;

// A stop this close to an end of the axis counts as lying on it.
constexpr float kStopThreshold = 0.001f;
// The built-in gradient picture is drawn once at this size, then stretched over each cell.
constexpr INT kTileSide = 64;

BYTE component(std::int16_t value) { return static_cast<BYTE>(std::clamp<int>(value, 0, 255)); }

Color colorOf(const pzColorOLD& c) {
    return Color(component(c.getAlpha()), component(c.getRed()), component(c.getGreen()), component(c.getBlue()));
}

// The brush's interpolation colours: the stops in order for a linear gradient, reversed and
// mirrored (boundary at 0, centre at 1) for a radial one, with the end colours repeated at
// the ends of the axis when the stops stop short of them.
struct Stops {
    std::vector<Color> colors;
    std::vector<REAL> positions;

    void add(const pzColorOLD* color, float position) {
        colors.push_back(colorOf(*color));
        positions.push_back(position);
    }

    static Stops of(const pzGradientPaint& gradient, bool radial) {
        Stops stops;
        const std::int32_t n = gradient.getNumOfColors();
        if (n == 0)
            return stops;
        const bool padFirst = gradient.getFirstOffset() > kStopThreshold;
        const bool padLast = gradient.getLastOffset() < 1.0f - kStopThreshold;
        if (!radial) {
            if (padFirst)
                stops.add(gradient.getFirstColor(), 0.0f);
            for (std::int32_t i = 0; i < n; ++i)
                stops.add(gradient.getNthColor(i), gradient.getNthOffset(i));
            if (padLast)
                stops.add(gradient.getLastColor(), 1.0f);
            return stops;
        }
        if (padLast)
            stops.add(gradient.getLastColor(), 0.0f);
        for (std::int32_t i = n - 1; i >= 0; --i)
            stops.add(gradient.getNthColor(i), 1.0f - gradient.getNthOffset(i));
        if (padFirst)
            stops.add(gradient.getFirstColor(), 1.0f);
        return stops;
    }

    template <class Brush>
    void applyTo(Brush& brush, bool gamma) const {
        brush.SetGammaCorrection(gamma ? 1 : 0);
        if (!colors.empty())
            brush.SetInterpolationColors(colors.data(), positions.data(), static_cast<INT>(colors.size()));
    }
};

// A closed path around the rectangle, in whole pixels.
void addFrame(GraphicsPath& path, const pzRect2D& r) {
    const auto left = static_cast<INT>(r.getLeft());
    const auto top = static_cast<INT>(r.getTop());
    const auto right = static_cast<INT>(r.getRight());
    const auto bottom = static_cast<INT>(r.getBottom());
    path.AddLine(left, top, left, bottom);
    path.AddLine(left, bottom, right, bottom);
    path.AddLine(right, bottom, right, top);
    path.CloseFigure();
}

// Fills the rectangle of the graphics object with the gradient: a linear brush between the
// whole-pixel ends of the gradient's axis, or a path brush over the ellipse through the
// rectangle's corners (a radial gradient's focal point and radius play no part here).
void fillGradient(Graphics& graphics, const pzGradientPaint& gradient, const pzRect2D& area) {
    // A gradient without stops paints nothing (the brush's nominal colours would show).
    if (gradient.getNumOfColors() == 0)
        return;
    GraphicsPath frame;
    addFrame(frame, area);
    if (gradient.getID() == pzPaintOLD::kLinearGradient) {
        pzPoint2D start;
        pzPoint2D end;
        static_cast<const pzLinearGradient&>(gradient).map(area, start, end);
        const auto outward = [](double v) { return pzMath::isInteger(v) ? v : pzMath::integ(v) + 1.0; };
        LinearGradientBrush brush(
            PointF{static_cast<REAL>(pzMath::integ(start.getX())), static_cast<REAL>(pzMath::integ(start.getY()))},
            PointF{static_cast<REAL>(outward(end.getX())), static_cast<REAL>(outward(end.getY()))},
            Color(255, 255, 255, 255), Color(255, 0, 0, 0));
        Stops::of(gradient, false).applyTo(brush, gradient.getUseGammaCorrection());
        graphics.FillPath(&brush, &frame);
        return;
    }
    if (gradient.getID() != pzPaintOLD::kRadialGradient)
        return;
    pzRect2D enlarged = area;
    enlarged.scale(pzMath::kSqrt2, pzMath::kSqrt2);
    GraphicsPath ellipse;
    ellipse.AddEllipse(static_cast<REAL>(enlarged.getLeft()), static_cast<REAL>(enlarged.getTop()),
                       static_cast<REAL>(enlarged.getWidth()), static_cast<REAL>(enlarged.getHeight()));
    PathGradientBrush brush(&ellipse);
    const pzPoint2D& centre = static_cast<const pzRadialGradient&>(gradient).getCenterPoint();
    brush.SetCenterPoint(PointF{static_cast<REAL>(centre.getX() * enlarged.getWidth() + enlarged.getLeft()),
                                static_cast<REAL>(centre.getY() * enlarged.getHeight() + enlarged.getTop())});
    Stops::of(gradient, true).applyTo(brush, gradient.getUseGammaCorrection());
    graphics.FillPath(&brush, &frame);
}

// A bitmap cleared to transparent white and a graphics object drawing smoothly on it.
struct Canvas {
    Bitmap bitmap;
    Graphics graphics;

    Canvas(std::size_t width, std::size_t height)
        : bitmap(static_cast<INT>(width), static_cast<INT>(height), PixelFormat32bppARGB), graphics(&bitmap) {
        graphics.SetPageUnit(UnitPixel);
        graphics.Clear(Color(0, 255, 255, 255));
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(InterpolationModeHighQualityBilinear);
    }

    // Whether the bitmap found no memory: nothing is then painted on it.
    bool wantedMemory() const { return bitmap.GetLastStatus() == OutOfMemory; }

    // The pixels as R, G, B, A rows from the top, leaving out the first row and column when
    // skipFirst is set; empty when the bitmap holds none.
    void copyTo(std::vector<std::uint8_t>& data, bool skipFirst) {
        const INT skip = skipFirst ? 1 : 0;
        const Rect area{skip, skip, static_cast<INT>(bitmap.GetWidth()) - skip,
                        static_cast<INT>(bitmap.GetHeight()) - skip};
        BitmapData locked;
        if (area.Width <= 0 || area.Height <= 0 ||
            bitmap.LockBits(&area, ImageLockModeRead, PixelFormat32bppARGB, &locked) != Ok)
            return;
        const auto w = static_cast<std::size_t>(locked.Width);
        const auto h = static_cast<std::size_t>(locked.Height);
        data.resize(w * h * 4);
        for (std::size_t y = 0; y < h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(locked.Scan0) + y * static_cast<std::size_t>(locked.Stride);
            for (std::size_t x = 0; x < w; ++x) {
                const std::uint8_t* bgra = row + x * 4;
                std::uint8_t* rgba = &data[(y * w + x) * 4];
                if (bgra[3] == 0) {
                    // Nothing shows here: transparent white, whatever colour the bitmap kept.
                    std::memcpy(rgba, "\xff\xff\xff\x00", 4);
                    continue;
                }
                rgba[0] = bgra[2];
                rgba[1] = bgra[1];
                rgba[2] = bgra[0];
                rgba[3] = bgra[3];
            }
        }
        bitmap.UnlockBits(&locked);
    }
};

// Whether the canvas found no memory; the device is then told so, rather than leaving the picture
// out of a page it answers all the same.
bool canvasWantedMemory(pzErrorOwner& device, const Canvas& canvas, const std::wstring& location) {
    if (!canvas.wantedMemory())
        return false;
    device.setError(pzError::kOutOfMemory, static_cast<std::int16_t>(OutOfMemory), location);
    return true;
}

// Whether a reader left its picture out for want of memory (an owner whose error object could
// not be made has no error to tell, and lost it so).
bool readerWantedMemory(const pzErrorOwner& reader) {
    if (!reader.isError())
        return false;
    const pzError* error = reader.getError();
    return error == nullptr || error->getErrorCode() == pzError::kOutOfMemory;
}

// More cells than pixels: one cell of at least a pixel, repeated by a texture brush, so that
// a tiny anchor costs no more than a large one and cannot hold the request up. False where the
// cell or its brush found no memory.
bool repeatTinyCells(Graphics& target, Bitmap& tile, const float* start, const std::int32_t* counts,
                     float cellWidth, float cellHeight) {
    const auto periodW = static_cast<INT>(std::max(1.0f, std::round(cellWidth)));
    const auto periodH = static_cast<INT>(std::max(1.0f, std::round(cellHeight)));
    Canvas cell(static_cast<std::size_t>(periodW), static_cast<std::size_t>(periodH));
    if (cell.wantedMemory())
        return false;
    cell.graphics.DrawImage(&tile, RectF{0, 0, static_cast<REAL>(periodW + 1), static_cast<REAL>(periodH + 1)});
    TextureBrush brush(&cell.bitmap, WrapModeTile);
    if (brush.GetLastStatus() == OutOfMemory)
        return false;
    brush.TranslateTransform(start[0], start[1]);
    target.FillRectangle(&brush, start[0], start[1], static_cast<REAL>(counts[1]) * static_cast<REAL>(periodW),
                         static_cast<REAL>(counts[0]) * static_cast<REAL>(periodH));
    return true;
}

} // namespace

// Drawn one pixel larger each way and copied without the first row and column, so that the
// brush's whole-pixel ends sit just outside the picture.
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
    Canvas canvas(w + 1, h + 1);
    if (canvasWantedMemory(*this, canvas, mClassName + L"/setUpGradientImageData/1"))
        return;
    fillGradient(canvas.graphics, static_cast<const pzGradientPaint&>(*paint),
                 pzRect2D(0.0, 0.0, static_cast<double>(w + 1), static_cast<double>(h + 1)));
    canvas.copyTo(data, true);
}

void pzDevicePDF_OLD::setUpTextureImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                            const pzRect2D& rect) {
    data.clear();
    pzPDFPictureFrame frame;
    // A picture held only as pixels has no reader to draw it.
    if (!pzPDFPictureFrame::ofTexture(paint, rect, frame) || frame.image->hasBitmap())
        return;
    Canvas canvas(frame.width, frame.height);
    if (canvasWantedMemory(*this, canvas, mClassName + L"/setUpTextureImageData/1"))
        return;
    pzReadExternal* source = frame.image->getSource();
    std::unique_ptr<pzReadClipboardWIN> clipboard;
    std::unique_ptr<pzReadFileWIN> file;
    const pzErrorOwner* reader = nullptr;
    if (source->getSourceID() == pzExternal::kClipboard) {
        pzReadClipboardWIN* drawn = pzWindowsReaderOf(source, clipboard);
        drawn->draw(&canvas.graphics, frame.dest, frame.anchor);
        reader = drawn;
    } else if (source->getSourceID() == pzExternal::kFile) {
        pzReadFileWIN* drawn = pzWindowsReaderOf(source, file);
        drawn->draw(&canvas.graphics, frame.dest, frame.anchor);
        reader = drawn;
    }
    // other sources leave the picture transparent
    if (reader != nullptr && readerWantedMemory(*reader)) {
        if (const pzError* said = reader->getError())
            setError(said);   // as the reader said it
        else
            setError(pzError::kOutOfMemory, mClassName + L"/setUpTextureImageData/2");
        return;
    }
    canvas.copyTo(data, false);
}

// The gradient is drawn once on a small tile, which is then stretched one pixel wider and
// higher than the anchor cell onto every cell, so that neighbouring cells meet without a seam.
void pzDevicePDF_OLD::setUpResourceImageData(const pzPaintOLD* paint, std::vector<std::uint8_t>& data,
                                             const pzRect2D& rect) {
    data.clear();
    pzPDFPictureFrame frame;
    if (!pzPDFPictureFrame::ofTexture(paint, rect, frame))
        return;
    const float cellWidth = frame.anchor[2] - frame.anchor[0];
    const float cellHeight = frame.anchor[3] - frame.anchor[1];
    float start[2] = {0.0f, 0.0f};
    std::int32_t counts[2] = {0, 0}; // rows, columns
    pzReadExternal* source = frame.image->getSource();
    source->prepareMapping(frame.dest, frame.anchor, start, counts);
    Canvas canvas(frame.width, frame.height);
    if (canvasWantedMemory(*this, canvas, mClassName + L"/setUpResourceImageData/1"))
        return;
    const std::unique_ptr<pzGradientPaint> gradient =
        source->getSourceID() == pzExternal::kResource
            ? pzPDFPictureFrame::gradientOfResource(*static_cast<pzReadResource*>(source))
            : nullptr;
    if (gradient != nullptr && cellWidth > 0.0f && cellHeight > 0.0f && counts[0] > 0 && counts[1] > 0) {
        Canvas tile(kTileSide, kTileSide);
        if (canvasWantedMemory(*this, tile, mClassName + L"/setUpResourceImageData/2"))
            return;
        fillGradient(tile.graphics, *gradient, pzRect2D(0.0, 0.0, kTileSide, kTileSide));
        const double cells = static_cast<double>(counts[0]) * static_cast<double>(counts[1]);
        if (cells <= static_cast<double>(frame.width) * static_cast<double>(frame.height)) {
            for (std::int32_t row = 0; row < counts[0]; ++row)
                for (std::int32_t column = 0; column < counts[1]; ++column)
                    canvas.graphics.DrawImage(&tile.bitmap, RectF{start[0] + static_cast<REAL>(column) * cellWidth,
                                                                  start[1] + static_cast<REAL>(row) * cellHeight,
                                                                  cellWidth + 1.0f, cellHeight + 1.0f});
        } else if (!repeatTinyCells(canvas.graphics, tile.bitmap, start, counts, cellWidth, cellHeight)) {
            setError(pzError::kOutOfMemory, static_cast<std::int16_t>(OutOfMemory),
                     mClassName + L"/setUpResourceImageData/3");
            return;
        }
    }
    canvas.copyTo(data, false);
}
