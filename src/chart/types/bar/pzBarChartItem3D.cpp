/*
 * Draws a bar with depth as a set of flat figures in the layer's path batch, built from eight
 * corners that the constructor computes: 0 to 3 at the back, 4 to 7 at the front. The profile type
 * picks the way; a rectangular bar is drawn face by face, from those behind to the front. For each
 * face the fill and border paints are adapted to its place beside the front and darkened by the
 * factor of that face. addFigure() joins a look, reused through its key where the paints allow,
 * with an outline of this bar's own.
 */
#include "chart/types/bar/pzBarChartItem3D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzSharedLooks.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "graphics/pzPathOutline.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"

#include <cmath>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

using Trelvin::pzMath;

namespace {

// Indexed by Face, as are kFactors and kFaceSites, so the three tables have to keep one order.
// Corner i + 4 is the front partner of back corner i, and each row walks round its face without
// crossing.
constexpr int kCorners[6][4] = {
    {4, 5, 6, 7},   // front
    {0, 1, 2, 3},   // back
    {7, 6, 2, 3},   // top
    {4, 5, 1, 0},   // bottom
    {4, 0, 3, 7},   // left
    {5, 1, 2, 6},   // right
};

constexpr float kFactors[6] = {
    pzBarChartItem3D::kFrontBrightnessFactor, pzBarChartItem3D::kBackBrightnessFactor,
    pzBarChartItem3D::kTopBrightnessFactor,   pzBarChartItem3D::kBottomBrightnessFactor,
    pzBarChartItem3D::kLeftBrightnessFactor,  pzBarChartItem3D::kRightBrightnessFactor,
};

// What a shared look was made for, with the face, the face rule and the appearance mode:
// the part of its key beside the style parts.
enum class Figure { kFace = 1, kShadow, kEmpty, kOvalTop, kOvalTopFace };

// Packs the parts into separate digits so that different figures cannot get the same form: the
// mode fills the low 16 bits, adapt one bit above, and the face stays below 8. Figure 1, face 2,
// adapt on, mode 3: ((1 * 8 + 2) * 2 + 1) * 65536 + 3 = 1376259.
std::int32_t lookForm(Figure figure, int face, bool adapt, std::int16_t mode) {
    return ((static_cast<int>(figure) * 8 + face) * 2 + (adapt ? 1 : 0)) * 65536 + (mode & 0xffff);
}

// Whether the face rule makes the face's paint from the paint alone: only a linear gradient
// laid over a side face follows the bar's own width and height.
bool sharesFacePaint(int face, const pzPaintOLD* paint, bool adapt) {
    // Has to stay in step with facePaint(). If a face's paint came to depend on the bar's size and
    // this still said yes, the first bar's paint would be reused for bars of other proportions.
    return !adapt || paint == nullptr || face == pzBarChartItem3D::kFront || face == pzBarChartItem3D::kBack ||
           paint->getID() != pzPaintOLD::kLinearGradient;
}

const wchar_t* const kFaceSites[6] = {L"/addRectFront/1", L"/addRectBack/1", L"/addRectTop/1",
                                      L"/addRectBottom/1", L"/addRectLeft/1", L"/addRectRight/1"};

std::unique_ptr<pzPaintOLD> solid(const pzColorOLD* colour) {
    // A gradient without stops has no colour to give: the face paints nothing.
    if (colour == nullptr) return nullptr;
    return std::make_unique<pzBasicPaint>(colour);
}

std::unique_ptr<pzPaintOLD> whole(const pzLinearGradient& g, double angle) {
    auto copy = std::make_unique<pzLinearGradient>(&g);
    // The given angle is meant as it stands, so scaling with the bounds is switched off before it
    // is set.
    copy->setIsAngleScalable(false);
    copy->setAngle(angle);
    return copy;
}

bool near(double a, double b) { return pzMath::isEqual01(a - b); }

// Keeps the stretch [lo, hi] of the stops, one end of which is 0 or 1, spread over 0..1.
std::unique_ptr<pzPaintOLD> stretch(const pzLinearGradient& g, bool fromZero, double r, bool reversed) {
    const double span = fromZero ? r : 1.0 - r;
    // r is 0 or 1 at the limit, and the scale factors below would divide by zero; the negated test
    // catches a NaN as well.
    if (!(span > 0.0)) return solid(g.getFirstColor());   // a face with no extent to spread over
    auto copy = std::make_unique<pzLinearGradient>(&g);
    if (fromZero) {
        // With r = 0.25, the stops from 0 to 0.25 are kept and scaled by 4 to fill 0 to 1.
        copy->clipColorStops(0.0, r);
        if (reversed) {
            // Reversed, the same stops shift to -0.25..0 and scale by -4, so 0 becomes 1 and 0.25
            // becomes 0. The list is then turned round, because the offsets now fall.
            copy->shiftOffsets(-r);
            copy->scaleOffsets(-1.0 / r);
            copy->reverseColorStopList();
        } else {
            copy->scaleOffsets(1.0 / r);
        }
    } else {
        copy->clipColorStops(r, 1.0);
        if (reversed) {
            // With r = 0.25, the stops 0.25..1 shift to -0.75..0 and scale by -4/3: 0.25 becomes 1
            // and 1 becomes 0, and the list is turned round again.
            copy->shiftOffsets(-1.0);
            copy->scaleOffsets(1.0 / (r - 1.0));
            copy->reverseColorStopList();
        } else {
            // Without reversal, 0.25..1 shifts to 0..0.75 and scales by 4/3.
            copy->shiftOffsets(-r);
            copy->scaleOffsets(1.0 / (1.0 - r));
        }
    }
    copy->setIsAngleScalable(false);
    // The direction already lies in the order of the stops, so one diagonal angle does for each
    // stretched face.
    copy->setAngle(pzMath::kPi025);
    return copy;
}

// Works on the stroke the path holds, so it must follow setBorderStroke(); without a stroke it
// does nothing. Round joins avoid the long mitre tips that sharp corners of slanted faces would
// give.
void roundStroke(pzPath2DOLD& path) {
    if (pzStrokeOLD* s = path.getBorderStroke()) {
        s->setLineJoin(pzStrokeOLD::kJoinRound);
        s->setLineCap(pzStrokeOLD::kCapRound);
    }
}

}  // namespace

