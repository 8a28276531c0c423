// Lines, line arrays, polygons and paths, in their paint and shadow forms.
#include "pdf/pzDevicePDF_OLD.h"

#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "pdf/pzPDFFormat.h"
#include "values/pzPoint.h"

#include <cmath>

using Trelvin::pzPDFFormat;
using Trelvin::pzRect2D;

namespace {

// Strokes reach beyond their path: the rectangle a stroke's gradient or picture covers grows
// by these multiples of the line width (lines by half the width's diagonal, outlines by
// enough for miter corners).
constexpr double kLineGrowth = -0.707;
// Negative amounts enlarge the rectangle, since it is passed to indent: a line width of 2 gives
// indent(-8) for an outline.
constexpr double kOutlineGrowth = -4.0;
// A filled path's picture covers one more unit, so rounding never leaves its last row bare.
constexpr double kFillPathExtra = 1.0;

// The four floats are left, top, right and bottom, turned here into an origin and a size: {10, 20,
// 50, 40} becomes a rectangle at (10, 20), 40 wide and 20 high. Null bounds return the rectangle
// as its default constructor left it, without growth.
pzRect2D gradientRect(const float* bounds, double growth) {
    pzRect2D rect;
    if (bounds == nullptr)
        return rect;
    rect.set(bounds[0], bounds[1], bounds[2] - bounds[0], bounds[3] - bounds[1]);
    // Fills pass 0 and keep the bounds as they are; strokes pass a negative multiple of their line
    // width.
    if (growth != 0.0)
        rect.indent(growth);
    return rect;
}

// Arrays of unequal length count as the shorter one, so the loops below cannot read past either
// end: 5 xs with 4 ys make 4 points.
std::size_t pointCount(const pzDevice_OLD::Coords& xs, const pzDevice_OLD::Coords& ys) {
    return xs.size() < ys.size() ? xs.size() : ys.size();
}

std::string lineText(float x1, float y1, float x2, float y2) {
    return pzPDFFormat::toString(x1, y1) + " m " + pzPDFFormat::toString(x2, y2) + " l ";
}

// The first point becomes a move and the others lines. No closing operator is written: a polygon
// is closed by the painting operator its caller picks. Offsets are added while writing, so a
// shadow needs no moved copy of the coordinates.
std::string polygonText(const pzDevice_OLD::Coords& xs, const pzDevice_OLD::Coords& ys, float dx, float dy) {
    const std::size_t n = pointCount(xs, ys);
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += pzPDFFormat::toString(xs[i] + dx, ys[i] + dy) + (i == 0 ? " m " : " l ");
    return text;
}

// Points are taken two at a time as separate segments: points 0-1 and 2-3 give two lines with no
// link between 1 and 2. With five points the fifth is left out.
std::string lineArrayText(const pzDevice_OLD::Coords& xs, const pzDevice_OLD::Coords& ys, float dx,
                          float dy) {
    const std::size_t n = pointCount(xs, ys);
    std::string text;
    // Whole pairs only: a trailing point without its partner draws nothing.
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        // A pair whose ends coincide adds no segment, just as drawLine2D draws nothing for equal
        // ends. If that holds for the whole array, the returned path is empty.
        if (pzPoint::isEqual(xs[i], ys[i], xs[i + 1], ys[i + 1]))
            continue;
        text += lineText(xs[i] + dx, ys[i] + dy, xs[i + 1] + dx, ys[i + 1] + dy);
    }
    return text;
}

// The device re-fits a linear gradient's stops to each shape; it does so on its own copy.
std::unique_ptr<pzPaintOLD> fittableCopy(const pzPaintOLD* paint) {
    // A null result tells Shape to use the caller's paint directly and tells fitGradient that
    // there is nothing to fit.
    if (paint == nullptr || paint->getID() != pzPaintOLD::kLinearGradient)
        return nullptr;
    return pzPaintOLD::createCopy(paint);
}

bool isStrokeVisible(const pzStrokeOLD* stroke) {
    return stroke != nullptr && stroke->isVisible();
}

bool isPaintVisible(const pzPaintOLD* paint) {
    return paint != nullptr && !paint->isTransparent();
}

} // namespace

