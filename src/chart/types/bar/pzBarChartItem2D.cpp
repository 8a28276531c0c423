/*
 * Turns a device rectangle into one closed bar outline and puts it into the layer's path batch.
 * addToLayer() first finds or makes a look, so a failed look leaves its error on the item before
 * an outline is begun. The bar direction then picks corner indices and an inward unit vector,
 * which lets one general addOutline() serve four directions. It takes cap heights and collapse
 * flags from the base class and writes the start edge, then the end edge; the lines joining them
 * are the bar's sides. A shadow takes the same route and is shifted afterwards.
 */
#include "chart/types/bar/pzBarChartItem2D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/styles/pzBarStyle.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzSharedLooks.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "graphics/pzPathOutline.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"

#include <cmath>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

using Trelvin::pzMath;
using Trelvin::pzAlignment;

namespace {

// A shared look's form: the appearance mode, plus this in the shadow form (whose fill and
// border take the shadow's paint, without anchoring).
constexpr std::int32_t kShadowForm = 4;

struct Pt {
    float x;
    float y;
};

Pt mid(Pt a, Pt b) { return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}; }
// With n a unit vector, h is a distance in device units; a point moved by h lies on the inner line
// of the cap.
Pt step(Pt p, float nx, float ny, float h) { return {p.x + h * nx, p.y + h * ny}; }

// One edge being capped: its corners in outline order, the up-corner, the unit vector
// into the bar and the cap height.
struct Edge {
    Pt a;
    Pt b;
    bool upIsA;
    float nx;
    float ny;
    float h;
    Pt up() const { return upIsA ? a : b; }
    Pt down() const { return upIsA ? b : a; }
    float width() const { return std::hypot(b.x - a.x, b.y - a.y); }
};

// Appends points of an outline: the first of the start cap is a move, every other a line.
class Pen {
public:
    // first is false when the outline already has points, so that the pen continues it with a line
    // and does not begin a second figure.
    Pen(pzPathOutline& path, bool first) : mPath(path), mFirst(first) {}
    void to(Pt p) {
        if (mFirst) {
            mPath.moveTo(p.x, p.y);
            mFirst = false;
        } else {
            mPath.lineTo(p.x, p.y);
        }
        mAt = p;
    }
    // An arc of the axis-aligned ellipse about c with semi-axes rx, ry (x and y) from the
    // current point to q; through, when given, picks the side of a half arc.
    void arc(Pt c, float rx, float ry, Pt q, const Pt* through) {
        // Written as a negated test so that a NaN axis takes the straight run too and never
        // reaches the divisions in angle().
        if (!(rx > 0.0f) || !(ry > 0.0f)) {
            // A flat ellipse has no curve: its arc is the straight run it collapses to.
            if (through) to(*through);
            to(q);
            return;
        }
        const double a0 = angle(c, rx, ry, mAt);
        const double a1 = angle(c, rx, ry, q);
        // The shorter way round is right for quarter arcs. The ends of a half arc lie half a turn
        // apart, so their difference cannot tell one side from the other, and through has to
        // decide.
        double sweep = wrap(a1 - a0);
        // through is the middle of the half arc, so the full sweep is twice the way to it. Round
        // cap of an upward bar: a0 is -pi/2 (left) and through is at pi (bottom); the difference
        // 3pi/2 wraps to -pi/2, which gives a sweep of -pi, from left by the bottom to right.
        if (through) sweep = 2.0 * wrap(angle(c, rx, ry, *through) - a0);
        mPath.arcTo(c.x - rx, c.y - ry, 2.0f * rx, 2.0f * ry, static_cast<float>(a0), static_cast<float>(sweep));
        mAt = q;
    }

private:
    // Angles run clockwise on the page from the top of the ellipse.
    static double angle(Pt c, float rx, float ry, Pt p) {
        // Dividing by the semi-axes maps the ellipse to a unit circle first. The sign of y is
        // turned because y grows down the page: the top gives 0, the right side pi/2.
        return std::atan2(static_cast<double>(p.x - c.x) / rx, -static_cast<double>(p.y - c.y) / ry);
    }
    // Brings an angle into the range above -pi up to pi. The 1e-9 slack makes a half turn come out
    // as +pi even when rounding puts it slightly to the other side.
    static double wrap(double a) {
        while (a > pzMath::kPi100 + 1e-9) a -= 2.0 * pzMath::kPi100;
        while (a <= -pzMath::kPi100 + 1e-9) a += 2.0 * pzMath::kPi100;
        return a;
    }
    pzPathOutline& mPath;
    bool mFirst;
    Pt mAt{0.0f, 0.0f};
};

