// How the GDI+ device turns strokes and paints into its pen and its five brushes: colours,
// one-bit and colour patterns, linear and radial gradients and textures.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "windows/gdiplus/pzGDIPlusPatterns.h"

#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzTexturePaint.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "values/pzColorOLD.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace Gdiplus;
using Trelvin::pzRect2D;

// A pen width this close to a whole number is taken as that number, so hairlines and
// whole-pixel lines stay crisp.
constexpr double kWholeWidthTolerance = 0.001;
// The path gradient's ellipse: the bounds scaled by S about their centre, radius times F.
// S = sqrt 2 puts the ellipse through the corners, so no corner stays unpainted.
constexpr double kPathGradientScale = std::numbers::sqrt2;
// The result is taken as the ellipse's full width and height, so 2 turns the radius into a
// diameter along each axis.
constexpr double kPathGradientFactor = 2.0;

const Color kOpaqueBlack(255, 0, 0, 0);

// Paint components are 16-bit signed, so they are clamped before narrowing: -5 becomes 0 and 300
// becomes 255, where a plain cast would turn 300 into 44.
BYTE component(std::int16_t value) { return static_cast<BYTE>(std::clamp<int>(value, 0, 255)); }

// Color takes alpha first, then red, green and blue; a swapped argument would still compile.
Color colorOf(const pzBasicPaint& paint) {
    return Color(component(paint.getAlpha()), component(paint.getRed()), component(paint.getGreen()),
                 component(paint.getBlue()));
}

Color colorOf(const pzColorOLD& color) {
    return Color(component(color.getAlpha()), component(color.getRed()), component(color.getGreen()),
                 component(color.getBlue()));
}

} // namespace

// Interpolation colours ---------------------------------------------------------------------

pzGDIPlusStops pzGDIPlusStops::of(const pzGradientPaint& gradient, bool mirrored) {
    // The interpolation list has to start at position 0 and end at 1, so a gradient that stops
    // short of either end has its end colour repeated there. Offsets 0.2 (A) and 0.7 (B) give A 0,
    // A 0.2, B 0.7, B 1; mirrored they give B 0, B 0.3, A 0.8, A 1.
    pzGDIPlusStops stops;
    const std::int32_t n = gradient.getNumOfColors();
    // The empty list is a valid result: applyStops turns it into a transparent pair.
    if (n == 0)
        return stops;
    // An end offset within kTolerance of 0 or 1 gets no extra stop, which would otherwise sit
    // almost on top of it.
    const bool leading = gradient.getFirstOffset() > kTolerance;
    const bool trailing = gradient.getLastOffset() < 1.0f - kTolerance;
    // Colour and position are pushed together so that both lists keep the same length; applyStops
    // hands over only one count for the two arrays.
    const auto add = [&](const pzColorOLD* color, float position) {
        stops.colors.push_back(colorOf(*color).GetValue());
        stops.positions.push_back(position);
    };
    if (!mirrored) {
        if (leading)
            add(gradient.getFirstColor(), 0.0f);
        for (std::int32_t i = 0; i < n; ++i)
            add(gradient.getNthColor(i), gradient.getNthOffset(i));
        if (trailing)
            add(gradient.getLastColor(), 1.0f);
        return stops;
    }
    // A path gradient runs from the boundary (0) to the centre (1).
    if (trailing)
        add(gradient.getLastColor(), 0.0f);
    // The stops are walked backwards because 1 - offset reverses their order; positions must still
    // rise from the first entry to the last.
    for (std::int32_t i = n - 1; i >= 0; --i)
        add(gradient.getNthColor(i), 1.0f - gradient.getNthOffset(i));
    if (leading)
        add(gradient.getFirstColor(), 1.0f);
    return stops;
}

