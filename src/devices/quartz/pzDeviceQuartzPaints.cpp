// How the Quartz device paints the current path: colours, one-bit and colour patterns,
// gradients rendered into a pattern cell, and textures drawn through a clip.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzMath.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzTexturePaint.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "values/pzColorOLD.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Trelvin::pzMath;
using Trelvin::pzRect2D;
using pzQuartzSupport::cg;

// Pattern indices up to this number are one-bit masks. Colour patterns follow them, so index 65
// becomes colour pattern number 1.
constexpr std::int16_t kNumOfBWPatterns = 64;
constexpr int kBWCellSize = 8;

// The colour stops of a gradient as the shading function reads them: per stop red, green,
// blue, alpha (0..1) and offset.
struct ColorStops {
    std::vector<float> values;   // 5 per stop
    std::size_t count() const { return values.size() / 5; }
    float component(std::size_t stop, std::size_t j) const { return values[5 * stop + j]; }
    float offset(std::size_t stop) const { return values[5 * stop + 4]; }
};

// The caller owns the result; makeStopFunction hands it to Quartz, which gives it back to
// releaseStops. Stops keep the gradient's order, and the search in evaluateColorStops reads their
// offsets as ascending.
ColorStops* makeStops(const pzGradientPaint& gradient) {
    auto* stops = new ColorStops;
    for (std::int32_t i = 0; i < gradient.getNumOfColors(); ++i) {
        const pzColorOLD* color = gradient.getNthColor(i);
        stops->values.insert(stops->values.end(), {color->getRedFactor(), color->getGreenFactor(),
                                                   color->getBlueFactor(), color->getAlphaFactor(),
                                                   gradient.getNthOffset(i)});
    }
    return stops;
}

// Linear interpolation between the stops around t, unpremultiplied; the end colours hold
// outside them.
void evaluateColorStops(void* info, const CGFloat* in, CGFloat* out) {
    const auto& stops = *static_cast<const ColorStops*>(info);
    const std::size_t n = stops.count();
    const double t = in[0];
    // Without stops the result is fully transparent black.
    if (n == 0) {
        for (int j = 0; j < 4; ++j)
            out[j] = 0.0;
        return;
    }
    // Looks for k, the first stop that lies beyond t. For offsets 0, 0.4 and 1, t = 0.5 gives k =
    // 2 and a mix of stops 1 and 2 with f = 0.1 / 0.6, about 0.17. Where two stops share an
    // offset, the later one wins at exactly that t, which makes a hard colour edge.
    std::size_t k = 0;
    if (t >= stops.offset(0)) {
        for (k = 1; k < n && !(t < stops.offset(k)); ++k) {
        }
        // No stop lies beyond t, so the last colour holds.
        if (k == n) {
            for (std::size_t j = 0; j < 4; ++j)
                out[j] = stops.component(n - 1, j);
            return;
        }
    }
    // k is still 0 only when t comes before the first stop.
    if (k == 0) {
        for (std::size_t j = 0; j < 4; ++j)
            out[j] = stops.component(0, j);
        return;
    }
    // The search leaves offset(k - 1) <= t < offset(k), so the division has a positive span for
    // ordinary numbers.
    const double span = stops.offset(k) - stops.offset(k - 1);
    const double f = span > 0.0 ? (t - stops.offset(k - 1)) / span : 1.0;
    for (std::size_t j = 0; j < 4; ++j)
        out[j] = cg((1.0 - f) * stops.component(k - 1, j) + f * stops.component(k, j));
}

void releaseStops(void* info) { delete static_cast<ColorStops*>(info); }

// Describes one input and four outputs, each limited to 0..1. The caller must release the
// function; the stops live until Quartz drops its last reference and calls releaseStops.
CGFunctionRef makeStopFunction(const pzGradientPaint& gradient) {
    static const CGFloat domain[] = {0.0, 1.0};
    static const CGFloat range[] = {0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0};
    static const CGFunctionCallbacks callbacks{0, evaluateColorStops, releaseStops};
    return CGFunctionCreate(makeStops(gradient), 1, domain, 4, range, &callbacks);
}

