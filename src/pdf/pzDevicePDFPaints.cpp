// Colours, transparency and strokes; fill and border paints; gradients as shadings; the
// patterns that wrap the pictures behind one-bit and colour patterns, gradients of varying
// alpha and textures (the pictures themselves are drawn by each branch's rasterisers).
#include "pdf/pzDevicePDF_OLD.h"

#include "base/pzMath.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzTexturePaint.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDashStyle.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "pdf/pzPDFFormat.h"
#include "values/pzColorOLD.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Trelvin::pzMath;
using Trelvin::pzPatternBitmap;
using Trelvin::pzPDFColorSpaceABC;
using Trelvin::pzPDFFormat;
using Trelvin::pzPDFStream;
using Trelvin::pzPDFTilingPattern;
using Trelvin::pzPDFXObjectImage;
using Trelvin::pzRect2D;
using Trelvin::pzTexturePaint;

namespace {

// Line width and miter limit are written only where they differ from PDF's initial values
// by more than this (taken in single precision).
constexpr double kStyleThreshold = static_cast<double>(0.001f);
constexpr double kInitialLineWidth = 1.0;
constexpr double kInitialMiterLimit = 10.0;
// Gradients: a first or last stop this far inside the axis gets a copy at the end, so that
// its colour fills the rest of the axis.
constexpr double kLinearStopThreshold = 0.001;
constexpr double kRadialStopThreshold = 0.01;
// The radial shading's circle never shrinks below this (in the unit square of the shape),
// and the focal point stays this far inside it.
constexpr double kMinRadius = 0.01;
// Applied to a radius that does not scale with the shape: a radius of 1 becomes 0.707 in the unit
// square.
constexpr double kUnscaledRadiusFactor = 0.707;

// The two operators are spelled differently on purpose: a space is added here before the RGB
// operator but not before the grey one, so callers pass " G " but "RG ". A grey takes its single
// component from the red factor, and a null colour gives no text, which leaves the current colour
// in force.
std::string colorText(const pzColorOLD* color, const char* grayOperator, const char* rgbOperator) {
    if (color == nullptr)
        return "";
    if (color->isGray())
        return pzPDFFormat::toString(color->getRedFactor()) + grayOperator;
    return pzPDFFormat::toString(color->getRedFactor()) + " " +
           pzPDFFormat::toString(color->getGreenFactor()) + " " +
           pzPDFFormat::toString(color->getBlueFactor()) + " " + rgbOperator;
}

// Writes one stop as offset, red, green, blue, alpha. The colour is not checked for null, so a
// gradient must have a colour for each stop it counts.
void appendStop(std::vector<double>& stops, double offset, const pzColorOLD* color) {
    stops.push_back(offset);
    stops.push_back(color->getRedFactor());
    stops.push_back(color->getGreenFactor());
    stops.push_back(color->getBlueFactor());
    stops.push_back(color->getAlphaFactor());
}

// Five values per stop; the first and last stop copied to the ends of the axis when they lie
// inside it by more than the threshold. Empty for a gradient without stops.
std::vector<double> stopData(const pzGradientPaint* gradient, double threshold) {
    std::vector<double> stops;
    const std::int32_t count = gradient->getNumOfColors();
    // Leaves before the first and last stops are asked for. Both shading builders take the empty
    // list as a sign to add no resource.
    if (count < 1)
        return stops;
    const double first = gradient->getFirstOffset();
    const double last = gradient->getLastOffset();
    if (first > threshold)
        appendStop(stops, first, gradient->getFirstColor());
    // Stops go out in the gradient's own order; nothing here sorts them or drops duplicates.
    for (std::int32_t k = 0; k < count; ++k)
        appendStop(stops, gradient->getNthOffset(k), gradient->getNthColor(k));
    if (last < 1.0 - threshold)
        appendStop(stops, last, gradient->getLastColor());
    return stops;
}

// Maps the unit square onto the rectangle. With left 10, top 20, width 100 and height 50, the
// point (0.5, 0.5) lands on (60, 45). Radial shadings need this because their geometry is given in
// the unit square.
std::string rectMatrix(const pzRect2D& rect) {
    return pzPDFFormat::toString(rect.getWidth()) + " 0 0 " + pzPDFFormat::toString(rect.getHeight()) + " " +
           pzPDFFormat::toString(rect.getLeft()) + " " + pzPDFFormat::toString(rect.getTop()) + " cm ";
}

// The first stop speaks for the whole gradient, which holds only when its alpha is constant; both
// callers test that before coming here. Without a first colour the gradient counts as opaque.
double firstAlpha(const pzGradientPaint* gradient) {
    const pzColorOLD* first = gradient->getFirstColor();
    return first != nullptr ? first->getAlphaFactor() : 1.0;
}

} // namespace