namespace {

// Without stops a gradient paints nothing: two transparent colours.
template <class GradientBrush>
void applyStops(GradientBrush& brush, const pzGDIPlusStops& stops, bool gamma) {
    // The stops carry packed ARGB values, which are unpacked here into the Color objects the brush
    // call takes.
    std::vector<Color> colors;
    for (const std::uint32_t argb : stops.colors)
        colors.emplace_back(argb);
    std::vector<REAL> positions(stops.positions.begin(), stops.positions.end());
    // The call below needs a stop at each end, so a shorter list is replaced by one of two entries
    // at 0 and 1.
    if (colors.size() < 2) {
        const Color clear(0, 0, 0, 0);
        colors.assign(2, colors.empty() ? clear : colors.front());
        positions = {0.0f, 1.0f};
    }
    // This overrides the two colours a linear brush was constructed with, so those never show.
    brush.SetInterpolationColors(colors.data(), positions.data(), static_cast<INT>(colors.size()));
    brush.SetGammaCorrection(gamma ? 1 : 0);
}

} // namespace

// Pens ---------------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::setUpPenAttributes(float width, std::int16_t cap, std::int16_t join, float miterLimit) {
    if (!mPen)
        return;
    // Adding 0.5 and dropping the fraction gives the nearest whole number for a positive width:
    // 1.9996 gives 2 and is within the tolerance, so the pen gets 2; 2.4 also gives 2 but differs
    // by 0.4, so the pen keeps 2.4.
    const auto whole = static_cast<float>(static_cast<std::int32_t>(width + 0.5f));
    const bool isWhole = std::fabs(static_cast<double>(width - whole)) < kWholeWidthTolerance;
    mPen->SetWidth(isWhole ? whole : width);
    // Any cap value other than flat or round ends up square, and below any join other than round
    // or bevel ends up mitred.
    const LineCap lineCap = cap == pzStrokeOLD::kCapFlat    ? LineCapFlat
                            : cap == pzStrokeOLD::kCapRound ? LineCapRound
                                                            : LineCapSquare;
    // The line's own cap goes on both of its ends, while the dashes inside it stay flat and so
    // keep the lengths of the pattern.
    mPen->SetLineCap(lineCap, lineCap, DashCapFlat);
    mPen->SetLineJoin(join == pzStrokeOLD::kJoinRound   ? LineJoinRound
                      : join == pzStrokeOLD::kJoinBevel ? LineJoinBevel
                                                        : LineJoinMiter);
    // The miter limit is rounded only together with a whole width: a limit of 10.4 becomes 10 for
    // width 1 but stays 10.4 for width 1.5.
    mPen->SetMiterLimit(isWhole ? static_cast<float>(static_cast<std::int32_t>(miterLimit + 0.5f)) : miterLimit);
}

// The pen object is reused from stroke to stroke, so colour and dash style have to be written here
// as well as the line attributes; otherwise the last stroke's gradient or dashes would remain.
void pzDeviceGDIPlus_OLD::setUpDefaultPen() {
    if (!mPen)
        return;
    setUpPenAttributes(pzStrokeOLD::kDefaultLineWidth, pzStrokeOLD::kDefaultLineCap, pzStrokeOLD::kDefaultLineJoin,
                       pzStrokeOLD::kDefaultMiterLimit);
    mPen->SetColor(kOpaqueBlack);
    mPen->SetDashStyle(DashStyleSolid);
}