// Semi-axes in x and y of an ellipse with axis `along` along the edge and `across` along n.
void radii(const Edge& e, float along, float across, float& rx, float& ry) {
    // The exact comparison holds because the direction rows pass literal 0 and 1; the end edge
    // negates them, and -0 still equals 0.
    const bool vertical = e.nx == 0.0f;   // n along y: the edge runs along x
    rx = vertical ? along : across;
    ry = vertical ? across : along;
}

// The cap points from A's side to B's side; an unknown kind is straight.
void addCap(Pen& pen, const Edge& e, std::int16_t cap) {
    // Each case starts with pen.to(), because an arc needs the pen's current point and the first
    // point also ends the side coming from the other edge. Points go from a to b whatever the
    // up-corner is, or the outline would cross itself.
    const Pt m = mid(e.a, e.b);
    const float w = e.width();
    const float h = e.h;
    float rx = 0.0f;
    float ry = 0.0f;
    switch (cap) {
    case pzBarStyle::kCapPike:
        // The corners move in and the middle stays on the edge, which makes a point outwards. On
        // an edge 20 wide with height 5 the shoulders lie 5 inside and the tip is 10 from either
        // side.
        pen.to(step(e.a, e.nx, e.ny, h));
        pen.to(m);
        pen.to(step(e.b, e.nx, e.ny, h));
        break;
    case pzBarStyle::kCapSkewUp:
        // Only the up-corner moves into the bar; the other stays on the edge. The two conditionals
        // keep the order a, then b.
        pen.to(e.upIsA ? step(e.a, e.nx, e.ny, h) : e.a);
        pen.to(e.upIsA ? e.b : step(e.b, e.nx, e.ny, h));
        break;
    case pzBarStyle::kCapSkewDown:
        pen.to(e.upIsA ? e.a : step(e.a, e.nx, e.ny, h));
        pen.to(e.upIsA ? step(e.b, e.nx, e.ny, h) : e.b);
        break;
    case pzBarStyle::kCapNotch:
        pen.to(e.a);
        // The reverse of the pike: the corners stay and the middle is cut in by h.
        pen.to(step(m, e.nx, e.ny, h));
        pen.to(e.b);
        break;
    case pzBarStyle::kCapRound: {
        // Half an ellipse about a centre h inside the bar, half the edge wide and h deep, so its
        // outermost point m just touches the edge.
        radii(e, w / 2.0f, h, rx, ry);
        pen.to(step(e.a, e.nx, e.ny, h));
        pen.arc(step(m, e.nx, e.ny, h), rx, ry, step(e.b, e.nx, e.ny, h), &m);
        break;
    }
    case pzBarStyle::kCapRoundNotch: {
        radii(e, w / 2.0f, h, rx, ry);
        // Here the centre lies on the edge itself and the arc passes h inside the bar, hollowing
        // out the end.
        const Pt through = step(m, e.nx, e.ny, h);
        pen.to(e.a);
        pen.arc(m, rx, ry, e.b, &through);
        break;
    }
    case pzBarStyle::kCapRoundUp:
    case pzBarStyle::kCapRoundDown:
    case pzBarStyle::kCapBeakUp:
    case pzBarStyle::kCapBeakDown: {
        // Quarter arcs between one plain corner and the other corner moved by h into the bar.
        const bool upMoved = cap == pzBarStyle::kCapRoundUp || cap == pzBarStyle::kCapBeakUp;
        const Pt up = upMoved ? step(e.up(), e.nx, e.ny, h) : e.up();
        const Pt down = upMoved ? e.down() : step(e.down(), e.nx, e.ny, h);
        Pt centre{};
        // A centre above the plain corner, h inside the bar, bulges the arc outwards; a centre on
        // the moved corner's old place bends it inwards. Either way one end lies w along the edge
        // from the centre and the other h across it, so the same radii fit.
        if (cap == pzBarStyle::kCapRoundUp) centre = step(e.down(), e.nx, e.ny, h);
        if (cap == pzBarStyle::kCapRoundDown) centre = step(e.up(), e.nx, e.ny, h);
        if (cap == pzBarStyle::kCapBeakUp) centre = e.up();
        if (cap == pzBarStyle::kCapBeakDown) centre = e.down();
        radii(e, w, h, rx, ry);
        const Pt first = e.upIsA ? up : down;
        const Pt second = e.upIsA ? down : up;
        pen.to(first);
        // No through point is needed: the ends are a quarter turn apart, so the shorter way is the
        // only sensible one.
        pen.arc(centre, rx, ry, second, nullptr);
        break;
    }
    default:   // kCapStraight, and kinds outside the table
        pen.to(e.a);
        pen.to(e.b);
        break;
    }
}

}  // namespace