// PDF's upper-case colour operators set the stroking colour and the lower-case ones the colour for
// fills, which is the whole difference between this and getFillColor.
std::string pzDevicePDF_OLD::getStrokeColor(const pzBasicPaint* paint) const {
    return paint != nullptr ? colorText(paint->getColor(), " G ", "RG ") : "";
}

std::string pzDevicePDF_OLD::getFillColor(const pzBasicPaint* paint) const {
    return paint != nullptr ? colorText(paint->getColor(), " g ", "rg ") : "";
}

// Returns the name of the graphics state resource. The alpha takes effect only once the caller
// writes that name followed by the gs operator.
std::string pzDevicePDF_OLD::addStrokeAlpha(double alpha) {
    return mResources.add(Trelvin::pzPDFExtGState("/CA", pzPDFFormat::toString(alpha)));
}

std::string pzDevicePDF_OLD::addFillAlpha(double alpha) {
    return mResources.add(Trelvin::pzPDFExtGState("/ca", pzPDFFormat::toString(alpha)));
}

// Writes only what differs from PDF's initial values and never resets anything. It therefore
// relies on the graphics state being at those values: after an earlier width of 5 in the same
// state, a stroke of width 1 would write no width and come out 5 wide. With flatCap, round and
// square caps are left out and PDF's initial butt cap stays.
void pzDevicePDF_OLD::setUpBasicStroke(const pzBasicStroke* stroke, bool flatCap) {
    if (stroke == nullptr)
        return;
    std::string text;
    // A width of 1.0005 is within the threshold of 1 and is left out, while 1.5 is written.
    const double width = stroke->getLineWidth();
    if (std::fabs(width - kInitialLineWidth) > kStyleThreshold)
        text += pzPDFFormat::toString(width) + " w ";
    // Dashes are drawn with butt ends, whatever the cap, so the gaps stay as long as given.
    if (stroke->hasDashStyle())
        text += "0 J ";
    else if (!flatCap && stroke->getLineCap() == pzStrokeOLD::kCapRound)
        text += "1 J ";
    else if (!flatCap && stroke->getLineCap() == pzStrokeOLD::kCapSquare)
        text += "2 J ";
    // PDF numbers a round join 1 and a bevel join 2, so the subtraction relies on the stroke's
    // constants being one higher. Other joins write nothing and keep PDF's initial miter join.
    const std::int16_t join = stroke->getLineJoin();
    if (join == pzStrokeOLD::kJoinRound || join == pzStrokeOLD::kJoinBevel)
        text += std::to_string(join - 1) + " j ";
    const double limit = stroke->getMiterLimit();
    if (std::fabs(limit - kInitialMiterLimit) > kStyleThreshold)
        text += pzPDFFormat::toString(limit) + " M ";
    // The pattern is copied from float to double for toArray, and the offset follows it as the
    // phase the d operator expects.
    if (stroke->hasDashStyle()) {
        const std::vector<float>& pattern = stroke->getDashStyle()->getPattern();
        text += pzPDFFormat::toArray(std::vector<double>(pattern.begin(), pattern.end())) + " " +
                pzPDFFormat::toString(stroke->getDashOffset()) + " d ";
    }
    mPage.write(text);
}