// Works in three steps on the one pen: the paint gives it a colour or brush, then the stroke its
// width, caps and joins, and last its dashes. Preparing a patterned, gradient or texture paint
// goes through the same members as fills do, so mBrushKind can change here too.
void pzDeviceGDIPlus_OLD::setUpPen(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const pzRect2D& bounds) {
    if (!mPen)
        return;
    // Only a basic stroke gets past this test, which is what the cast to pzBasicStroke further
    // down relies on. For other strokes the paint is ignored as well and the line comes out solid
    // black.
    if (stroke->getID() != pzStrokeOLD::kBasic) {
        setUpDefaultPen();
        return;
    }
    const auto giveBrush = [this](const Brush* brush) {
        if (brush)
            mPen->SetBrush(brush);
    };
    switch (paint->getID()) {
    case pzPaintOLD::kBasic: {
        const auto& basic = static_cast<const pzBasicPaint&>(*paint);
        // The one-bit pattern is tested first, so it wins if a paint reports both kinds.
        if (basic.hasBWPattern()) {
            setUpOneBitPatternBrush(basic);
            // setUpOneBitPatternBrush makes either a texture or a hatch brush, so the result is
            // fetched by kind and not from a fixed member.
            giveBrush(getCurrentBrush());
        } else if (basic.hasColorPattern()) {
            setUpColorPatternBrush(basic);
            giveBrush(mTextureBrush.get());
        } else {
            mPen->SetColor(colorOf(basic));
        }
        break;
    }
    case pzPaintOLD::kLinearGradient:
        setUpLinearGradientBrush(static_cast<const pzLinearGradient&>(*paint), bounds);
        giveBrush(mLinearGradientBrush.get());
        break;
    case pzPaintOLD::kRadialGradient:
        setUpPathGradientBrush(static_cast<const pzRadialGradient&>(*paint), bounds);
        giveBrush(mPathGradientBrush.get());
        break;
    case pzPaintOLD::kTexture:
        setUpTexturePaintBrush(static_cast<const pzTexturePaintOLD&>(*paint), bounds);
        giveBrush(getCurrentBrush());
        break;
    // An unknown paint gives black, but the stroke's own width, caps, joins and dashes are still
    // applied after the switch.
    default: setUpDefaultPen(); break;
    }
    setUpPenAttributes(stroke->getLineWidth(), stroke->getLineCap(), stroke->getLineJoin(), stroke->getMiterLimit());
    const auto& basic = static_cast<const pzBasicStroke&>(*stroke);
    // The solid style must be set explicitly, since the pen may still carry the dashes of an
    // earlier stroke.
    if (!basic.hasDashStyle()) {
        mPen->SetDashStyle(DashStyleSolid);
        return;
    }
    // A negative count is raised to 0 before the conversion to size_t, where -1 would become an
    // enormous vector length.
    std::vector<float> segments(static_cast<std::size_t>(std::max<std::int16_t>(basic.getNumOfDashSegments(), 0)));
    if (isError() || segments.empty())
        return;
    // The stroke writes into this buffer, which was sized from the stroke's own segment count.
    basic.getDashPattern(segments.data());
    // The lengths go over as the stroke gives them: the pen counts them in pen widths.
    mPen->SetDashStyle(DashStyleCustom);
    mPen->SetDashPattern(segments.data(), static_cast<INT>(segments.size()));
    mPen->SetDashOffset(basic.getDashOffset());
    mPen->SetDashCap(DashCapFlat);
}

// Brushes -------------------------------------------------------------------------------------------

const Brush* pzDeviceGDIPlus_OLD::getCurrentBrush() {
    // The pointer is borrowed: the device keeps the brush, and a later set-up call may replace it.
    // It can be null, so callers test it before use.
    switch (mBrushKind) {
    case kSolidBrush: return mSolidBrush.get();
    case kHatchBrush: return mHatchBrush.get();
    case kLinearGradientBrush: return mLinearGradientBrush.get();
    case kPathGradientBrush: return mPathGradientBrush.get();
    case kTextureBrush: return mTextureBrush.get();
    // With no known kind selected this is more than a lookup: it creates or recolours the solid
    // brush to black and makes it current.
    default: resetSolidBrush(); return mSolidBrush.get();
    }
}

void pzDeviceGDIPlus_OLD::resetSolidBrush() {
    if (mSolidBrush)
        mSolidBrush->SetColor(kOpaqueBlack);
    else
        mSolidBrush = std::make_unique<SolidBrush>(kOpaqueBlack);
    mBrushKind = kSolidBrush;
}

