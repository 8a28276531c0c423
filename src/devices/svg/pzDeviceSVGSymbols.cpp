// Marker symbols on the SVG device.
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "devices/pzSymbolShape.h"
#include "devices/svg/pzSVGMarkup.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"

namespace {

bool paints(const pzPaintOLD* paint) { return paint != nullptr && !paint->isTransparent(); }

} // namespace

void pzDeviceSVG_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                 const pzPaintOLD* fillPaint, std::int16_t type, float size, float x, float y) {
    if (stroke == nullptr || !stroke->isVisible())
        return;   // an invisible border hides the whole symbol, its fill too
    const pzSymbolShape shape(type, size, x, y, stroke->getLineWidth());
    if (!shape.isDrawn())
        return;
    if (!shape.isFilled() && !paints(borderPaint))
        return;
    appendSymbolElements(shape, stroke, borderPaint, shape.isFilled() ? fillPaint : nullptr);
}

void pzDeviceSVG_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type,
                                 float size, float x, float y) {
    if (stroke == nullptr || !stroke->isVisible() || shadow == nullptr || !shadow->hasShadow())
        return;
    const pzPaintOLD* paint = shadow->getPaint();
    drawSymbol(stroke, paint, paint, type, size, x + shadow->getXOffset(), y + shadow->getYOffset());
}

// Definitions go into the document at once, the elements after them: a filled symbol with
// both paints writes its fill element and then its border element, never one combined.
void pzDeviceSVG_OLD::appendSymbolElements(const pzSymbolShape& shape, const pzStrokeOLD* stroke,
                                           const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint) {
    std::wstring elements;
    if (fillPaint != nullptr) {
        setUpStyleDefinition(fillPaint, shape.getBounds());
        // A texture's picture, placed by its definition, is the fill itself.
        if (paints(fillPaint) && fillPaint->getID() != pzPaintOLD::kTexture)
            elements += symbolElement(shape, getFillStyle(fillPaint, kWindingEvenOdd));
    }
    if (paints(borderPaint)) {
        setUpStyleDefinition(borderPaint, shape.getBounds());
        const std::wstring style = outlineStyle(stroke, borderPaint, shape.hasFlatCaps());
        if (shape.getOutline() == pzSymbolShape::Outline::kSegments) {
            const auto& xs = shape.getXs();
            const auto& ys = shape.getYs();
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                elements += L"<line " + pzSVGMarkup::lineCoords(xs[i], ys[i], xs[i + 1], ys[i + 1]) + L"\n\t" +
                            style + L"/>\n\n";
        } else {
            elements += symbolElement(shape, style);
        }
    }
    documentText += elements;
}

// A circle or a closed polygon element with the given style.
std::wstring pzDeviceSVG_OLD::symbolElement(const pzSymbolShape& shape, const std::wstring& style) const {
    if (shape.isCircle())
        return L"<circle\n\t" +
               pzSVGMarkup::circleCoords(shape.getCenterX(), shape.getCenterY(), shape.getRadius()) + L"\n\t" +
               style + L"/>\n\n";
    return L"<path\n\t" + pzSVGMarkup::polygonCoords(shape.getXs(), shape.getYs(), 0.0f, 0.0f, true) + L"\n\t" +
           style + L"/>\n\n";
}