// The image is drawn at one unit per pixel, which fits because setUpGradientPattern gives the cell
// the image's pixel size.
void drawImageCell(void* info, CGContext* context) {
    auto* image = static_cast<CGImageRef>(info);
    if (image)
        CGContextDrawImage(context, CGRectMake(0.0, 0.0, static_cast<CGFloat>(CGImageGetWidth(image)),
                                               static_cast<CGFloat>(CGImageGetHeight(image))),
                           image);
}

// The pattern holds the image reference that setUpGradientPattern created, and it is given up here
// when the pattern is destroyed.
void releaseImageCell(void* info) {
    if (info)
        CGImageRelease(static_cast<CGImageRef>(info));
}

// A pattern cell over an image made from pixels that the image owns.
CGImageRef makeImage(std::vector<unsigned char>&& pixels, std::size_t width, std::size_t height,
                     std::size_t bitsPerPixel, CGColorSpaceRef space, CGBitmapInfo info) {
    // The pixels move to the heap because Quartz may read them long after this call returns. The
    // provider's callback deletes them once nothing refers to the provider.
    auto* owned = new std::vector<unsigned char>(std::move(pixels));
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        owned, owned->data(), owned->size(),
        [](void* holder, const void*, std::size_t) { delete static_cast<std::vector<unsigned char>*>(holder); });
    if (!provider) {
        // Without a provider the callback will not run, so the pixels must be deleted by hand.
        delete owned;
        return nullptr;
    }
    CGImageRef image = CGImageCreate(width, height, 8, bitsPerPixel, width * bitsPerPixel / 8, space, info, provider,
                                     nullptr, false, kCGRenderingIntentDefault);
    // The image keeps its own reference to the provider. If no image was made, this release is the
    // last one and frees the pixels.
    CGDataProviderRelease(provider);
    return image;
}

// The pattern matrix that stands a cell upright on the shape: pattern point (px, py) goes
// to default-space point (left - 0.5 + px, pageHeight - bottom - 0.5 - py).
CGAffineTransform cellMatrix(const pzRect2D& bounds, float pageHeight) {
    // Default space counts y upwards while the bounds count it downwards, hence the page height
    // and the flip. The scale acts on a pattern point before the translation does. With a page
    // height of 800, left 100 and bottom 250, the pattern origin lands at (99.5, 549.5) and the
    // pattern point (0, 10) at (99.5, 539.5).
    CGAffineTransform m = CGAffineTransformMakeTranslation(static_cast<float>(bounds.getLeft() - 0.5),
                                                           static_cast<float>(pageHeight - bounds.getBottom() - 0.5));
    return CGAffineTransformScale(m, 1.0, -1.0);
}

} // namespace

// Dispatch ----------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::fillPath(const pzPaintOLD* paint, const pzRect2D& bounds, std::int32_t winding) {
    paintPath(paint, bounds, true, winding);
}

void pzDeviceQuartz_OLD::drawPath(const pzPaintOLD* paint, const pzRect2D& bounds) {
    // The winding argument has no effect on a stroke.
    paintPath(paint, bounds, false, 0);
}