pzBarChartItem3D::pzBarChartItem3D(const pzUserSettings* settings, const float* rect, std::int16_t direction,
                                   const pzBarStyle* style, const pzBaseChartDepthInfo* depth, float xOffset,
                                   float yOffset)
    : mDepthInfo(depth) {
    setUserSettings(settings);
    setBarDirection(direction);
    setBarStyle(style);
    // The depth info fills all eight corners from the rectangle and the offsets. Without it, back
    // and front coincide, and the top, bottom and side faces shrink to lines.
    if (mDepthInfo != nullptr) {
        mDepthInfo->calculateBarBounds(rect, xOffset, yOffset, xDC.data(), yDC.data());
    } else {
        const float flat[4] = {rect[0], rect[1], rect[2], rect[3]};
        xDC = {flat[0], flat[2], flat[2], flat[0], flat[0], flat[2], flat[2], flat[0]};
        yDC = {flat[3], flat[3], flat[1], flat[1], flat[3], flat[3], flat[1], flat[1]};
    }
}

pzBarChartItem3D::~pzBarChartItem3D() = default;

void pzBarChartItem3D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float xDC[8],yDC[8]: ", 8, xDC.data(), yDC.data());
    pzBarChartItem::dump(level, newPath);
    pzLogFile::decreaseIndent();
}

void pzBarChartItem3D::outline(pzPathOutline& path, Face face) const {
    const int* c = kCorners[face];
    path.moveTo(getX(c[0]), getY(c[0]));
    for (int k = 1; k < 4; ++k)
        path.lineTo(getX(c[k]), getY(c[k]));
    path.close();
}

