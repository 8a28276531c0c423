// Lines, polygons, paths and clipping of the SVG device.
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "devices/svg/pzSVGMarkup.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <algorithm>

namespace {

// A stroked shape's paint rectangle grows by this many line widths on every side, so that
// a gradient spans the stroke and not only the centre line.
constexpr double kStrokeGrowth = -0.707;

// The rectangle that gradients and textures are placed on: the bounds, or an empty
// rectangle without them.
Trelvin::pzRect2D paintRect(const float* bounds) {
    // Bounds hold edges, while the rectangle takes a place and a size: {10, 20, 110, 70} gives
    // left 10, top 20, width 100 and height 50.
    if (bounds == nullptr)
        return {};
    return {bounds[0], bounds[1], bounds[2] - bounds[0], bounds[3] - bounds[1]};
}

Trelvin::pzRect2D strokedPaintRect(const pzStrokeOLD* stroke, const float* bounds) {
    Trelvin::pzRect2D rect = paintRect(bounds);
    // A line width of 4 passes -2.828 to indent, and the negative amount widens the rectangle.
    // Without bounds the rectangle stays empty instead of growing into a small one at the origin.
    // The stroke is read untested, so callers must have checked it.
    if (bounds != nullptr)
        rect.indent(static_cast<double>(stroke->getLineWidth()) * kStrokeGrowth);
    return rect;
}

// The test that the shadow overloads make before they read offsets or paint. Once it has answered
// true, getPaint can be used without another null check.
bool shadowDraws(const pzShadowOLD* shadow) {
    return shadow != nullptr && shadow->hasShadow() && shadow->getPaint() != nullptr;
}

// Returns a shifted copy, since the caller's coordinates are const and also serve the shape
// itself: {1, 5} moved by 3 gives {4, 8}.
pzDevice_OLD::Coords moved(const pzDevice_OLD::Coords& values, float delta) {
    pzDevice_OLD::Coords out(values.size());
    std::transform(values.begin(), values.end(), out.begin(), [delta](float v) { return delta + v; });
    return out;
}

// The attributes go in as they come, so the coordinates must already be a complete path attribute;
// appendOutline and appendFill keep empty ones away.
std::wstring shapeElement(const std::wstring& coords, const std::wstring& style) {
    return L"<path\n\t" + coords + L"\n\t" + style + L"/>\n\n";
}

} // namespace

// ---- clipping

void pzDeviceSVG_OLD::defineClipRect(float x, float y, float w, float h) {
    // Called for its effect on clipPathCount, not for its result: the definition below and the
    // later references from getClipPath both read the count, and so agree on the name.
    getClipPathDefID();
    documentText += pzSVGMarkup::clipRectDefinition(clipPathCount, x, y, w, h);
    // From here on the styles built for shapes and text refer to this clip, until the flag is
    // cleared or another definition takes its place.
    hasClipPath = 1;
}

void pzDeviceSVG_OLD::defineClipPath(const Verbs& verbs, const Coords& xs, const Coords& ys) {
    getClipPathDefID();
    documentText += pzSVGMarkup::clipPathDefinition(clipPathCount, verbs, xs, ys);
    hasClipPath = 1;
}

// Only the flag changes. The definition stays in the document, because elements written earlier
// still refer to it, and the count stays too, so that its number is not given out again.
void pzDeviceSVG_OLD::resetClipRegion() { hasClipPath = 0; }

void pzDeviceSVG_OLD::setClipRect(const float*) {}

void pzDeviceSVG_OLD::setClipRect(const float* rect, std::int16_t operation) {
    if (rect == nullptr)
        return;
    // Turns edges into a place and a size for the overload below, which does the checking: {10,
    // 20, 110, 70} becomes 10, 20, 100, 50.
    setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], operation);
}