// The cast is valid only for the basic kind, so the identifier is tested first. Null or another
// kind of stroke writes nothing and keeps the current line style.
void pzDevicePDF_OLD::setUpStroke(const pzStrokeOLD* stroke, bool flatCap) {
    if (stroke != nullptr && stroke->getID() == pzStrokeOLD::kBasic)
        setUpBasicStroke(static_cast<const pzBasicStroke*>(stroke), flatCap);
}

// setUpBorderPaint also uses this to let through only the paints that setUpPattern can turn into a
// picture.
bool pzDevicePDF_OLD::doOutlineStroke(const pzPaintOLD* paint) const {
    if (paint == nullptr)
        return false;
    const std::int16_t id = paint->getID();
    return id == pzPaintOLD::kLinearGradient || id == pzPaintOLD::kRadialGradient ||
           id == pzPaintOLD::kTexture;
}

// A one-bit pattern is an uncoloured cell that lays down a single colour, so whatever lies beneath
// shows between its marks. Colour patterns and plain colours give false.
bool pzDevicePDF_OLD::doDrawWhiteBackground(const pzPaintOLD* paint) const {
    return paint != nullptr && paint->getID() == pzPaintOLD::kBasic &&
           static_cast<const pzBasicPaint*>(paint)->hasBWPattern();
}

void pzDevicePDF_OLD::setUpBasicPaint(const pzBasicPaint* basic, bool stroke) {
    // The pattern space is added before the pattern's image and the pattern itself.
    if (basic->hasBWPattern()) {
        // The space must be selected before the components and the pattern name, as both are read
        // in the current colour space.
        const std::string patternSpace = addColorSpace(pzPDFColorSpaceABC::kPattern);
        // An uncoloured pattern takes its colour from these components.
        mPage.write(patternSpace + (stroke ? " CS " : " cs ") + pzPDFFormat::toString(basic->getRedFactor()) +
                    " " + pzPDFFormat::toString(basic->getGreenFactor()) + " " +
                    pzPDFFormat::toString(basic->getBlueFactor()) + " ");
        // The pattern name follows the three components already written, giving the operand order
        // scn and SCN require for an uncoloured pattern.
        mPage.write(addBWPattern(static_cast<std::uint32_t>(basic->getPatternIndex())) +
                    (stroke ? " SCN " : " scn "));
    } else if (basic->hasColorPattern()) {
        const std::string patternSpace = addColorSpace(pzPDFColorSpaceABC::kPattern);
        mPage.write(patternSpace + (stroke ? " CS " : " cs "));
        // Colour patterns are numbered after the one-bit ones, so taking off their count leaves a
        // number from one. An index one above kNumOfBWPatterns gives 1 here, and addColorPattern
        // turns that into picture 0.
        const auto number =
            static_cast<std::uint32_t>(basic->getPatternIndex() - pzBasicPaint::kNumOfBWPatterns);
        mPage.write(addColorPattern(number) + (stroke ? " SCN " : " scn "));
    } else
        mPage.write(stroke ? getStrokeColor(basic) : getFillColor(basic));
    // Applies to patterns as well as plain colours. An opaque paint writes no alpha, so one set
    // earlier in the same graphics state would still hold.
    if (!basic->isOpaque())
        mPage.write(
            (stroke ? addStrokeAlpha(basic->getAlphaFactor()) : addFillAlpha(basic->getAlphaFactor())) +
            " gs ");
}