// One drawing's ingredients, gathered by the public methods and then written by strokeOrFill. The
// constructor settles paint and rectangle; the caller next fits the gradient, fills in path and,
// where a plain stroke is not wanted, paintOperator. The stroke, and a paint that was not copied,
// stay the caller's and must outlive the Shape.
struct pzDevicePDF_OLD::Shape {
    // The paint to use, with the rectangle its gradient or picture covers; a linear gradient
    // is the device's own copy, re-fitted to the shape's points.
    Shape(const pzStrokeOLD* shapeStroke, const pzPaintOLD* shapePaint, const float* bounds, double growth)
        : stroke(shapeStroke), copy(fittableCopy(shapePaint)),
          paint(copy != nullptr ? copy.get() : shapePaint), rect(gradientRect(bounds, growth)) {}

    // Null for fills, so it may be read just in strokeOrFill's stroking mode.
    const pzStrokeOLD* stroke;
    // Must stay declared before paint: members are initialised in declaration order, and paint's
    // initialiser looks at copy to decide which object to point to.
    std::unique_ptr<pzPaintOLD> copy;
    const pzPaintOLD* paint;
    pzRect2D rect;
    std::string path;
    // PDF painting operator with its trailing blank, which keeps it apart from what is written
    // next. "S " strokes the path as it is, "s " closes it first, "f " fills by the nonzero rule
    // and "f* " by the even-odd rule.
    const char* paintOperator = "S ";
};

// Works on the Shape's own copy, so the caller's const paint keeps its stops. For paints other
// than linear gradients copy is null and the call does nothing.
void pzDevicePDF_OLD::fitGradient(Shape& shape, const Coords& xs, const Coords& ys) const {
    if (shape.copy != nullptr)
        setUpGradientOffsetsFloat(shape.copy.get(), xs, ys, shape.rect);
}

// Writes one group, or two when the pattern needs white beneath it. The white pass must come
// first, since later marks cover earlier ones on a PDF page. The flag has to match the Shape: true
// needs a stroke in it and a stroking operator.
void pzDevicePDF_OLD::strokeOrFill(const Shape& shape, bool stroke) {
    // A one-bit pattern shows what lies beneath where its bits are 1: white, as on paper.
    if (doDrawWhiteBackground(shape.paint)) {
        // The white pass sits in its own save and restore pair, so its colour and alpha do not
        // carry over into the pattern's pass.
        mPage.writeSaveGraphicsState();
        if (stroke)
            setUpStroke(shape.stroke);
        // Upper-case G sets the stroking grey and lower-case g the filling grey; 1 is white in
        // both.
        mPage.write(mClipPath + shape.path + (stroke ? "1 G " : "1 g "));
        // The white beneath takes the pattern's own alpha, otherwise a half transparent pattern
        // would lie on solid white. The cast relies on doDrawWhiteBackground accepting
        // pzBasicPaint objects alone.
        if (!shape.paint->isOpaque()) {
            const double alpha = static_cast<const pzBasicPaint*>(shape.paint)->getAlphaFactor();
            mPage.write((stroke ? addStrokeAlpha(alpha) : addFillAlpha(alpha)) + " gs ");
        }
        mPage.write(shape.paintOperator);
        mPage.writeRestoreGraphicsState();
    }
    mPage.writeSaveGraphicsState();
    if (stroke)
        setUpStroke(shape.stroke);
    // Clip and path are written again for this pass: the restore has undone the first pass's clip,
    // and its painting operator has used up the path.
    mPage.write(mClipPath + shape.path);
    if (stroke)
        setUpBorderPaint(shape.paint, shape.rect);
    else
        setUpFillPaint(shape.paint, shape.rect);
    mPage.write(shape.paintOperator);
    mPage.writeRestoreGraphicsState();
}

void pzDevicePDF_OLD::strokeShape(const Shape& shape) {
    strokeOrFill(shape, true);
}

void pzDevicePDF_OLD::fillShape(const Shape& shape) {
    strokeOrFill(shape, false);
}