pzBarChartItem2D::pzBarChartItem2D(const pzUserSettings* settings, const float* rect, std::int16_t direction,
                                   const pzBarStyle* style) {
    setUserSettings(settings);
    setBarDirection(direction);
    setBarStyle(style);
    setUp(rect);
}

pzBarChartItem2D::~pzBarChartItem2D() = default;

// Reads four floats, so rect must not be null. {10, 20, 30, 80} gives P0 (10,80), P1 (30,80), P2
// (30,20), P3 (10,20), with y growing down the page.
void pzBarChartItem2D::setUp(const float* rect) {
    const float left = rect[0];
    const float top = rect[1];
    const float right = rect[2];
    const float bottom = rect[3];
    xDC = {left, right, right, left};
    yDC = {bottom, bottom, top, top};
}

// The base is P0 to P1 and the value end P2 to P3. The up-corners are P1 and P2, so on vertical
// bars a skew or one-sided round counts the right side as up.
void pzBarChartItem2D::addBarTop(pzPathOutline& path) const {
    addOutline(path, 0, 1, false, 2, 3, true, 0.0f, -1.0f, ((yDC[0] - yDC[3]) + (yDC[1] - yDC[2])) / 2.0f,
               xDC[1] - xDC[0], xDC[2] - xDC[3]);
}

void pzBarChartItem2D::addBarBottom(pzPathOutline& path) const {
    addOutline(path, 2, 3, true, 0, 1, false, 0.0f, 1.0f, ((yDC[0] - yDC[3]) + (yDC[1] - yDC[2])) / 2.0f,
               xDC[2] - xDC[3], xDC[1] - xDC[0]);
}

// The base is the left edge, P3 to P0, and the step inwards goes right. On horizontal bars the
// up-corners are P0 and P1, the lower side on the page.
void pzBarChartItem2D::addBarRight(pzPathOutline& path) const {
    addOutline(path, 3, 0, false, 1, 2, true, 1.0f, 0.0f, ((xDC[1] - xDC[0]) + (xDC[2] - xDC[3])) / 2.0f,
               yDC[0] - yDC[3], yDC[1] - yDC[2]);
}

void pzBarChartItem2D::addBarLeft(pzPathOutline& path) const {
    addOutline(path, 1, 2, true, 3, 0, false, -1.0f, 0.0f, ((xDC[1] - xDC[0]) + (xDC[2] - xDC[3])) / 2.0f,
               yDC[1] - yDC[2], yDC[0] - yDC[3]);
}

void pzBarChartItem2D::addOutline(pzPathOutline& path, int startA, int startB, bool startUpIsA, int endA, int endB,
                                  bool endUpIsA, float nx, float ny, float length, float startWidth,
                                  float endWidth) const {
    float heights[2] = {0.0f, 0.0f};
    calculateCapHeights(length, startWidth, endWidth, heights);
    auto corner = [this](int i) { return Pt{xDC[static_cast<std::size_t>(i)], yDC[static_cast<std::size_t>(i)]}; };
    const Edge start{corner(startA), corner(startB), startUpIsA, nx, ny, heights[0]};
    // The end edge looks back at the start, so its inward vector is the opposite one.
    const Edge end{corner(endA), corner(endB), endUpIsA, -nx, -ny, heights[1]};

    const bool collapseStart = doCollapseStart();
    // The order of the tests matters: addSmallTopStartCap() writes points as it answers, so it
    // must not run for a collapsed start or for another direction.
    const bool smallCap = !collapseStart && getBarDirection() == pzAlignment::kBarDirectionTop &&
                          addSmallTopStartCap(path, getBarStartCapType(), heights[0]);
    // The pen does not know where a small cap stopped. That does no harm, as both a collapsed end
    // and every end cap go on with to() before any arc.
    Pen pen(path, !smallCap);   // after a small cap the outline has begun
    if (collapseStart) {
        pen.to(mid(start.a, start.b));
    } else if (!smallCap) {
        addCap(pen, start, getBarStartCapType());
    }
    if (doCollapseEnd()) {
        // Both ends collapsed give a diamond through the middles of the four sides: for {10, 20,
        // 30, 80} it is (20,80), (30,50), (20,20), (10,50). With one end collapsed the bar tapers
        // from the full width of the other.
        if (collapseStart) {
            pen.to(mid(start.b, end.a));
            pen.to(mid(end.a, end.b));
            pen.to(mid(end.b, start.a));
        } else {
            pen.to(mid(end.a, end.b));
        }
    } else {
        addCap(pen, end, getBarEndCapType());
    }
    path.close();
}