// Leaves its result in the member for the paint's type and records which one in mBrushKind;
// fillShape then collects it through getCurrentBrush. The bounds matter only to gradients and
// textures, which are placed on them.
void pzDeviceGDIPlus_OLD::setUpBrush(const pzPaintOLD* paint, const pzRect2D& bounds) {
    switch (paint->getID()) {
    case pzPaintOLD::kBasic: {
        const auto& basic = static_cast<const pzBasicPaint&>(*paint);
        if (basic.hasBWPattern()) {
            setUpOneBitPatternBrush(basic);
        } else if (basic.hasColorPattern()) {
            setUpColorPatternBrush(basic);
        } else {
            // The solid brush is created once and afterwards only recoloured, so the black given
            // here is replaced on the next line.
            if (!mSolidBrush)
                mSolidBrush = std::make_unique<SolidBrush>(kOpaqueBlack);
            mSolidBrush->SetColor(colorOf(basic));
            mBrushKind = kSolidBrush;
        }
        break;
    }
    case pzPaintOLD::kLinearGradient:
        setUpLinearGradientBrush(static_cast<const pzLinearGradient&>(*paint), bounds);
        break;
    case pzPaintOLD::kRadialGradient:
        setUpPathGradientBrush(static_cast<const pzRadialGradient&>(*paint), bounds);
        break;
    case pzPaintOLD::kTexture: setUpTexturePaintBrush(static_cast<const pzTexturePaintOLD&>(*paint), bounds); break;
    default: resetSolidBrush(); break;
    }
}

// Each call builds a new brush, so no translation from an earlier texture paint carries over;
// setUpTexturePaintBrush adds its own afterwards.
void pzDeviceGDIPlus_OLD::setUpTextureBrush(Bitmap& bitmap) {
    mTextureBrush = std::make_unique<TextureBrush>(&bitmap, WrapModeTile);
    mBrushKind = kTextureBrush;
}

// One-bit patterns: the pattern's own bits (a set bit shows white, a clear one the paint's
// colour, both with the paint's alpha), or the nearest hatch style.
void pzDeviceGDIPlus_OLD::setUpOneBitPatternBrush(const pzBasicPaint& paint) {
    const std::int16_t index = paint.getPatternIndex();
    const Color foreground = colorOf(paint);
    if (!kUsePatternBitmaps) {
        mHatchBrush = std::make_unique<HatchBrush>(pzGDIPlusPatterns::hatchStyleOf(index), foreground,
                                                   Color(255, 255, 255, 255));
        mBrushKind = kHatchBrush;
        return;
    }
    // Pattern indices count from 1 and the bitmaps from 0: index 1 selects bitmap 0.
    const Trelvin::pzPatternBitmap pattern(index - 1);
    const std::int32_t w = pattern.getWidth(), h = pattern.getHeight();
    Bitmap bitmap(w, h, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Ok) {
        setError(pzError::kOutOfMemory, at(L"/setUpOneBitPatternBrush/1"));
        return;
    }
    const Color background(foreground.GetA(), 255, 255, 255);
    for (std::int32_t y = 0; y < h; ++y) {
        // One element holds a whole row of the pattern; isBitSet picks column x out of it, given
        // the width.
        const std::uint8_t row = pattern.getElement(static_cast<std::uint32_t>(y));
        for (std::int32_t x = 0; x < w; ++x)
            bitmap.SetPixel(x, y, pzGDIPlusPatterns::isBitSet(row, w, x) ? background : foreground);
    }
    setUpTextureBrush(bitmap);
}

void pzDeviceGDIPlus_OLD::setUpColorPatternBrush(const pzBasicPaint& paint) {
    // Colour patterns start at index 65, which selects texture 0; index 70 selects texture 5.
    const Trelvin::pzTexturePaint texture(paint.getPatternIndex() - 65);
    const std::int32_t w = texture.getWidth(), h = texture.getHeight();
    std::vector<std::uint8_t> rgb;
    texture.getData(rgb);
    // The data must hold exactly three bytes a pixel, 192 for 8 by 8, or the loop below would read
    // past its end. The sign tests come first because a negative size would turn into a huge
    // unsigned one.
    if (w <= 0 || h <= 0 || rgb.size() != static_cast<std::size_t>(w) * 3 * static_cast<std::size_t>(h)) {
        setError(pzError::kOutOfMemory, at(L"/setUpColorPatternBrush/1"));
        return;
    }
    Bitmap bitmap(w, h, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Ok) {
        setError(pzError::kOutOfMemory, at(L"/setUpColorPatternBrush/2"));
        return;
    }
    const BYTE alpha = component(paint.getAlpha());
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            // Rows follow each other without padding: at width 8, pixel (2, 1) starts at 3 * (1 *
            // 8 + 2) = 30, with red, green and blue in bytes 30 to 32.
            const std::size_t at3 = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
            bitmap.SetPixel(x, y, Color(alpha, rgb[at3], rgb[at3 + 1], rgb[at3 + 2]));
        }
    setUpTextureBrush(bitmap);
}