// dress runs only when no look is found under the key, so whatever it reads must be covered by the
// key; whatever differs from bar to bar belongs in shape. A null key makes a new look on each
// call. Exceptions pass through to the callers, which record them under their own site.
template <class Shape, class Dress>
void pzBarChartItem3D::addFigure(pzLayer& layer, const pzLookKey* key, Shape shape, Dress dress) {
    pzPathBatch& batch = layer.getPathBatch(getUserSettings());
    std::int32_t look = key != nullptr ? batch.findLook(*key) : -1;
    if (look < 0) {
        auto path = std::make_unique<pzPath2DOLD>(getUserSettings());
        dress(*path);
        // Leaves before an outline is begun, with the error copied to the item, so the batch gets
        // neither a failed look nor an outline without one.
        if (isError(static_cast<const pzGObjectOLD&>(*path))) return;
        look = batch.addLook(std::move(path), key);
    }
    shape(batch.newOutline());
    batch.addOutline(look);
}

void pzBarChartItem3D::addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                  const pzPaintOLD* fillPaint, std::int16_t mode) {
    if (mode == 0) return;
    switch (getBarProfileType()) {
    case pzBarStyle::kProfileRect: addRectBar(layer, stroke, borderPaint, fillPaint, mode); break;
    case pzBarStyle::kProfileOval: addOvalBar(layer, stroke, borderPaint, fillPaint, mode); break;
    case pzBarStyle::kProfilePlate: addEmpty(layer, stroke, borderPaint, fillPaint, 0, L"/addPlateBar/1"); break;
    default: addEmpty(layer, stroke, borderPaint, fillPaint, 0, L"/addMultigonBar/1"); break;
    }
}

void pzBarChartItem3D::addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                                  std::int16_t mode) {
    // The null test has to come first, as the cases below read the shadow's paint.
    if (shadow == nullptr || mode == 0) return;
    switch (getBarProfileType()) {
    case pzBarStyle::kProfileRect: addRectBarShadow(layer, stroke, shadow, mode); break;
    case pzBarStyle::kProfileOval:
        addEmpty(layer, stroke, shadow->getPaint(), shadow->getPaint(), mode, L"/addOvalBarShadow/1");
        break;
    case pzBarStyle::kProfilePlate:
        addEmpty(layer, stroke, shadow->getPaint(), shadow->getPaint(), mode, L"/addPlateBarShadow/1");
        break;
    default:
        addEmpty(layer, stroke, shadow->getPaint(), shadow->getPaint(), mode, L"/addMultigonBarShadow/1");
        break;
    }
}

void pzBarChartItem3D::addRectBar(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                  const pzPaintOLD* fillPaint, std::int16_t mode) {
    // Without a fill to hide them, every face shows; a missing fill hides nothing.
    if (fillPaint == nullptr || !fillPaint->isOpaque()) {
        // Later figures cover earlier ones, so the order runs from the faces behind to the front
        // face, which comes last.
        for (Face face : {kBack, kLeft, kBottom, kRight, kTop, kFront})
            addFace(layer, face, stroke, borderPaint, fillPaint, mode);
        return;
    }
    // An opaque bar needs three faces only, as these hide the others. Depth angles from a quarter
    // to three quarters of a turn show the right side, the rest the left; without depth info the
    // angle is 0 and the left is taken.
    const double angle = mDepthInfo != nullptr ? mDepthInfo->getDepthAngle() : 0.0;
    const bool right = angle >= pzMath::kPi050 && angle <= pzMath::kPi150;
    addFace(layer, right ? kRight : kLeft, stroke, borderPaint, fillPaint, mode);
    addFace(layer, kTop, stroke, borderPaint, fillPaint, mode);
    addFace(layer, kFront, stroke, borderPaint, fillPaint, mode);
}

void pzBarChartItem3D::addFace(pzLayer& layer, Face face, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                               const pzPaintOLD* fillPaint, std::int16_t mode, bool adapt) {
    try {
        // The paint is also tested for null because setFacePaint() takes it by reference.
        const bool fill = hasFill(mode) && fillPaint != nullptr;
        const bool border = hasBorder(mode);
        // One look holds both paints, so it can be shared only if neither of those in use follows
        // this bar's size. An unused paint does not count.
        const bool shared = (!fill || sharesFacePaint(face, fillPaint, adapt)) &&
                            (!border || sharesFacePaint(face, borderPaint, adapt));
        const pzLookKey key(fill ? fillPaint : nullptr, border ? stroke : nullptr, border ? borderPaint : nullptr,
                            lookForm(Figure::kFace, face, adapt, mode));
        addFigure(
            layer, shared ? &key : nullptr, [&](pzPathOutline& o) { outline(o, face); },
            [&](pzPath2DOLD& path) {
                if (fill) setFacePaint(path, face, *fillPaint, adapt, true);
                if (border) {
                    path.setBorderStroke(stroke);
                    // The stroke is set and rounded even when there is no border paint.
                    roundStroke(path);
                    if (borderPaint != nullptr) setFacePaint(path, face, *borderPaint, adapt, false);
                }
            });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + (adapt ? kFaceSites[face] : L"/addOvalBack/1"));
    }
}