// Fills or strokes the current path with the paint; the caller's saved state undoes every
// colour, pattern and clip set here.
void pzDeviceQuartz_OLD::paintPath(const pzPaintOLD* paint, const pzRect2D& bounds, bool isFill,
                                   std::int32_t winding) {
    const bool evenOdd = winding == kWindingEvenOdd;
    // Quartz empties the context's path whenever it is filled, stroked or used as a clip, so every
    // further pass has to add mPath again.
    const auto addPath = [this] {
        CGContextBeginPath(mContext);
        CGContextAddPath(mContext, mPath);
    };
    const auto paintIt = [&] {
        if (!isFill)
            CGContextStrokePath(mContext);
        else if (evenOdd)
            CGContextEOFillPath(mContext);
        else
            CGContextFillPath(mContext);
    };
    const auto setColor = [&](CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
        if (isFill)
            CGContextSetRGBFillColor(mContext, r, g, b, a);
        else
            CGContextSetRGBStrokeColor(mContext, r, g, b, a);
    };
    // A pattern made by a set-up is set and released; none (or an error) paints nothing more.
    const auto usePattern = [&](CGPattern* pattern, const CGFloat* components) {
        // The error check matters even when there is a pattern: a gradient set-up can record a
        // failed shading and still return its cell. That pattern is released unused, and false
        // tells the caller to stop.
        if (isError() || !pattern) {
            if (pattern)
                CGPatternRelease(pattern);
            return false;
        }
        if (isFill)
            CGContextSetFillPattern(mContext, pattern, components);
        else
            CGContextSetStrokePattern(mContext, pattern, components);
        // The graphics state retains the pattern it was given, so the reference from the set-up
        // can go at once.
        CGPatternRelease(pattern);
        return true;
    };

    addPath();
    switch (paint->getID()) {
    case pzPaintOLD::kBasic: {
        const auto& basic = static_cast<const pzBasicPaint&>(*paint);
        const CGFloat alpha = basic.getAlphaFactor();
        if (basic.hasColorPattern()) {
            const CGFloat components[] = {alpha};
            // A coloured pattern brings its own colours, so its only component is the alpha.
            if (!usePattern(setUpColorPattern(basic.getPatternIndex() - kNumOfBWPatterns, isFill), components))
                return;
        } else if (basic.hasBWPattern()) {
            // A white underlay where the mask's bits are 1, the paint's colour where they are 0.
            setColor(1.0, 1.0, 1.0, alpha);
            // This pass uses up the path, so it is added again for the mask pass that the shared
            // paintIt() at the end carries out.
            paintIt();
            addPath();
            // A mask pattern has no colour of its own. It takes the three colour values and the
            // alpha from here, matching the base colour space chosen in setUpBWPattern.
            const CGFloat components[] = {basic.getRedFactor(), basic.getGreenFactor(), basic.getBlueFactor(), alpha};
            if (!usePattern(setUpBWPattern(basic.getPatternIndex(), isFill), components))
                return;
        } else {
            setColor(basic.getRedFactor(), basic.getGreenFactor(), basic.getBlueFactor(), alpha);
        }
        break;
    }
    case pzPaintOLD::kLinearGradient:
    case pzPaintOLD::kRadialGradient: {
        // The alpha is 1 because each gradient stop already carries its own transparency.
        const CGFloat components[] = {1.0};
        if (!usePattern(setUpGradientPattern(paint, bounds.getWidth(), bounds.getHeight(), isFill,
                                             cellMatrix(bounds, getHeight())),
                        components))
            return;
        break;
    }
    case pzPaintOLD::kTexture: {
        const auto& texture = static_cast<const pzTexturePaintOLD&>(*paint);
        if (!texture.getImage() || !isFill)
            return;   // a texture outline has no cell to repeat: it leaves no mark
        if (evenOdd)
            CGContextEOClip(mContext);
        else
            CGContextClip(mContext);
        // The destination must be set before drawImage, which reads it back from the image's
        // mapping. The clip made from the path keeps the picture inside the shape.
        setUpTextureMapping(&texture, bounds);
        drawImage(texture.getImage());
        // Returns instead of breaking, because the clip has used up the path and the picture is
        // already drawn.
        return;
    }
    default: return;
    }
    // The common last step for plain colours, patterns and gradients: the colour or pattern is set
    // and the path is waiting in the context.
    paintIt();
}

// Patterns ----------------------------------------------------------------------------------------

namespace {

// One-bit 8 x 8 mask cell: 0 bits are painted in the pattern's colour.
void drawBWCell(void* info, CGContext* context) {
    // Pattern numbers count from 1 here and bitmap indices from 0.
    const auto index = *static_cast<const std::int32_t*>(info);
    const Trelvin::pzPatternBitmap pattern(index - 1);
    std::vector<unsigned char> bytes(kBWCellSize);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(kBWCellSize); ++row)
        bytes[row] = pattern.getElement(row);
    // As in makeImage, the bytes must outlive this function, and the provider's callback deletes
    // them.
    auto* owned = new std::vector<unsigned char>(std::move(bytes));
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        owned, owned->data(), owned->size(),
        [](void* holder, const void*, std::size_t) { delete static_cast<std::vector<unsigned char>*>(holder); });
    if (!provider) {
        delete owned;
        return;
    }
    // One bit per pixel and one byte per row. In an image mask a 0 bit paints and a 1 bit leaves
    // the ground alone, so a row of 0x0F paints its left four pixels and lets the white underlay
    // show in the right four.
    CGImageRef mask = CGImageMaskCreate(kBWCellSize, kBWCellSize, 1, 1, 1, provider, nullptr, false);
    CGDataProviderRelease(provider);
    if (!mask)
        return;
    // No colour is set here, since an uncoloured cell must take the one passed along with the
    // pattern.
    CGContextDrawImage(context, CGRectMake(0.0, 0.0, kBWCellSize, kBWCellSize), mask);
    CGImageRelease(mask);
}

