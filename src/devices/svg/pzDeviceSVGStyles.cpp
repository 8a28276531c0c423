// The style attributes and paint definitions of the SVG device.
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "devices/svg/pzSVGMarkup.h"
#include "devices/svg/pzSVGStyle.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "text/pzFontOLD.h"
#include "values/pzColorOLD.h"

namespace {

pzSVGStyle::SolidColor solidColorOf(const pzBasicPaint& paint) {
    pzSVGStyle::SolidColor color;
    const pzColorOLD* c = paint.getColor();
    // A paint without a colour object is written as black, so the declaration has a colour value
    // in any case. Opacity and pattern come from the paint, not from this colour.
    color.hexCode = c != nullptr ? c->getHexCode() : L"#000000";
    color.isOpaque = paint.isOpaque();
    color.alphaFactor = paint.getAlphaFactor();
    color.hasPattern = paint.hasPattern();
    return color;
}

std::vector<pzSVGMarkup::GradientStop> stopsOf(const pzGradientPaint& gradient) {
    std::vector<pzSVGMarkup::GradientStop> stops;
    for (std::int32_t i = 0; i < gradient.getNumOfColors(); ++i) {
        const pzColorOLD* color = gradient.getNthColor(i);
        // A missing colour drops its stop, and the others keep their own offsets. The result can
        // therefore be shorter than getNumOfColors, or empty.
        if (color == nullptr)
            continue;
        stops.push_back({gradient.getNthOffset(i), color->getHexCode(), color->isOpaque(), color->getAlphaFactor()});
    }
    return stops;
}

std::vector<float> dashSegmentsOf(const pzBasicStroke& stroke) {
    std::vector<float> segments;
    // An empty list stands for a solid line, whatever segments the stroke may still hold.
    if (!stroke.hasDashStyle())
        return segments;
    for (std::int16_t i = 0; i < stroke.getNumOfDashSegments(); ++i)
        segments.push_back(stroke.getNthDashSegment(i));
    return segments;
}

// Four floats {left, top, right, bottom} of a rectangle.
void edgesOf(const Trelvin::pzRect2D& rect, float* edges) {
    edges[0] = static_cast<float>(rect.getLeft());
    edges[1] = static_cast<float>(rect.getTop());
    edges[2] = static_cast<float>(rect.getRight());
    edges[3] = static_cast<float>(rect.getBottom());
}

} // namespace

std::wstring pzDeviceSVG_OLD::getClipPath() const {
    // The reference names the latest definition. Elements already written keep the number they
    // were given, so a new clip does not affect them.
    return hasClipPath == 1 ? pzSVGMarkup::clipReference(clipPathCount) : std::wstring();
}

// Shared by strokes, fills and text, which differ in the property they name and in whether a
// pattern halves the opacity. The paint must not be null, and its ID decides which cast is valid.
std::wstring pzDeviceSVG_OLD::paintDeclarations(const pzPaintOLD* paint, const wchar_t* property,
                                                bool halfOpacityForPattern) const {
    switch (paint->getID()) {
    case pzPaintOLD::kBasic:
        return pzSVGStyle::solidColor(property, solidColorOf(*static_cast<const pzBasicPaint*>(paint)),
                                      halfOpacityForPattern);
    case pzPaintOLD::kLinearGradient:
        // The name is built from the current count, so this is right only after
        // setUpStyleDefinition has written this paint's gradient and before another gradient of
        // the kind is defined.
        return pzSVGStyle::gradientReference(property, kLinearGradientDefTagName + std::to_wstring(linearGradientCount));
    case pzPaintOLD::kRadialGradient:
        return pzSVGStyle::gradientReference(property, kRadialGradientDefTagName + std::to_wstring(radialGradientCount));
    default:
        return {};   // a texture is a picture of its own, written before the shape
    }
}

std::wstring pzDeviceSVG_OLD::getStrokeColor(const pzPaintOLD* paint) const {
    return paintDeclarations(paint, L"stroke", false);
}

std::wstring pzDeviceSVG_OLD::getFill(const pzPaintOLD* paint) const { return paintDeclarations(paint, L"fill", true); }

// SVG colours glyphs by the fill property. Unlike getFill, text passes false, so a pattern does
// not halve its opacity.
std::wstring pzDeviceSVG_OLD::getTextColor(const pzPaintOLD* paint) const {
    return paintDeclarations(paint, L"fill", false);
}

std::wstring pzDeviceSVG_OLD::getFillStyle(const pzPaintOLD* paint, std::int16_t winding) const {
    return pzSVGStyle::fillStyle(getClipPath(), getFill(paint), winding);
}