// Gradients -----------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::setUpLinearGradientBrush(const pzLinearGradient& gradient, const pzRect2D& bounds) {
    mLinearGradientBrush.reset();
    Trelvin::pzPoint2D start, end;
    gradient.map(bounds, start, end);
    // A coordinate that is infinite or not a number becomes 0 before it reaches GDI+.
    const auto finite = [](double v) { return std::isfinite(v) ? static_cast<REAL>(v) : 0.0f; };
    mLinearGradientBrush = std::make_unique<LinearGradientBrush>(
        PointF{finite(start.getX()), finite(start.getY())}, PointF{finite(end.getX()), finite(end.getY())},
        Color(255, 255, 255, 255), kOpaqueBlack);
    mLinearGradientBrush->SetWrapMode(WrapModeTile);
    if (isError())
        return;
    applyStops(*mLinearGradientBrush, pzGDIPlusStops::of(gradient, false), gradient.getUseGammaCorrection());
    // The kind is switched only once the stops are in; after an error the previously current brush
    // stays selected.
    mBrushKind = kLinearGradientBrush;
}

pzGDIPlusEllipse pzGDIPlusEllipse::of(const pzRadialGradient& gradient, const pzRect2D& b) {
    // Empty bounds give an empty ellipse (a brush that paints nothing), never NaN.
    const double w = b.getWidth(), h = b.getHeight();
    // The angle of the bounds' diagonal; its cosine and sine split a length along the diagonal
    // into a horizontal and a vertical part. For empty bounds atan2(0, 0) is 0.
    const double theta = std::atan2(h, w);
    pzRect2D scaled(b.getMidX() - w * kPathGradientScale / 2, b.getMidY() - h * kPathGradientScale / 2,
                    w * kPathGradientScale, h * kPathGradientScale);
    // Bounds of 300 by 400 have a diagonal of 500, so d is about 707.1. An unscaled radius of 1
    // gives t = 353.6, and with cosine 0.6 and sine 0.8 the ellipse is about 424.3 by 565.7, which
    // is sqrt 2 times the bounds.
    const double d = std::sqrt(scaled.getDiagonalSq());
    const double t = gradient.getIsRadiusScalable() ? gradient.getScaledRadius(scaled.getWidth(), scaled.getHeight())
                                                    : 0.5 * gradient.getRadius() * d;
    const double rx = kPathGradientFactor * t * std::cos(theta);
    const double ry = kPathGradientFactor * t * std::sin(theta);
    pzGDIPlusEllipse e;
    e.x = b.getMidX() - rx / 2;
    e.y = b.getMidY() - ry / 2;
    e.width = rx;
    e.height = ry;
    // The centre is a fraction of the unscaled bounds, independent of the radius: left 10, width
    // 200 and a centre of 0.25 give 60.
    e.centerX = b.getLeft() + w * gradient.getCenterPoint().getX();
    e.centerY = b.getTop() + h * gradient.getCenterPoint().getY();
    return e;
}