// A 64 x 64 RGB colour pattern cell.
void drawColorCell(void* info, CGContext* context) {
    const auto number = *static_cast<const std::int32_t*>(info);
    const Trelvin::pzTexturePaint texture(number - 1);
    std::vector<std::uint8_t> rgb;
    texture.getData(rgb);
    const auto w = static_cast<std::size_t>(texture.getWidth());
    const auto h = static_cast<std::size_t>(texture.getHeight());
    // Every byte starts at 255, which makes the pixels opaque, so premultiplied and plain colour
    // values are the same. Should the RGB data be too short, the remaining pixels stay white.
    std::vector<unsigned char> rgba(w * h * 4, 255);
    for (std::size_t i = 0; i < w * h && 3 * i + 2 < rgb.size(); ++i)
        for (std::size_t j = 0; j < 3; ++j)
            rgba[4 * i + j] = rgb[3 * i + j];
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = makeImage(std::move(rgba), w, h, 32, space, kCGImageAlphaPremultipliedLast);
    CGColorSpaceRelease(space);
    if (!image)
        return;
    CGContextDrawImage(context, CGRectMake(0.0, 0.0, static_cast<CGFloat>(w), static_cast<CGFloat>(h)), image);
    CGImageRelease(image);
}

// The number lives on the heap because Quartz calls the cell drawer after the set-up has returned;
// this frees it together with the pattern.
void releaseIndex(void* info) { delete static_cast<std::int32_t*>(info); }

} // namespace

// The pattern colour space has to be in place before usePattern sets the pattern itself. The
// caller receives a reference that usePattern releases. A null result means that nothing more is
// painted.
CGPattern* pzDeviceQuartz_OLD::setUpBWPattern(std::int32_t index, bool isFill) {
    CGColorSpaceRef space = CGColorSpaceCreatePattern(mColorSpace);
    if (!space)
        return nullptr;
    if (isFill)
        CGContextSetFillColorSpace(mContext, space);
    else
        CGContextSetStrokeColorSpace(mContext, space);
    CGColorSpaceRelease(space);
    static const CGPatternCallbacks callbacks{0, drawBWCell, releaseIndex};
    // The false argument marks the cell as uncoloured, so one mask can serve any paint colour.
    return CGPatternCreate(new std::int32_t(index), CGRectMake(0.0, 0.0, kBWCellSize, kBWCellSize),
                           CGAffineTransformIdentity, kBWCellSize, kBWCellSize, kCGPatternTilingConstantSpacing, false,
                           &callbacks);
}

CGPattern* pzDeviceQuartz_OLD::setUpColorPattern(std::int32_t number, bool isFill) {
    CGColorSpaceRef space = CGColorSpaceCreatePattern(mColorSpace);
    if (!space)
        return nullptr;
    if (isFill)
        CGContextSetFillColorSpace(mContext, space);
    else
        CGContextSetStrokeColorSpace(mContext, space);
    CGColorSpaceRelease(space);
    // This texture is only asked for its size; drawColorCell makes its own when Quartz needs the
    // cell.
    const Trelvin::pzTexturePaint probe(number - 1);
    const auto w = static_cast<CGFloat>(probe.getWidth());
    const auto h = static_cast<CGFloat>(probe.getHeight());
    static const CGPatternCallbacks callbacks{0, drawColorCell, releaseIndex};
    return CGPatternCreate(new std::int32_t(number), CGRectMake(0.0, 0.0, w, h), CGAffineTransformIdentity, w, h,
                           kCGPatternTilingConstantSpacing, true, &callbacks);
}

// Gradients -----------------------------------------------------------------------------------------