// The routes leave the page in different states. Basic paints, textures and gradients of varying
// alpha only select a colour or pattern, and the caller still has to fill. A gradient of constant
// alpha is painted at once: it uses up the current path as a clip, so the path must already be on
// the page, and the clip lasts until the caller restores the graphics state.
void pzDevicePDF_OLD::setUpFillPaint(const pzPaintOLD* paint, const pzRect2D& rect) {
    if (paint == nullptr)
        return;
    switch (paint->getID()) {
    case pzPaintOLD::kBasic:
        setUpBasicPaint(static_cast<const pzBasicPaint*>(paint), false);
        return;
    case pzPaintOLD::kLinearGradient:
    case pzPaintOLD::kRadialGradient: {
        const auto* gradient = static_cast<const pzGradientPaint*>(paint);
        // A shading's colours carry no transparency, and one fill alpha can stand in for it only
        // when all stops share it.
        if (!gradient->hasConstantAlpha())
            break; // the picture route below
        const bool linear = paint->getID() == pzPaintOLD::kLinearGradient;
        const std::string shading =
            linear ? setUpLinearGradient(static_cast<const pzLinearGradient*>(paint), rect)
                   : setUpRadialGradient(static_cast<const pzRadialGradient*>(paint), rect);
        // Nothing has been written at this point, so a gradient without stops leaves the path
        // unclipped and unpainted.
        if (shading.empty())
            return;
        // The n operator ends the path before any cm, which PDF does not allow between building a
        // path and painting it. A linear axis is already in the shape's coordinates and needs no
        // matrix.
        std::string text = linear ? "h W n " : "h W n " + rectMatrix(rect);
        if (!paint->isOpaque())
            text += addFillAlpha(firstAlpha(gradient)) + " gs ";
        mPage.write(text + shading + " sh ");
        return;
    }
    case pzPaintOLD::kTexture: {
        // The picture is placed on the shape by the texture's image mapping, set up on the
        // device's own copy of the paint.
        const auto* texture = static_cast<const pzTexturePaintOLD*>(paint);
        // Tested before copying, because a texture without an image or mapping has nothing to
        // place and no pattern is selected.
        if (texture->getImage() == nullptr || texture->getImage()->getMapping() == nullptr)
            return;
        const std::unique_ptr<pzPaintOLD> copy = pzPaintOLD::createCopy(paint);
        auto* placed = static_cast<pzTexturePaintOLD*>(copy.get());
        if (placed == nullptr || placed->getImage() == nullptr || placed->getImage()->getMapping() == nullptr)
            return;
        // The mapping takes its edges in the order left, top, right, bottom and in single
        // precision.
        const float bounds[4] = {static_cast<float>(rect.getLeft()), static_cast<float>(rect.getTop()),
                                 static_cast<float>(rect.getRight()), static_cast<float>(rect.getBottom())};
        if (placed->doStackImage())
            placed->getImage()->getMapping()->setUpDestinationRect(bounds, placed->getAnchorBounds(),
                                                                   placed->getAlignment());
        else
            placed->getImage()->getMapping()->setUpDestinationRect(bounds);
        // The copy goes in, not the caller's paint, since it is the copy's mapping that now holds
        // the destination.
        const std::string pattern = setUpPattern(placed, rect);
        if (!pattern.empty())
            mPage.write(addColorSpace(pzPDFColorSpaceABC::kPattern) + " cs " + pattern + " scn ");
        return;
    }
    default:
        return;
    }
    const std::string pattern = setUpPattern(paint, rect);
    if (pattern.empty())
        return;
    // Added only after the pattern is known to exist, so a picture that could not be made leaves
    // no unused request for the space.
    const std::string patternSpace = addColorSpace(pzPDFColorSpaceABC::kPattern);
    mPage.write(patternSpace + " cs " + pattern + " scn ");
}