// A line is fitted by the four corners of its stroked outline instead of its two end points, so
// that a gradient running across the line has a width to spread over.
void pzDevicePDF_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1,
                                 float x2, float y2, const float* bounds) {
    if (!isStrokeVisible(stroke) || !isPaintVisible(paint) || pzPoint::isEqual(x1, y1, x2, y2))
        return;
    // Half the width's diagonal: a line width of 2 grows the rectangle by 1.414, enough for the
    // corner of a square end at any angle.
    Shape shape(stroke, paint, bounds, kLineGrowth * stroke->getLineWidth());
    // Measured after the growth. The test below keeps a zero diagonal out of the division.
    const double diagonal = shape.rect.getDiagonal();
    // Without bounds there is no rectangle to fit the gradient to: it keeps its stops.
    if (shape.copy != nullptr && bounds != nullptr && diagonal > 0.0) {
        // The corners of the stroke's outline.
        const double f = (stroke->getLineWidth() * 0.5) / diagonal;
        // The pair (y2 - y1, x1 - x2) is the line's direction turned by a right angle. For a line
        // from (0, 0) to (10, 0), dx is 0 and dy is -10 * f, so the corners move off the line in y
        // alone.
        const double dx = f * (double(y2) - y1);
        const double dy = f * (double(x1) - x2);
        // The corners run round the outline: start and end on one side, then end and start on the
        // other. Keep xs and ys in this same order, since they are matched by index.
        const std::vector<double> xs = {x1 + dx, x2 + dx, x2 - dx, x1 - dx};
        const std::vector<double> ys = {y1 + dy, y2 + dy, y2 - dy, y1 - dy};
        setUpGradientOffsets(shape.copy.get(), xs, ys, shape.rect);
    }
    shape.path = lineText(x1, y1, x2, y2);
    strokeShape(shape);
}

// Moves both ends by the shadow's offset and hands over to the paint form, which also tests
// whether the shadow's paint is visible.
void pzDevicePDF_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1,
                                 float x2, float y2, const float* bounds) {
    if (shadow == nullptr || !shadow->hasShadow() || !isStrokeVisible(stroke))
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void pzDevicePDF_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                      const Coords& ys, const float* bounds) {
    if (!isStrokeVisible(stroke) || !isPaintVisible(paint) || pointCount(xs, ys) < 2)
        return;
    strokeLineArray(stroke, paint, xs, ys, bounds, 0.0f, 0.0f);
}

void pzDevicePDF_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                      const Coords& ys, const float* bounds) {
    if (shadow == nullptr || !shadow->hasShadow() || !isStrokeVisible(stroke) || pointCount(xs, ys) < 2)
        return;
    strokeLineArray(stroke, shadow->getPaint(), xs, ys, bounds, shadow->getXOffset(), shadow->getYOffset());
}

// Common end of the paint and shadow forms, which differ in the paint and in the offset (0, 0 for
// the paint form). Callers have already checked the stroke, which is read here without a null
// test.
void pzDevicePDF_OLD::strokeLineArray(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                      const Coords& ys, const float* bounds, float dx, float dy) {
    Shape shape(stroke, paint, bounds, kLineGrowth * stroke->getLineWidth());
    fitGradient(shape, xs, ys);
    shape.path = lineArrayText(xs, ys, dx, dy);
    strokeShape(shape);
}

void pzDevicePDF_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                    const Coords& ys, const float* bounds, bool closed) {
    if (!isStrokeVisible(stroke) || !isPaintVisible(paint) || pointCount(xs, ys) < 2)
        return;
    strokePolygon(stroke, paint, xs, ys, bounds, closed, 0.0f, 0.0f);
}

void pzDevicePDF_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                    const Coords& ys, const float* bounds, bool closed) {
    if (shadow == nullptr || !shadow->hasShadow() || !isStrokeVisible(stroke) || pointCount(xs, ys) < 2)
        return;
    strokePolygon(stroke, shadow->getPaint(), xs, ys, bounds, closed, shadow->getXOffset(),
                  shadow->getYOffset());
}