// The gradient is rendered into a bitmap of the shape's box, which becomes the one cell of
// a coloured pattern.
CGPattern* pzDeviceQuartz_OLD::setUpGradientPattern(const pzPaintOLD* paint, double width, double height,
                                                    bool isFill, const CGAffineTransform& matrix) {
    // Sizes are rounded up to whole pixels, so a width of 10.2 gives 11, and each side is limited
    // to kMaxPixelSide. A box without width or height has no cell and returns null with no error.
    const auto w = static_cast<std::uint32_t>(std::ceil(std::min(width, double(kMaxPixelSide))));
    const auto h = static_cast<std::uint32_t>(std::ceil(std::min(height, double(kMaxPixelSide))));
    if (w == 0 || h == 0)
        return nullptr;
    CGColorSpaceRef rgb = CGColorSpaceCreateWithName(kCGColorSpaceGenericRGB);
    if (!rgb) {
        setError(pzError::kOutOfMemory, at(L"/setUpGradientPattern/1"));
        return nullptr;
    }
    std::vector<unsigned char> pixels;
    // An allocation failure is turned into a device error here, and no exception leaves the
    // method. The colour space has to be released on each early exit.
    try {
        pixels.assign(std::size_t{4} * w * h, 0);
    } catch (...) {
        CGColorSpaceRelease(rgb);
        setError(pzError::kOutOfMemory, at(L"/setUpGradientPattern/2"));
        return nullptr;
    }
    // The context draws straight into the vector's memory, four bytes per pixel, so the vector
    // must keep its size and place while the context exists.
    CGContextRef cell = CGBitmapContextCreate(pixels.data(), w, h, 8, std::size_t{4} * w, rgb,
                                              kCGImageAlphaPremultipliedLast);
    if (!cell) {
        CGColorSpaceRelease(rgb);
        setError(pzError::kOutOfMemory, at(L"/setUpGradientPattern/3"));
        return nullptr;
    }
    CGContextClearRect(cell, CGRectMake(0.0, 0.0, cg(w), cg(h)));
    if (paint->getID() == pzPaintOLD::kLinearGradient) {
        setUpLinearGradient(cell, static_cast<const pzLinearGradient*>(paint), pzRect2D(double(w), double(h)));
    } else {
        // A radial gradient is computed in a square and squeezed to the cell.
        if (width > height)
            CGContextScaleCTM(cell, 1.0, static_cast<float>(h) / static_cast<float>(w));
        else
            CGContextScaleCTM(cell, static_cast<float>(w) / static_cast<float>(h), 1.0);
        // The square's side is the longer side of the cell. For a 200 by 100 cell, y is scaled by
        // 0.5 and the gradient is computed in a 200 by 200 square, so its circles come out as
        // ellipses.
        setUpRadialGradient(cell, static_cast<const pzRadialGradient*>(paint), pzRect2D(double(std::max(w, h))));
    }
    // The context must go before its pixel buffer is moved into the image.
    CGContextRelease(cell);
    CGImageRef image = makeImage(std::move(pixels), w, h, 32, rgb, kCGImageAlphaPremultipliedLast);
    CGColorSpaceRelease(rgb);
    if (!image) {
        setError(pzError::kOutOfMemory, at(L"/setUpGradientPattern/5"));
        return nullptr;
    }
    // A coloured pattern needs no base colour space, hence the null argument.
    CGColorSpaceRef space = CGColorSpaceCreatePattern(nullptr);
    if (!space) {
        // The pattern that would have taken over the image does not exist yet, so the image is
        // released here.
        CGImageRelease(image);
        return nullptr;
    }
    if (isFill)
        CGContextSetFillColorSpace(mContext, space);
    else
        CGContextSetStrokeColorSpace(mContext, space);
    CGColorSpaceRelease(space);
    static const CGPatternCallbacks callbacks{0, drawImageCell, releaseImageCell};
    // The pattern takes over the image and frees it through releaseImageCell. The steps are one
    // unit longer than the box: for a box from x = 20 to 120, cells start at 19.5 and 120.5, so
    // the next one begins past the right edge.
    return CGPatternCreate(image, CGRectMake(0.0, 0.0, cg(w), cg(h)), matrix, static_cast<float>(width + 1.0),
                           static_cast<float>(height + 1.0), kCGPatternTilingConstantSpacing, true, &callbacks);
}