// Gradients go through a picture pattern here even when their alpha is constant. The sh operator
// paints the inside of a clip and cannot colour a stroke, whereas a pattern can be selected as the
// stroking colour.
void pzDevicePDF_OLD::setUpBorderPaint(const pzPaintOLD* paint, const pzRect2D& rect) {
    if (paint == nullptr)
        return;
    if (paint->getID() == pzPaintOLD::kBasic) {
        setUpBasicPaint(static_cast<const pzBasicPaint*>(paint), true);
        return;
    }
    if (!doOutlineStroke(paint))
        return;
    const std::string pattern = setUpPattern(paint, rect);
    if (pattern.empty())
        return;
    const std::string patternSpace = addColorSpace(pzPDFColorSpaceABC::kPattern);
    mPage.write(patternSpace + " CS " + pattern + " SCN ");
}

// Returns the operators instead of writing them, so the caller decides where they go, but the
// resources they name are added at once. An empty result means the paint is no gradient or gave
// nothing to draw.
std::string pzDevicePDF_OLD::setUpTextGradient(const pzPaintOLD* paint, const pzRect2D& rect) {
    if (paint == nullptr ||
        (paint->getID() != pzPaintOLD::kLinearGradient && paint->getID() != pzPaintOLD::kRadialGradient))
        return "";
    const auto* gradient = static_cast<const pzGradientPaint*>(paint);
    if (!gradient->hasConstantAlpha()) {
        const std::string pattern = setUpPattern(paint, rect);
        if (pattern.empty())
            return "";
        return addColorSpace(pzPDFColorSpaceABC::kPattern) + " cs " + pattern + " scn ";
    }
    const bool linear = paint->getID() == pzPaintOLD::kLinearGradient;
    const std::string shading = linear
                                    ? setUpLinearGradient(static_cast<const pzLinearGradient*>(paint), rect)
                                    : setUpRadialGradient(static_cast<const pzRadialGradient*>(paint), rect);
    if (shading.empty())
        return "";
    // As in setUpFillPaint, the clip comes first, then the matrix for a radial gradient, then the
    // alpha, then the shading. The caller's path must stand directly before this text.
    std::string text = linear ? "W n " : "W n " + rectMatrix(rect);
    if (!paint->isOpaque())
        text += addFillAlpha(firstAlpha(gradient)) + " gs ";
    return text + shading + " sh ";
}

std::string pzDevicePDF_OLD::setUpLinearGradient(const pzLinearGradient* gradient, const pzRect2D& rect) {
    if (gradient == nullptr)
        return "";
    const std::vector<double> stops = stopData(gradient, kLinearStopThreshold);
    if (stops.empty())
        return ""; // a gradient without stops paints nothing
    Trelvin::pzPoint2D start;
    Trelvin::pzPoint2D end;
    // The axis ends come back in the rectangle's own coordinates, which is why callers write no
    // rectMatrix for a linear gradient.
    gradient->map(rect, start, end);
    // The shading refers to its colour space by this name, so the space is added first.
    const std::string space = addColorSpace(pzPDFColorSpaceABC::kDeviceRGB);
    Trelvin::pzPDFShadingPattern shading(Trelvin::pzPDFShadingPattern::kTypeAxialShading,
                                         {start.getX(), start.getY(), end.getX(), end.getY()}, stops, space);
    // Without the extensions, parts of the shape lying beyond either end of the axis would stay
    // unpainted.
    shading.setDoExtendStartColor(true);
    shading.setDoExtendEndColor(true);
    return mResources.add(shading);
}