// One clip at a time: a new rectangle replaces the clip in force. The document cannot
// cut a shape out of the clip or add one to it, so difference and union are refused with
// an error instead of clipping wrongly.
void pzDeviceSVG_OLD::setClipRect(float x, float y, float w, float h, std::int16_t operation) {
    // The range is tested first, so for a rectangle out of range the operation is not even looked
    // at. Either refusal returns before anything is written and leaves the clip in force as it
    // was.
    if (pzRect::isOutOfRange(x, y, w, h) || !acceptRegionOperation(operation, false, std::wstring(kClassName) + L"/setClipRect/1"))
        return;
    defineClipRect(x, y, w, h);
}

void pzDeviceSVG_OLD::setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t,
                                    std::int16_t operation) {
    // As with rectangles, a refused operation must return before defineClipPath, which would
    // replace the clip in force.
    if (!acceptRegionOperation(operation, false, std::wstring(kClassName) + L"/setClipRegion/1"))
        return;
    defineClipPath(verbs, xs, ys);
}

void pzDeviceSVG_OLD::drawSelectionKnobs(const pzSelectionKnobs*) {}

// ---- lines

void pzDeviceSVG_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2,
                                 float y2, const float* bounds) {
    if (stroke == nullptr || paint == nullptr || !stroke->isVisible() || paint->isTransparent())
        return;
    // A line without length is dropped before the style is set up; otherwise a gradient definition
    // or a texture picture would be written for nothing.
    if (pzPoint::isEqual(x1, y1, x2, y2))
        return;
    // Has to come before getLineStyle: a gradient is referred to by the current count, so its
    // definition must be the latest one when the style is built.
    setUpStyleDefinition(paint, strokedPaintRect(stroke, bounds));
    documentText += L"<line " + pzSVGMarkup::lineCoords(x1, y1, x2, y2) + L"\n\t" + getLineStyle(stroke, paint) +
                    L"/>\n\n";
}

void pzDeviceSVG_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2,
                                 float y2, const float* bounds) {
    if (stroke == nullptr || !stroke->isVisible() || !shadowDraws(shadow))
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    // The overload for paints does the remaining tests, for a transparent paint and for a line
    // without length. Both ends move by the same offset, so the length is kept.
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void pzDeviceSVG_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                      const Coords& ys, const float* bounds) {
    if (stroke == nullptr || paint == nullptr || !stroke->isVisible() || paint->isTransparent())
        return;
    // Arrays of unequal length are read only as far as both have values. Fewer than two points
    // make no line, and nothing is written, not even an empty group.
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n <= 1)
        return;
    setUpStyleDefinition(paint, strokedPaintRect(stroke, bounds));
    // The style sits on the group and is inherited by its lines, so it is written once however
    // many lines follow.
    std::wstring text = L"<g " + getLineStyle(stroke, paint) + L">\n";
    for (std::size_t i = 0; i + 1 < n; i += 2)
        text += L"\t<line " + pzSVGMarkup::lineCoords(xs[i], ys[i], xs[i + 1], ys[i + 1]) + L"/>\n";
    documentText += text + L"</g>\n";
}

void pzDeviceSVG_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                      const Coords& ys, const float* bounds) {
    if (stroke == nullptr || !stroke->isVisible() || !shadowDraws(shadow))
        return;
    drawLineArray2D(stroke, shadow->getPaint(), moved(xs, shadow->getXOffset()), moved(ys, shadow->getYOffset()),
                    bounds);
}

// ---- outlines and fills

// An outline without path data (a polygon of fewer than two points) is not written: a path
// element needs its d attribute.
void pzDeviceSVG_OLD::appendOutline(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const std::wstring& coords,
                                    const float* bounds) {
    // Tested before the style is set up, so a shape that is not written leaves no definition
    // behind. Callers may pass a null stroke or paint and rely on this test.
    if (stroke == nullptr || paint == nullptr || coords.empty())
        return;
    setUpStyleDefinition(paint, strokedPaintRect(stroke, bounds));
    documentText += shapeElement(coords, getBorderStyle(stroke, paint));
}