bool pzBarChartItem2D::addSmallTopStartCap(pzPathOutline& path, std::int16_t cap, float h) const {
    const float x0 = xDC[0];
    const float x1 = xDC[1];
    const float y0 = yDC[0];
    const float w = x1 - x0;
    const auto kHalfPi = static_cast<float>(pzMath::kPi050);
    const auto kPi = static_cast<float>(pzMath::kPi100);
    // Corners rounded by circles of radius h, with a straight run between them: width 20 and h 4
    // leave 12. From half the width on, the circles would meet, and the half ellipse of addCap()
    // is used instead.
    if (cap == pzBarStyle::kCapRound && h < w / 2.0f) {
        path.moveTo(x0, y0 - h);
        // The arc starts at the left of its box and turns a quarter back to the bottom; the one at
        // the right corner goes on from the bottom to the right side.
        path.arcTo(x0, y0 - 2.0f * h, 2.0f * h, 2.0f * h, -kHalfPi, -kHalfPi);
        path.lineTo(x1 - h, y0);
        path.arcTo(x1 - 2.0f * h, y0 - 2.0f * h, 2.0f * h, 2.0f * h, kPi, -kHalfPi);
        return true;
    }
    // One-sided form: only the right corner, the up-corner of an upward bar, is rounded. It needs
    // the width to exceed h; otherwise addCap() draws its quarter ellipse.
    if (cap == pzBarStyle::kCapRoundUp && w > h) {
        path.moveTo(x0, y0);
        path.lineTo(x1 - h, y0);
        path.arcTo(x1 - 2.0f * h, y0 - 2.0f * h, 2.0f * h, 2.0f * h, kPi, -kHalfPi);
        return true;
    }
    if (cap == pzBarStyle::kCapRoundDown && w > h) {
        path.moveTo(x0, y0 - h);
        path.arcTo(x0, y0 - 2.0f * h, 2.0f * h, 2.0f * h, -kHalfPi, -kHalfPi);
        path.lineTo(x1, y0);
        return true;
    }
    return false;
}

void pzBarChartItem2D::addOutline(pzPathOutline& path) const {
    switch (getBarDirection()) {
    case pzAlignment::kBarDirectionTop: addBarTop(path); break;
    case pzAlignment::kBarDirectionBottom: addBarBottom(path); break;
    case pzAlignment::kBarDirectionRight: addBarRight(path); break;
    case pzAlignment::kBarDirectionLeft: addBarLeft(path); break;
    default: break;
    }
}