// Only basic strokes declare width, dashes, cap and join. A symbol whose segments take flat
// caps writes no cap declaration, without changing the stroke it was lent.
std::wstring pzDeviceSVG_OLD::outlineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint, bool flatCaps) const {
    pzSVGStyle::StrokeDeclarations declarations;
    // A stroke of another kind leaves the declarations at their defaults, and only the clip and
    // the colour are passed on with values.
    if (stroke->getID() == pzStrokeOLD::kBasic) {
        const auto& basic = *static_cast<const pzBasicStroke*>(stroke);
        declarations.width = pzSVGStyle::strokeWidth(basic.getLineWidth());
        declarations.dash = pzSVGStyle::dashArray(dashSegmentsOf(basic));
        // The cap is written only for a solid line without flat caps; a dashed stroke gets its
        // dash array and no cap of its own.
        if (!basic.hasDashStyle() && !flatCaps)
            declarations.cap = pzSVGStyle::lineCap(basic.getLineCap());
        declarations.join = pzSVGStyle::lineJoin(basic.getLineJoin(), basic.getMiterLimit());
    }
    return pzSVGStyle::borderStyle(getClipPath(), getStrokeColor(paint), declarations);
}

std::wstring pzDeviceSVG_OLD::getBorderStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint) const {
    return outlineStyle(stroke, paint, false);
}

std::wstring pzDeviceSVG_OLD::getLineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint) const {
    return outlineStyle(stroke, paint, false);
}

std::wstring pzDeviceSVG_OLD::getTextStyle(pzFontOLD* font, const pzPaintOLD* paint, std::int16_t hAlign) const {
    // The font is read without a null test, so the caller has to check it, as drawText2D does.
    const pzSVGStyle::FontDeclarations declarations{font->getName(), font->getSize(), font->isBold(),
                                                    font->isItalic(), font->isUnderline()};
    return pzSVGStyle::textStyle(getClipPath(), declarations, hAlign, getTextColor(paint));
}

void pzDeviceSVG_OLD::defineLinearGradient(const pzLinearGradient* gradient, const Trelvin::pzRect2D& bounds) {
    Trelvin::pzPoint2D start;
    Trelvin::pzPoint2D end;
    // Fills in both points by placing the gradient on the bounds, so one gradient object gives
    // different coordinates for each shape and needs a new definition every time.
    gradient->map(bounds, start, end);
    documentText += pzSVGMarkup::linearGradientDefinition(getLinearGradientDefID(), start.getX(), start.getY(),
                                                          end.getX(), end.getY(), gradient->getSpread(),
                                                          stopsOf(*gradient));
}

// Takes no bounds: centre, radius and focal point are written just as the gradient holds them.
void pzDeviceSVG_OLD::defineRadialGradient(const pzRadialGradient* gradient) {
    const Trelvin::pzPoint2D& centre = gradient->getCenterPoint();
    const Trelvin::pzPoint2D& focal = gradient->getFocalPoint();
    documentText += pzSVGMarkup::radialGradientDefinition(getRadialGradientDefID(), centre.getX(), centre.getY(),
                                                          gradient->getRadius(), focal.getX(), focal.getY(),
                                                          gradient->getSpread(), stopsOf(*gradient));
}

void pzDeviceSVG_OLD::setUpTextureMapping(const pzTexturePaintOLD* texture, const Trelvin::pzRect2D& bounds) {
    pzImageOLD* image = texture->getImage();
    if (image == nullptr || image->getMapping() == nullptr)
        return;
    float edges[4];
    edgesOf(bounds, edges);
    // An unstacked picture is given the edges alone. A stacked one also needs the anchor bounds
    // and alignment, from which the tiles get their size and place.
    if (!texture->doStackImage())
        image->getMapping()->setUpDestinationRect(edges);
    else
        image->getMapping()->setUpDestinationRect(edges, texture->getAnchorBounds(), texture->getAlignment());
}

// Writes whatever the paint needs in the document ahead of the element that uses it, so it is
// called before the style is built and before the element is appended. Paint must not be null.
void pzDeviceSVG_OLD::setUpStyleDefinition(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds) {
    switch (paint->getID()) {
    case pzPaintOLD::kLinearGradient:
        defineLinearGradient(static_cast<const pzLinearGradient*>(paint), bounds);
        break;
    case pzPaintOLD::kRadialGradient:
        defineRadialGradient(static_cast<const pzRadialGradient*>(paint));
        break;
    case pzPaintOLD::kTexture: {
        const auto* texture = static_cast<const pzTexturePaintOLD*>(paint);
        if (texture->getImage() == nullptr)
            break;
        setUpTextureMapping(texture, bounds);
        // Appended before the shape's element, so the picture lies beneath it. If the picture is a
        // built-in gradient, drawImage comes back here through fillPath2D, but with a gradient
        // paint, so the recursion ends there.
        drawImage(texture->getImage());
        break;
    }
    // A plain colour is written whole in the style and needs no definition.
    default:
        break;
    }
}