void pzBarChartItem3D::setFacePaint(pzPath2DOLD& path, Face face, const pzPaintOLD& paint, bool adapt,
                                    bool fill) const {
    // rule owns a paint made for the face and so must live until the path has taken it. Without
    // adapt the given paint is used as it is, and only the darkening differs by face.
    FacePaint rule = adapt ? facePaint(face, paint) : FacePaint{};
    const pzPaintOLD* use = rule.keep ? &paint : rule.made.get();
    // A gradient without stops makes no paint, and the path's own setting is then left untouched.
    if (use == nullptr) return;
    if (fill)
        path.setFillPaint(use);
    else
        path.setBorderPaint(use);
    // The path holds its own copy: darkening it leaves the style's paint as it is.
    pzPaintOLD* copy = fill ? path.getFillPaint() : path.getBorderPaint();
    // Only now is there a copy to darken; doing it earlier would mean changing the const paint
    // that other bars use too.
    if (copy != nullptr) copy->darken(kFactors[face]);
}

pzBarChartItem3D::FacePaint pzBarChartItem3D::facePaint(Face face, const pzPaintOLD& paint) const {
    FacePaint rule;
    // The front shows the paint as given; the other faces are fitted to it.
    if (face == kFront) return rule;
    // A radial gradient ends in its last colour towards the outside, where the other faces join
    // the front, so they take that colour flat. This includes the back.
    if (paint.getID() == pzPaintOLD::kRadialGradient) {
        rule.keep = false;
        rule.made = solid(static_cast<const pzGradientPaint&>(paint).getLastColor());
        return rule;
    }
    // The back has the shape of the front, so a linear gradient suits it unchanged. Only the top,
    // bottom and side faces go on to adaptLinear().
    if (face == kBack || paint.getID() != pzPaintOLD::kLinearGradient) return rule;
    const auto* g = dynamic_cast<const pzLinearGradient*>(&paint);
    if (g == nullptr) return rule;
    rule.keep = false;
    rule.made = adaptLinear(face, *g);
    return rule;
}