// The rectangle is unused: all geometry is in the unit square, and the caller must write
// rectMatrix before painting. On a shape that is not square the circle therefore becomes an
// ellipse.
std::string pzDevicePDF_OLD::setUpRadialGradient(const pzRadialGradient* gradient, const pzRect2D&) {
    if (gradient == nullptr)
        return "";
    const std::vector<double> stops = stopData(gradient, kRadialStopThreshold);
    if (stops.empty())
        return "";
    const Trelvin::pzPoint2D& c = gradient->getCenterPoint();
    double fx = gradient->getFocalPoint().getX();
    double fy = gradient->getFocalPoint().getY();
    // A scalable radius is worked out for a shape of 1 by 1, in keeping with the unit square.
    double r = gradient->getIsRadiusScalable() ? gradient->getScaledRadius(1.0, 1.0)
                                               : gradient->getRadius() * kUnscaledRadiusFactor;
    double inner = r - kMinRadius;
    // A radius of 0.005 is raised to 0.01 and the inner limit set to 0, so the limit never goes
    // negative and any focal point off the centre is then pulled in.
    if (r < kMinRadius) {
        r = kMinRadius;
        inner = 0.0;
    }
    const double d = std::sqrt((fx - c.getX()) * (fx - c.getX()) + (fy - c.getY()) * (fy - c.getY()));
    // Pulls the focal point towards the centre along the same line. With centre (0.5, 0.5), focal
    // point (1, 0.5) and radius 0.4, the distance 0.5 exceeds 0.39, so x becomes 0.5 + 0.4 * 0.5 /
    // 0.51, about 0.892. The added kMinRadius keeps the new distance below the radius and the
    // divisor above zero.
    if (d > inner) {
        fx = c.getX() + r * (fx - c.getX()) / (d + kMinRadius);
        fy = c.getY() + r * (fy - c.getY()) / (d + kMinRadius);
    }
    const std::string space = addColorSpace(pzPDFColorSpaceABC::kDeviceRGB);
    Trelvin::pzPDFShadingPattern shading(Trelvin::pzPDFShadingPattern::kTypeRadialShading,
                                         {c.getX(), c.getY(), 0.0, fx, fy, r}, stops, space);
    // Extending the end colours the corners of the shape that the circle does not reach.
    shading.setDoExtendStartColor(true);
    shading.setDoExtendEndColor(true);
    return mResources.add(shading);
}

std::string pzDevicePDF_OLD::addImagePattern(const pzPDFXObjectImage& image, std::int32_t paintType,
                                             std::int32_t tilingType, const std::vector<double>& matrix) {
    // The image is added first because the pattern's cell draws it by name. A PDF image fills the
    // unit square, so the cell is 1 by 1 with steps of 1, and the matrix alone decides its size
    // and place on the page.
    const std::string imageName = mResources.add(image);
    pzPDFTilingPattern pattern(imageName, paintType, tilingType, pzRect2D(0.0, 0.0, 1.0, 1.0), 1.0, 1.0);
    pattern.setMatrix(matrix);
    return mResources.add(pattern);
}

namespace {

// The pixels and size of one of the built-in fill patterns.
struct BuiltInPicture {
    std::vector<std::uint8_t> data;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerComponent = 0;
};

// Works for any class with these four getters, so the one-bit and colour pictures need no common
// base here.
template <class Pattern> BuiltInPicture builtInPicture(const Pattern& pattern) {
    BuiltInPicture picture;
    pattern.getData(picture.data);
    picture.width = static_cast<std::uint32_t>(pattern.getWidth());
    picture.height = static_cast<std::uint32_t>(pattern.getHeight());
    picture.bitsPerComponent = static_cast<std::uint32_t>(pattern.getBitsPerComponent());
    return picture;
}

} // namespace

// A pattern's matrix maps to the page's default space, not the current one. At one unit per pixel,
// an 8 by 8 picture repeats every 8 units however large the shape is.
std::string pzDevicePDF_OLD::addBuiltInPattern(const std::vector<std::uint8_t>& data, std::uint32_t width,
                                               std::uint32_t height, std::uint32_t bitsPerComponent,
                                               std::uint32_t bytesPerPixel, std::int32_t colorType,
                                               std::int32_t filter, std::int32_t paintType) {
    const pzPDFXObjectImage image(width, height, bitsPerComponent, bytesPerPixel, 0, 0, 0, colorType,
                                  pzPDFXObjectImage::kPDFMaskNone, filter, data, {});
    // One cell is the picture's size in the page's default space, whatever the shape.
    return addImagePattern(image, paintType, pzPDFTilingPattern::kConstantSpacing,
                           {double(width), 0.0, 0.0, double(height), 0.0, 0.0});
}