void pzBarChartItem2D::anchorTexture(pzPath2DOLD& path) const {
    // Works on the fill the path holds, so it has to run after setFillPaint(). A path without a
    // fill gives null here and is left alone.
    auto* texture = dynamic_cast<pzTexturePaintOLD*>(path.getFillPaint());
    if (texture == nullptr || texture->getID() != pzPaintOLD::kTexture) return;
    // d is the length of the anchor band measured from the base towards the value end; across the
    // bar the band takes the full width. An upward bar with its base at y 80 and d 16 gets 64 to
    // 80.
    const float d = texture->getStackValueDC();
    float bounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::int16_t alignment = 0;
    switch (getBarDirection()) {
    case pzAlignment::kBarDirectionTop:
        alignment = pzAlignment::kBottomCenter;
        bounds[0] = xDC[0], bounds[1] = yDC[0] - d, bounds[2] = xDC[1], bounds[3] = yDC[0];
        break;
    case pzAlignment::kBarDirectionBottom:
        alignment = pzAlignment::kTopCenter;
        bounds[0] = xDC[0], bounds[1] = yDC[3], bounds[2] = xDC[1], bounds[3] = yDC[3] + d;
        break;
    case pzAlignment::kBarDirectionRight:
        alignment = pzAlignment::kCenterLeft;
        bounds[0] = xDC[0], bounds[1] = yDC[3], bounds[2] = xDC[0] + d, bounds[3] = yDC[1];
        break;
    case pzAlignment::kBarDirectionLeft:
        alignment = pzAlignment::kCenterRight;
        bounds[0] = xDC[1] - d, bounds[1] = yDC[3], bounds[2] = xDC[1], bounds[3] = yDC[1];
        break;
    default: return;
    }
    texture->setAlignment(alignment);
    texture->setAnchorBounds(bounds);
}

std::int32_t pzBarChartItem2D::findOrMakeLook(pzPathBatch& batch, const pzStrokeOLD* stroke,
                                               const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                                               std::int16_t mode, bool shadowForm) {
    const bool fill = hasFill(mode);
    const bool border = hasBorder(mode);
    // A texture is anchored to each bar's own base: that look is the bar's alone.
    const bool anchored = !shadowForm && fill && fillPaint != nullptr && fillPaint->getID() == pzPaintOLD::kTexture;
    // Parts the mode does not use enter the key as null, so bars that differ only in an unused
    // paint still share a look. Mode 3 gives form 3 for a body and 7 for a shadow, which keeps the
    // two apart.
    const pzLookKey key(fill ? fillPaint : nullptr, border ? stroke : nullptr, border ? borderPaint : nullptr,
                        mode + (shadowForm ? kShadowForm : 0));
    if (!anchored) {
        const std::int32_t shared = batch.findLook(key);
        if (shared >= 0) return shared;
    }
    auto look = std::make_unique<pzPath2DOLD>(getUserSettings());
    if (fill) {
        // The look keeps its own copy of the paint: the texture is anchored there, so the
        // style's paint stays as the style has it.
        look->setFillPaint(fillPaint);
        if (anchored) anchorTexture(*look);
    }
    if (border) {
        look->setBorderStroke(stroke);
        look->setBorderPaint(borderPaint);
    }
    // Checked before the batch receives the look, so that one that failed is not kept and found
    // again by the next bar.
    if (isError(static_cast<const pzGObjectOLD&>(*look))) return -1;
    // An anchored look goes in without a key, since another bar would get a texture fixed to the
    // wrong base.
    return batch.addLook(std::move(look), anchored ? nullptr : &key);
}

void pzBarChartItem2D::addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                  const pzPaintOLD* fillPaint, std::int16_t mode) {
    if (mode == 0) return;
    try {
        pzPathBatch& batch = layer.getPathBatch(getUserSettings());
        const std::int32_t look = findOrMakeLook(batch, stroke, borderPaint, fillPaint, mode, false);
        if (look < 0) return;
        // The points are written straight into the batch's new outline; addOutline(look) then
        // binds it to its look.
        addOutline(batch.newOutline());
        batch.addOutline(look);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addToLayer/1");
    }
}

void pzBarChartItem2D::addToLayer(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD* shadow,
                                  std::int16_t mode) {
    if (shadow == nullptr || mode == 0) return;
    try {
        pzPathBatch& batch = layer.getPathBatch(getUserSettings());
        const pzPaintOLD* paint = shadow->getPaint();
        const std::int32_t look = findOrMakeLook(batch, stroke, paint, paint, mode, true);
        if (look < 0) return;
        pzPathOutline& outline = batch.newOutline();
        addOutline(outline);
        // The offset moves only the points and is not part of the key, so shadows with the same
        // paint and different offsets can share a look.
        for (float& x : outline.editX()) x += shadow->getXOffset();
        for (float& y : outline.editY()) y += shadow->getYOffset();
        batch.addOutline(look);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/addToLayer/2");
    }
}

void pzBarChartItem2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float xDC[4],yDC[4]: ", 4, xDC.data(), yDC.data());
    pzBarChartItem::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