// The radius is taken unscaled, as the callers ask, on the device's own copy of the paint.
void pzDeviceGDIPlus_OLD::setUpPathGradientBrush(const pzRadialGradient& gradient, const pzRect2D& bounds) {
    mPathGradientBrush.reset();
    // The caller's gradient is const and must keep its flag, so only the copy is switched to the
    // unscaled radius. Everything below reads the copy, which lives until the function returns.
    std::unique_ptr<pzPaintOLD> copy = pzPaintOLD::createCopy(&gradient);
    auto& own = static_cast<pzRadialGradient&>(*copy);
    own.setIsRadiusScalable(false);
    const pzGDIPlusEllipse e = pzGDIPlusEllipse::of(own, bounds);
    GraphicsPath path;
    path.AddEllipse(static_cast<REAL>(e.x), static_cast<REAL>(e.y), static_cast<REAL>(e.width),
                    static_cast<REAL>(e.height));
    mPathGradientBrush = std::make_unique<PathGradientBrush>(&path);
    mPathGradientBrush->SetCenterPoint(PointF{static_cast<REAL>(e.centerX), static_cast<REAL>(e.centerY)});
    if (isError())
        return;
    // Mirrored, because the brush counts positions from the ellipse's edge inwards while the
    // gradient counts them from its centre outwards.
    applyStops(*mPathGradientBrush, pzGDIPlusStops::of(own, true), own.getUseGammaCorrection());
    mBrushKind = kPathGradientBrush;
}

// Textures ---------------------------------------------------------------------------------------------

namespace {

// Tells the picture where to land before it is drawn. The paint must have an image, which both
// callers check first.
void setUpMapping(const pzTexturePaintOLD& paint, const pzRect2D& b) {
    pzImageMapping* mapping = paint.getImage()->getMapping();
    if (!mapping)
        return;
    // The destination is given by its four edges, not by a corner and a size.
    const float dest[4] = {static_cast<float>(b.getLeft()), static_cast<float>(b.getTop()),
                           static_cast<float>(b.getRight()), static_cast<float>(b.getBottom())};
    if (paint.doStackImage())
        mapping->setUpDestinationRect(dest, paint.getAnchorBounds(), paint.getAlignment());
    else
        mapping->setUpDestinationRect(dest);
}

} // namespace

// The picture is drawn once into a bitmap of the bounds, whose tiles start at the bounds'
// corner.
void pzDeviceGDIPlus_OLD::setUpTexturePaintBrush(const pzTexturePaintOLD& paint, const pzRect2D& b) {
    if (!paint.getImage())
        return;
    // The size is rounded to whole pixels: a width of 99.6 gives a bitmap 100 wide.
    const auto w = static_cast<INT>(b.getWidth() + 0.5), h = static_cast<INT>(b.getHeight() + 0.5);
    Bitmap bitmap(w, h, mGraphics.get());
    if (bitmap.GetLastStatus() != Ok) {
        setError(pzError::kOutOfMemory, at(L"/setUpTexturePaintBrush/1"));
        return;
    }
    // The mapping has to be in place before the image is drawn, since it decides where the picture
    // goes.
    setUpMapping(paint, b);
    drawImageIntoBitmap(paint.getImage(), bitmap, static_cast<float>(b.getLeft()), static_cast<float>(b.getTop()));
    setUpTextureBrush(bitmap);
    // Tiles are otherwise aligned to the origin: with bounds at (30, 40) the move puts the
    // bitmap's first pixel there instead of at (0, 0).
    mTextureBrush->TranslateTransform(static_cast<REAL>(b.getLeft()), static_cast<REAL>(b.getTop()));
}

void pzDeviceGDIPlus_OLD::fillWithTexture(const pzPaintOLD* paint, const GraphicsPath& path, const pzRect2D& bounds) {
    const auto& texture = static_cast<const pzTexturePaintOLD&>(*paint);
    if (!texture.getImage() || !mGraphics)
        return;
    // The clip is saved because the shape's outline is about to narrow it. Intersecting keeps a
    // clip the caller has set in force, and putting the saved region back at the end undoes just
    // this change. A return added in between would leave later drawing confined to this shape.
    Region saved;
    mGraphics->GetClip(&saved);
    mGraphics->SetClip(&path, CombineModeIntersect);
    setUpMapping(texture, bounds);
    drawImage(texture.getImage());
    mGraphics->SetClip(&saved, CombineModeReplace);
}