void pzDevicePDF_OLD::strokePolygon(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                    const Coords& ys, const float* bounds, bool closed, float dx, float dy) {
    // Corners need more room than line ends, as a miter can reach well beyond the half width: a
    // line width of 3 gives a growth of 12.
    Shape shape(stroke, paint, bounds, kOutlineGrowth * stroke->getLineWidth());
    fitGradient(shape, xs, ys);
    shape.path = polygonText(xs, ys, dx, dy);
    // With "s " the last edge is added and its corner gets a proper join; with "S " the first and
    // last points keep their line caps.
    shape.paintOperator = closed ? "s " : "S ";
    strokeShape(shape);
}

void pzDevicePDF_OLD::fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                                    const float* bounds, std::int16_t winding) {
    if (!isPaintVisible(paint) || pointCount(xs, ys) < 2)
        return;
    Shape shape(nullptr, paint, bounds, 0.0);
    fitGradient(shape, xs, ys);
    shape.path = polygonText(xs, ys, 0.0f, 0.0f);
    // The rule matters where outlines cross: even-odd leaves the middle of a five-pointed star
    // bare, nonzero fills it. Any value other than kWindingEvenOdd selects nonzero.
    shape.paintOperator = winding == kWindingEvenOdd ? "f* " : "f ";
    fillShape(shape);
}

void pzDevicePDF_OLD::fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                                    const float* bounds, std::int16_t winding) {
    if (shadow == nullptr || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    Shape shape(nullptr, shadow->getPaint(), bounds, 0.0);
    fitGradient(shape, xs, ys);
    shape.path = polygonText(xs, ys, shadow->getXOffset(), shadow->getYOffset());
    shape.paintOperator = winding == kWindingEvenOdd ? "f* " : "f ";
    fillShape(shape);
}

// Unlike the polygon forms there is no minimum number of points here; the verbs say how the
// coordinates are used, and toPDFPath turns them into path text.
void pzDevicePDF_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                 const Coords& xs, const Coords& ys, const float* bounds) {
    if (!isStrokeVisible(stroke) || !isPaintVisible(paint))
        return;
    strokePath(stroke, paint, verbs, xs, ys, bounds, 0.0f, 0.0f);
}

void pzDevicePDF_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                                 const Coords& xs, const Coords& ys, const float* bounds) {
    // Shadows in gradients and textures too stroke the moved path with the border set-up.
    if (shadow == nullptr || !shadow->hasShadow() || !isStrokeVisible(stroke))
        return;
    strokePath(stroke, shadow->getPaint(), verbs, xs, ys, bounds, shadow->getXOffset(), shadow->getYOffset());
}

void pzDevicePDF_OLD::strokePath(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                 const Coords& xs, const Coords& ys, const float* bounds, float dx,
                                 float dy) {
    Shape shape(stroke, paint, bounds, kOutlineGrowth * stroke->getLineWidth());
    fitGradient(shape, xs, ys);
    shape.path = toPDFPath(verbs, xs, ys, dx, dy);
    strokeShape(shape);
}

void pzDevicePDF_OLD::fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                                 const Coords& ys, const float* bounds, std::int16_t winding) {
    if (!isPaintVisible(paint))
        return;
    Shape shape(nullptr, paint, bounds, 0.0);
    // Right and bottom move out by one unit while left and top stay: a 10 by 10 rectangle becomes
    // 11 by 11 at the same corner. This has to come before fitGradient, which reads the rectangle.
    if (bounds != nullptr)
        shape.rect.set(shape.rect.getLeft(), shape.rect.getTop(), shape.rect.getWidth() + kFillPathExtra,
                       shape.rect.getHeight() + kFillPathExtra);
    fitGradient(shape, xs, ys);
    shape.path = toPDFPath(verbs, xs, ys, 0.0f, 0.0f);
    shape.paintOperator = winding == kWindingEvenOdd ? "f* " : "f ";
    fillShape(shape);
}

void pzDevicePDF_OLD::fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs,
                                 const Coords& ys, const float* bounds, std::int16_t winding) {
    if (shadow == nullptr || !shadow->hasShadow())
        return;
    Shape shape(nullptr, shadow->getPaint(), bounds, 0.0);
    fitGradient(shape, xs, ys);
    // The offset goes into the path text alone, so the coordinate arrays shared with the caller
    // are left as they were.
    shape.path = toPDFPath(verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset());
    shape.paintOperator = winding == kWindingEvenOdd ? "f* " : "f ";
    fillShape(shape);
}