// The index counts from one and the pictures from zero. It becomes signed before the subtraction,
// so 0 gives -1 and does not wrap to a huge number. Being uncoloured, the pattern needs the
// components setUpBasicPaint writes before its name.
std::string pzDevicePDF_OLD::addBWPattern(std::uint32_t index) {
    const BuiltInPicture p = builtInPicture(pzPatternBitmap(static_cast<std::int32_t>(index) - 1));
    return addBuiltInPattern(p.data, p.width, p.height, p.bitsPerComponent, 1,
                             pzPDFXObjectImage::kPDFColorTypeUndefined, pzPDFStream::kFilterASCIIHex,
                             pzPDFTilingPattern::kUncolored);
}

// Takes the number left after the one-bit patterns are subtracted, again counted from one. The
// picture brings its own RGB colours, so no components go with the name.
std::string pzDevicePDF_OLD::addColorPattern(std::uint32_t index) {
    const BuiltInPicture p = builtInPicture(pzTexturePaint(static_cast<std::int32_t>(index) - 1));
    return addBuiltInPattern(p.data, p.width, p.height, p.bitsPerComponent, 3,
                             pzPDFXObjectImage::kPDFColorTypeRGB, pzPDFStream::kFilterFlate,
                             pzPDFTilingPattern::kColored);
}

// The paint must not be null; callers check. A picture is drawn for this one rectangle, so the
// resulting pattern belongs to that size and position and cannot serve another shape.
std::string pzDevicePDF_OLD::setUpPattern(const pzPaintOLD* paint, const pzRect2D& rect) {
    std::vector<std::uint8_t> data;
    const std::int16_t id = paint->getID();
    if (id == pzPaintOLD::kLinearGradient || id == pzPaintOLD::kRadialGradient)
        setUpGradientImageData(paint, data, rect);
    else if (id == pzPaintOLD::kTexture) {
        if (static_cast<const pzTexturePaintOLD*>(paint)->getImage() == nullptr)
            return "";
        if (static_cast<const pzTexturePaintOLD*>(paint)->useResource())
            setUpResourceImageData(paint, data, rect);
        else
            setUpTextureImageData(paint, data, rect);
    }
    // Covers paints of other kinds as well as pictures that came out empty. Callers take the empty
    // name as nothing to select.
    if (data.empty())
        return "";
    // The image is declared with these sizes, so the rasterisers must fill the data for the same
    // rounding up. A shape 100.2 wide gets 101 pixels, and the matrix, which keeps the exact
    // 100.2, squeezes them to fit.
    const auto w = static_cast<std::uint32_t>(pzMath::ceil(rect.getWidth()));
    const auto h = static_cast<std::uint32_t>(pzMath::ceil(rect.getHeight()));
    // The alpha channel travels as a soft mask, which lets each pixel have its own transparency.
    // For the matrix below, a page 800 high with a rect at top 100 and height 50 puts the unit
    // cell at 700 to 750 from the bottom, and the cell under it at 650 to 700, where the shape is.
    const pzPDFXObjectImage image(w, h, 8, 3, 1, 0, 3, pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha,
                                  pzPDFXObjectImage::kPDFSoftMaskAlphaChannel, pzPDFStream::kFilterFlate,
                                  data, {});
    // The pattern space has y upwards: the unit cell lies one shape height above the rect,
    // so the cell below it covers the rect exactly and the picture shows once, upright.
    return addImagePattern(
        image, pzPDFTilingPattern::kColored, pzPDFTilingPattern::kConstantSpacingWithFasterTiling,
        {rect.getWidth(), 0.0, 0.0, rect.getHeight(), rect.getLeft(), getHeight() - rect.getTop()});
}