void pzDeviceSVG_OLD::appendFill(const pzPaintOLD* paint, const std::wstring& coords, const float* bounds,
                                 std::int16_t winding) {
    if (paint == nullptr || coords.empty())
        return;
    // A fill has no pen, so its gradient spans the plain bounds, not the widened ones that
    // outlines use.
    setUpStyleDefinition(paint, paintRect(bounds));
    documentText += shapeElement(coords, getFillStyle(paint, winding));
}

// A texture fills by its picture laid over the shape's bounds, not by an element of the shape.
void pzDeviceSVG_OLD::fillWithTexture(const pzPaintOLD* paint, const float* bounds) {
    // The cast holds only because callers have compared the paint's ID with kTexture.
    const auto* texture = static_cast<const pzTexturePaintOLD*>(paint);
    pzImageOLD* image = texture->getImage();
    if (image == nullptr)
        return;
    // Must precede drawImage, which reads the destination from the picture's mapping. With bounds
    // missing, the destination is set from an empty rectangle.
    setUpTextureMapping(texture, paintRect(bounds));
    drawImage(image);
}

void pzDeviceSVG_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                    const Coords& ys, const float* bounds, bool closed) {
    appendOutline(stroke, paint, pzSVGMarkup::polygonCoords(xs, ys, 0.0f, 0.0f, closed), bounds);
}

void pzDeviceSVG_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                    const Coords& ys, const float* bounds, bool closed) {
    // Needed here although appendOutline checks its paint, because the offsets are read from the
    // shadow while the arguments are being built.
    if (!shadowDraws(shadow))
        return;
    appendOutline(stroke, shadow->getPaint(),
                  pzSVGMarkup::polygonCoords(xs, ys, shadow->getXOffset(), shadow->getYOffset(), closed), bounds);
}

void pzDeviceSVG_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                 const Coords& xs, const Coords& ys, const float* bounds) {
    appendOutline(stroke, paint, pzSVGMarkup::pathCoords(verbs, xs, ys, 0.0f, 0.0f), bounds);
}

void pzDeviceSVG_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                                 const Coords& xs, const Coords& ys, const float* bounds) {
    if (!shadowDraws(shadow))
        return;
    appendOutline(stroke, shadow->getPaint(),
                  pzSVGMarkup::pathCoords(verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset()), bounds);
}

void pzDeviceSVG_OLD::fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                                    std::int16_t winding) {
    // A null paint takes the other branch, where appendFill returns without writing. The ID can be
    // read only after the null test.
    if (paint != nullptr && paint->getID() == pzPaintOLD::kTexture)
        fillWithTexture(paint, bounds);
    else
        appendFill(paint, pzSVGMarkup::polygonCoords(xs, ys, 0.0f, 0.0f, true), bounds, winding);
}

void pzDeviceSVG_OLD::fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                                    const float* bounds, std::int16_t winding) {
    if (!shadowDraws(shadow))
        return;
    // Not null, since shadowDraws has tested it, so the ID is read directly.
    const pzPaintOLD* paint = shadow->getPaint();
    if (paint->getID() == pzPaintOLD::kTexture)
        fillWithTexture(paint, bounds);
    else
        appendFill(paint, pzSVGMarkup::polygonCoords(xs, ys, shadow->getXOffset(), shadow->getYOffset(), true),
                   bounds, winding);
}

void pzDeviceSVG_OLD::fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                 const float* bounds, std::int16_t winding) {
    // Same choice as for polygons; the gradient pictures of drawImage also come through here, with
    // a gradient paint and so by the second branch.
    if (paint != nullptr && paint->getID() == pzPaintOLD::kTexture)
        fillWithTexture(paint, bounds);
    else
        appendFill(paint, pzSVGMarkup::pathCoords(verbs, xs, ys, 0.0f, 0.0f), bounds, winding);
}

void pzDeviceSVG_OLD::fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                 const float* bounds, std::int16_t winding) {
    if (!shadowDraws(shadow))
        return;
    const pzPaintOLD* paint = shadow->getPaint();
    if (paint->getID() == pzPaintOLD::kTexture)
        fillWithTexture(paint, bounds);
    else
        appendFill(paint, pzSVGMarkup::pathCoords(verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset()),
                   bounds, winding);
}