std::unique_ptr<pzPaintOLD> pzBarChartItem3D::adaptLinear(Face face, const pzLinearGradient& g) const {
    if (g.getFirstColor() == nullptr) return nullptr;
    // Width and height come from the front face, since the ramp is judged as it appears there,
    // even when the paint is for another face.
    const double w = std::fabs(getX(7) - getX(6));
    const double h = std::fabs(getY(5) - getY(6));
    // A scalable angle depends on the bar's proportions. This is why sharesFacePaint() refuses to
    // share these looks.
    const double theta = g.getIsAngleScalable() ? g.getScaledAngle(w, h) : g.getAngle();
    const bool vertical = face == kLeft || face == kRight;
    // A ramp along the shared edge is laid over the face diagonally; a ramp across it gives
    // the face the edge's one colour.
    if (near(theta, 0.0) || near(theta, pzMath::kPi100) || near(theta, pzMath::kPi200)) {
        const bool backwards = near(theta, pzMath::kPi100);
        if (!vertical) return whole(g, backwards ? pzMath::kPi125 : pzMath::kPi025);
        const bool first = (face == kLeft) != backwards;
        return solid(first ? g.getFirstColor() : g.getLastColor());
    }
    // The same rule turned by a quarter: the side faces see the whole ramp, the top takes the
    // first colour and the bottom the last, or the reverse at kPi150.
    if (near(theta, pzMath::kPi050) || near(theta, pzMath::kPi150)) {
        const bool backwards = near(theta, pzMath::kPi150);
        if (vertical) return whole(g, backwards ? pzMath::kPi125 : pzMath::kPi025);
        const bool first = (face == kTop) != backwards;
        return solid(first ? g.getFirstColor() : g.getLastColor());
    }
    const double c = std::fabs(std::cos(theta));
    const double sn = std::fabs(std::sin(theta));
    // The length of the front face measured along the ramp. wr and hr are the parts that the
    // horizontal and the vertical edge take of it, and they add up to 1: width 30, height 10 and
    // equal cosine and sine give 0.75 and 0.25.
    const double length = w * c + h * sn;
    // A front face without extent would make the shares below divide by zero.
    if (!(length > 0.0)) return solid(g.getFirstColor());
    const double wr = w * c / length;
    const double hr = h * sn / length;
    // Expects theta within one full turn. The quadrant tells at which corner the ramp starts: 0
    // upper left, 1 upper right, 2 lower right, 3 lower left.
    const int quadrant = theta <= pzMath::kPi050 ? 0 : theta <= pzMath::kPi100 ? 1 : theta <= pzMath::kPi150 ? 2 : 3;
    // Per face and quadrant: from zero?, the end r (W or H), reversed?
    struct Stretch {
        bool fromZero;
        bool useW;
        bool reversed;
    };
    // Each row gives the part of the ramp that the front shows along the edge it shares with the
    // face, so colours meet there. In quadrant 0 with wr 0.75 and hr 0.25, the top takes 0..0.75,
    // the right 0.75..1, the left 0..0.25 and the bottom 0.25..1. Reversed entries are edges along
    // which the ramp runs against the face's own diagonal.
    static constexpr Stretch kTable[4][4] = {
        // top
        {{true, true, false}, {true, true, true}, {false, false, true}, {false, false, false}},
        // bottom
        {{false, false, false}, {false, false, true}, {true, true, true}, {true, true, false}},
        // left
        {{true, false, false}, {false, true, false}, {false, true, true}, {true, false, true}},
        // right
        {{false, true, false}, {true, false, false}, {true, false, true}, {false, true, true}},
    };
    // The index is valid for kTop to kRight only; facePaint() has returned for the front and the
    // back before this.
    const Stretch& st = kTable[face - kTop][quadrant];
    return stretch(g, st.fromZero, st.useW ? wr : hr, st.reversed);
}

void pzBarChartItem3D::addRectBarShadow(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                                        std::int16_t mode) {
    try {
        const pzPaintOLD* paint = shadow->getPaint();
        const bool fill = hasFill(mode);
        const bool border = hasBorder(mode);
        // The key has no offset in it, because shadows of one paint differ only in where their
        // points lie.
        const pzLookKey key(fill ? paint : nullptr, border ? stroke : nullptr, border ? paint : nullptr,
                            lookForm(Figure::kShadow, kBack, false, mode));
        addFigure(
            layer, &key,
            [&](pzPathOutline& o) {
                // The shadow is the back face moved by the shadow's offset. Its paint is used
                // undarkened, for fill and border alike.
                outline(o, kBack);
                for (float& x : o.editX()) x += shadow->getXOffset();
                for (float& y : o.editY()) y += shadow->getYOffset();
            },
            [&](pzPath2DOLD& path) {
                if (fill) path.setFillPaint(paint);
                if (border) {
                    path.setBorderStroke(stroke);
                    roundStroke(path);
                    path.setBorderPaint(paint);
                }
            });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addRectBarShadow/1");
    }
}

// Adds a figure whose outline gets no points. With mode 0 both fill and border are off, so the key
// holds only nulls and the form, and such calls on one layer find the same look.
void pzBarChartItem3D::addEmpty(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                const pzPaintOLD* fillPaint, std::int16_t mode, const wchar_t* site) {
    try {
        const bool fill = hasFill(mode);
        const bool border = hasBorder(mode);
        const pzLookKey key(fill ? fillPaint : nullptr, border ? stroke : nullptr, border ? borderPaint : nullptr,
                            lookForm(Figure::kEmpty, 0, false, mode));
        addFigure(
            layer, &key, [](pzPathOutline&) {},
            [&](pzPath2DOLD& path) {
                if (fill) path.setFillPaint(fillPaint);
                if (border) {
                    path.setBorderStroke(stroke);
                    path.setBorderPaint(borderPaint);
                }
            });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + site);
    }
}