void pzDeviceQuartz_OLD::setUpLinearGradient(CGContext* context, const pzLinearGradient* gradient,
                                             const pzRect2D& rect) {
    if (gradient->getNumOfColors() == 0)
        return;   // a gradient without stops paints nothing
    Trelvin::pzPoint2D start, end;
    // Places the gradient's axis in the cell's rectangle, in pixels of the cell.
    gradient->map(rect, start, end);
    const CGPoint from = pzQuartzSupport::snapAxisStart(start.getX(), start.getY());
    const CGPoint to = pzQuartzSupport::snapAxisEnd(end.getX(), end.getY());
    CGFunctionRef function = makeStopFunction(*gradient);
    // Both ends are extended, so the parts of the cell before and after the axis take the first
    // and the last colour.
    CGShadingRef shading = CGShadingCreateAxial(mColorSpace, from, to, function, true, true);
    // The shading holds its own reference to the function, so this one can be dropped even before
    // drawing.
    CGFunctionRelease(function);
    if (!shading) {
        // The caller still builds its pattern after this; usePattern sees the error and discards
        // it.
        setError(pzError::kOutOfMemory, at(L"/setUpLinearGradient/2"));
        return;
    }
    CGContextDrawShading(context, shading);
    CGShadingRelease(shading);
}

void pzDeviceQuartz_OLD::setUpRadialGradient(CGContext* context, const pzRadialGradient* gradient,
                                             const pzRect2D& rect) {
    if (gradient->getNumOfColors() == 0)
        return;
    const double left = rect.getLeft(), top = rect.getTop(), w = rect.getWidth(), h = rect.getHeight();
    // Centre and focal point are fractions of the rectangle, so (0.5, 0.5) in a 200 by 200 square
    // is (100, 100).
    const CGPoint c{static_cast<float>(w * gradient->getCenterPoint().getX() + left),
                    static_cast<float>(h * gradient->getCenterPoint().getY() + top)};
    CGPoint f{static_cast<float>(w * gradient->getFocalPoint().getX() + left),
              static_cast<float>(h * gradient->getFocalPoint().getY() + top)};
    // A radius that is not scalable is measured against half the diagonal: in a 200 by 200 square,
    // a radius of 1 gives about 141.4.
    float r = gradient->getIsRadiusScalable() ? static_cast<float>(gradient->getScaledRadius(w, h))
                                              : static_cast<float>(rect.getDiagonal() * (gradient->getRadius() * 0.5));
    // The limit stays 0.01 below the radius. A smaller radius is raised to 0.01 with a limit of 0,
    // so that the end circle does not vanish.
    float limit = 0.0f;
    if (r >= 0.01f)
        limit = r - 0.01f;
    else
        r = 0.01f;
    const float dx = static_cast<float>(f.x - c.x);
    const float dy = static_cast<float>(f.y - c.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    // The extra 0.01 in the divisor keeps the new distance below r: with r = 50 and a focal point
    // 80 to the right, it becomes 50 * 80 / 80.01, about 49.994. One circle then lies within the
    // other, and the extended shading can cover the whole cell.
    if (d > limit)   // the focal point is pulled inside the circle
        f = CGPoint{c.x + r * dx / (d + 0.01f), c.y + r * dy / (d + 0.01f)};
    CGFunctionRef function = makeStopFunction(*gradient);
    CGShadingRef shading = CGShadingCreateRadial(mColorSpace, c, 0.0, f, r, function, true, true);
    CGFunctionRelease(function);
    if (!shading) {
        setError(pzError::kOutOfMemory, at(L"/setUpRadialGradient/2"));
        return;
    }
    CGContextDrawShading(context, shading);
    CGShadingRelease(shading);
}

// Textures -------------------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::setUpTextureMapping(const pzTexturePaintOLD* texture, const pzRect2D& bounds) {
    // The mapping belongs to the texture's image, so every call overwrites the destination left by
    // the previous paint, even though the texture is const. Without a mapping nothing is set, and
    // drawImage then draws nothing.
    pzImageMapping* mapping = texture->getImage() ? texture->getImage()->getMapping() : nullptr;
    if (!mapping)
        return;
    const float dest[4] = {static_cast<float>(bounds.getLeft()), static_cast<float>(bounds.getTop()),
                           static_cast<float>(bounds.getRight()), static_cast<float>(bounds.getBottom())};
    // A stacked image also needs the anchor rectangle and alignment that place its copies;
    // otherwise the shape's box alone sets the destination.
    if (texture->doStackImage())
        mapping->setUpDestinationRect(dest, texture->getAnchorBounds(), texture->getAlignment());
    else
        mapping->setUpDestinationRect(dest);
}