void pzBarChartItem3D::addOvalBar(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                  const pzPaintOLD* fillPaint, std::int16_t mode) {
    // The back can be seen only through a fill that is missing or not opaque. Passing adapt as
    // false keeps the paint's gradient as given, so this look can be shared by bars of any size.
    if (fillPaint == nullptr || !fillPaint->isOpaque())
        addFace(layer, kBack, stroke, borderPaint, fillPaint, mode, false);
    addOvalTop(layer, stroke, borderPaint, fillPaint, mode);
    addEmpty(layer, stroke, borderPaint, fillPaint, 0, L"/addOvalBar/1");
}

void pzBarChartItem3D::addOvalTop(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                  const pzPaintOLD* fillPaint, std::int16_t mode) {
    try {
        const bool fill = hasFill(mode) && fillPaint != nullptr;
        const bool border = hasBorder(mode);
        const auto* linear = fill && fillPaint->getID() == pzPaintOLD::kLinearGradient
                                 ? dynamic_cast<const pzLinearGradient*>(fillPaint)
                                 : nullptr;
        // A shallow ramp shows on the flat top face under an unfilled ellipse.
        const bool rampOnTop = linear != nullptr && linear->getAngle() <= pzMath::kPi050 - 0.01;
        if (rampOnTop) {
            // The face under the ellipse has a fill and no border, so the mode is left out as 0,
            // and modes 1 and 3 find the same look.
            const pzLookKey topKey(fillPaint, nullptr, nullptr, lookForm(Figure::kOvalTopFace, kTop, false, 0));
            addFigure(
                layer, &topKey, [&](pzPathOutline& o) { outline(o, kTop); },
                [&](pzPath2DOLD& top) {
                    top.setFillPaint(fillPaint);
                    if (pzPaintOLD* p = top.getFillPaint()) p->darken(kTopBrightnessFactor);
                });
            // addFigure() returns nothing, so the item's error state is the only sign that the
            // face failed; the ellipse is then not added.
            if (isError()) return;
        }
        // Whether the ramp lies on the top face needs no place in the key, since it follows from
        // the fill paint and the mode, which are in it.
        const pzLookKey key(fill ? fillPaint : nullptr, border ? stroke : nullptr, border ? borderPaint : nullptr,
                            lookForm(Figure::kOvalTop, kTop, false, mode));
        // The ellipse's box starts at the upper left corner of the back, is as wide as the front's
        // top edge and reaches down from the back's top edge to the front's.
        addFigure(
            layer, &key,
            [&](pzPathOutline& o) { o.addOval(getX(3), getY(2), getX(6) - getX(7), getY(6) - getY(2)); },
            [&](pzPath2DOLD& ellipse) {
                if (fill && !rampOnTop) {
                    std::unique_ptr<pzPaintOLD> made;
                    const pzPaintOLD* use = fillPaint;
                    if (linear != nullptr) {
                        // A steep linear ramp begins at the top, so the ellipse gets the first
                        // colour; a radial one gives its last, as in facePaint(). made has to live
                        // until setFillPaint() has copied it.
                        made = solid(linear->getFirstColor());
                        use = made.get();
                    } else if (fillPaint->getID() == pzPaintOLD::kRadialGradient) {
                        made = solid(static_cast<const pzGradientPaint*>(fillPaint)->getLastColor());
                        use = made.get();
                    }
                    // Null means a gradient without stops: the ellipse stays unfilled but can
                    // still get its border.
                    if (use != nullptr) {
                        ellipse.setFillPaint(use);
                        if (pzPaintOLD* p = ellipse.getFillPaint()) p->darken(kTopBrightnessFactor);
                    }
                }
                if (border) {
                    ellipse.setBorderStroke(stroke);
                    roundStroke(ellipse);
                    ellipse.setBorderPaint(borderPaint);
                    if (pzPaintOLD* p = ellipse.getBorderPaint()) p->darken(kTopBrightnessFactor);
                }
            });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addOvalTop/1");
    }
}
