/*
 * Holds one straight segment with optional heads on its ends, draws it through a device, and
 * offers static line geometry that works without an object. Changes go to mSegment first and then
 * to the attached symbols; transform, rotate and flip finish in orientArrows, which works out the
 * arrow angles again from the new end points. Failures are kept as an error state that the longer
 * methods test between steps, and the constructors finish by handing that state to
 * pzAbandonIfError. Script input enters through assign, which reads coordinates, stroke, paint and
 * arrow in that order by moving the call's argument offset.
 */
#include "graphics/pzLine2DOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzArrowSymbol.h"
#include "text/pzSymbolArray.h"
#include "values/pzPoint.h"

#include <algorithm>
#include <memory>

using Trelvin::pzMath;

namespace {

// Two lines whose direction cross product is below this are parallel.
constexpr float kParallel = 1e-8f;
// A point this close to a line lies on it for the side test.
constexpr float kOnLine = 1e-8f;

// Region codes of the segment clipper: beyond the left, right, top or bottom edge.
constexpr int kBeyondLeft = 8;
constexpr int kBeyondRight = 4;
constexpr int kBeyondTop = 2;
constexpr int kBeyondBottom = 1;

// The comparisons are strict, so a point on an edge counts as inside; clip relies on this to end
// its loop. With r = (0, 0, 10, 10), the point (-5, 20) gives 8 + 1 = 9 and the corner (10, 10)
// gives 0.
int regionCode(const float* p, const float* r) {
    int code = 0;
    if (p[0] < r[0]) code |= kBeyondLeft;
    if (p[0] > r[2]) code |= kBeyondRight;
    if (p[1] < r[1]) code |= kBeyondTop;
    if (p[1] > r[3]) code |= kBeyondBottom;
    return code;
}

}  // namespace

pzLine2DOLD::pzLine2DOLD(const pzUserSettings* settings) : pzGObject2D(settings), className(kClassName) {
    setUserSettings(settings);
    setDefaults();
    setBorderStroke();
    setBorderPaint();
    pzAbandonIfError(*this, "pzLine2DOLD");
}

pzLine2DOLD::pzLine2DOLD(const pzLine2DOLD& other) : pzGObject2D(other.getUserSettings()), className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzLine2DOLD");
}

pzLine2DOLD::pzLine2DOLD(const pzLine2DOLD* other) : pzLine2DOLD(*other) {}

// A null call still gives a line: assign then stops after the defaults and sets no stroke or
// paint.
pzLine2DOLD::pzLine2DOLD(pzAssign* call)
    : pzGObject2D(call != nullptr ? call->getUserSettings() : nullptr), className(kClassName) {
    if (call != nullptr) setUserSettings(call->getUserSettings());
    assign(call);
    pzAbandonIfError(*this, "pzLine2DOLD");
}

pzLine2DOLD::~pzLine2DOLD() = default;

std::int32_t pzLine2DOLD::getID() const { return kLine2D; }

void pzLine2DOLD::setDefaults() {
    pzGObject2D::setDefaults();
    mSegment.reset(0.0f, 0.0f, 100.0f, 100.0f);
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setDoShowMidKnobs(false);
}

// An error in the source is taken over and ends the copy there, leaving the rest of this line as
// it was. The segment is copied whole, with its bounds and recalculation flag, and not through
// setP1 and setP2, because the copied symbols already have their places.
void pzLine2DOLD::copyFrom(const pzLine2DOLD& other) {
    setError(other.getError());
    if (isError()) return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setSymbols(other.getSymbols());
    mSegment = other.mSegment;
}

void pzLine2DOLD::set(const pzLine2DOLD& other) {
    if (&other != this) copyFrom(other);
}

void pzLine2DOLD::set(const pzLine2DOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    set(*other);
}

// ----- points -----

void pzLine2DOLD::getP1(float* p) const {
    p[0] = mSegment.x1;
    p[1] = mSegment.y1;
}

void pzLine2DOLD::getP2(float* p) const {
    p[0] = mSegment.x2;
    p[1] = mSegment.y2;
}

void pzLine2DOLD::getCenter(float* c) const {
    c[0] = getMidX();
    c[1] = getMidY();
}

float pzLine2DOLD::getOrientation() const { return getOrientation(mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2); }

void pzLine2DOLD::setP1(const float* p) { setP1(p[0], p[1]); }

// The head is placed from mSegment and not from x and y, since the segment may have clamped them;
// otherwise the head could sit away from the stored end point.
void pzLine2DOLD::setP1(float x, float y) {
    mSegment.setP1(x, y);
    if (pzSymbol* head = getNthSymbol(0)) {
        head->setCenter(mSegment.x1, mSegment.y1);
        if (head->getID() == kArrowSymbol) {
            // The angle towards the other end plus half a turn points away from the line. For (0,
            // 0) to (100, 0) the direction is pi/2, so the start head gets 3 pi/2 and points left.
            head->setOrientation(getOrientation(mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2) +
                                 static_cast<float>(pzMath::kPi100));
        }
    }
}

void pzLine2DOLD::setP2(const float* p) { setP2(p[0], p[1]); }

// Same as setP1 with the roles swapped: the direction runs from the end back to the start before
// the half turn is added. For (0, 0) to (100, 0) that is -pi/2 + pi = pi/2, so the end head points
// right.
void pzLine2DOLD::setP2(float x, float y) {
    mSegment.setP2(x, y);
    if (pzSymbol* head = getNthSymbol(1)) {
        head->setCenter(mSegment.x2, mSegment.y2);
        if (head->getID() == kArrowSymbol) {
            head->setOrientation(getOrientation(mSegment.x2, mSegment.y2, mSegment.x1, mSegment.y1) +
                                 static_cast<float>(pzMath::kPi100));
        }
    }
}

// The heads' positions move with the symbol list; their direction is the line's business.
void pzLine2DOLD::orientArrows() {
    // Both angles come from the current end points and not from the previous angles, so a repeated
    // call changes nothing. It must run after the segment has changed. Empty entries and symbols
    // other than arrows are passed over.
    const auto pi = static_cast<float>(pzMath::kPi100);
    pzSymbol* start = getNthSymbol(0);
    if (start != nullptr && start->getID() == kArrowSymbol) {
        start->setOrientation(getOrientation(mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2) + pi);
    }
    pzSymbol* end = getNthSymbol(1);
    if (end != nullptr && end->getID() == kArrowSymbol) {
        end->setOrientation(getOrientation(mSegment.x2, mSegment.y2, mSegment.x1, mSegment.y1) + pi);
    }
}

// ----- bounds and hit tests -----

void pzLine2DOLD::calculateBounds() { mSegment.calculate(getSelectionKnobs()); }

void pzLine2DOLD::refreshBounds() { mSegment.refresh(getSelectionKnobs()); }

const float* pzLine2DOLD::getBounds() { return mSegment.getBounds(getSelectionKnobs()); }

void pzLine2DOLD::getBounds(float* out) {
    const float* b = getBounds();
    std::copy(b, b + 4, out);
}

void pzLine2DOLD::getBoundsCenter(float* out) { mSegment.getBoundsCenter(getSelectionKnobs(), out); }

float pzLine2DOLD::getLeft() { return getBounds()[0]; }
float pzLine2DOLD::getTop() { return getBounds()[1]; }
float pzLine2DOLD::getWidth() { return getBounds()[2] - getBounds()[0]; }
float pzLine2DOLD::getHeight() { return getBounds()[3] - getBounds()[1]; }

bool pzLine2DOLD::contains(const float* rect) { return mSegment.boundsContain(getSelectionKnobs(), rect); }

bool pzLine2DOLD::contains(float x, float y, float w, float h) {
    const float rect[4] = {x, y, x + w, y + h};
    return contains(rect);
}

bool pzLine2DOLD::contains(float x, float y) {
    // The bounds are brought up to date before the segment is asked, and the test then follows the
    // segment itself, not its box.
    refreshBounds();
    const pzStrokeOLD* stroke = getBorderStroke();
    return mSegment.isOnSegment(x, y, stroke != nullptr ? stroke->getLineWidth() : 0.0f);
}

bool pzLine2DOLD::doIntersect(const float* rect) { return mSegment.doIntersect(rect); }

bool pzLine2DOLD::doIntersect(float x, float y, float w, float h) { return mSegment.doIntersect(x, y, w, h); }

double pzLine2DOLD::pointLineDist(float px, float py) const {
    return pzPoint::pointLineDist(px, py, mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2);
}

double pzLine2DOLD::pointLineDistSq(float px, float py) const {
    return pzPoint::pointLineDistSq(px, py, mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2);
}

bool pzLine2DOLD::getSpecs(pzObjectSpecs* specs) { return pick(specs, getBounds()); }

// ----- geometry changes -----

void pzLine2DOLD::transform(const pzTransform2DOLD* t) {
    mSegment.transform(t);
    if (getSymbols() != nullptr) getSymbols()->transform(t);
    orientArrows();
}

// A shift leaves the direction unchanged, so the arrows need no new orientation here.
void pzLine2DOLD::translate(float dx, float dy) {
    mSegment.translate(dx, dy);
    if (getSymbols() != nullptr) getSymbols()->translate(dx, dy);
}

void pzLine2DOLD::translate(float d, bool horizontal) {
    mSegment.translate(d, horizontal);
    if (getSymbols() != nullptr) getSymbols()->translate(d, horizontal);
}

void pzLine2DOLD::rotate(float angle, float cx, float cy) {
    // When doRotate turns the angle down, segment and symbols both stay put, so they cannot drift
    // apart.
    if (!doRotate(angle)) return;
    mSegment.rotate(angle, cx, cy);
    if (getSymbols() != nullptr) getSymbols()->rotate(angle, cx, cy);
    orientArrows();
}

void pzLine2DOLD::rotate(float angle) { rotate(angle, getMidX(), getMidY()); }

void pzLine2DOLD::flip(std::int16_t kind, float cx, float cy) {
    mSegment.flip(kind, cx, cy);
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
    orientArrows();
}

void pzLine2DOLD::flip(std::int16_t kind) {
    // The midpoint is read before the segment is flipped, so the symbols are mirrored about the
    // centre the line had on entry.
    const float cx = getMidX();
    const float cy = getMidY();
    mSegment.flip(kind);
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
    orientArrows();
}

void pzLine2DOLD::setLeft(float x) { mSegment.setLeft(x); }
void pzLine2DOLD::setTop(float y) { mSegment.setTop(y); }
void pzLine2DOLD::setWidth(float w) { mSegment.setWidth(w); }
void pzLine2DOLD::setHeight(float h) { mSegment.setHeight(h); }

// ----- arrows -----

void pzLine2DOLD::addStartSymbol(pzSymbol* symbol) {
    // The caller's symbol is itself moved, and turned if it is an arrow, before it is added. A
    // null symbol is still passed on, because the entry it takes up keeps the end symbol in second
    // place.
    if (symbol != nullptr) {
        symbol->setCenter(mSegment.x1, mSegment.y1);
        if (symbol->getID() == kArrowSymbol) {
            symbol->setOrientation(getOrientation(mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2) +
                                   static_cast<float>(pzMath::kPi100));
        }
    }
    addSymbol(symbol);
}

// Call this after addStartSymbol: entries are told apart by the order in which they were added,
// and setP2 and orientArrows look for the end symbol at index 1.
void pzLine2DOLD::addEndSymbol(pzSymbol* symbol) {
    if (symbol != nullptr) {
        symbol->setCenter(mSegment.x2, mSegment.y2);
        if (symbol->getID() == kArrowSymbol) {
            symbol->setOrientation(getOrientation(mSegment.x2, mSegment.y2, mSegment.x1, mSegment.y1) +
                                   static_cast<float>(pzMath::kPi100));
        }
    }
    addSymbol(symbol);
}

// The segment ends square under the heads; the heads take the line's stroke and its border
// paint as both their border and their fill.
void pzLine2DOLD::attachHeads(std::int16_t placement, pzArrowSymbol* head) {
    if (getBorderStroke() == nullptr) setBorderStroke();   // a cap needs a stroke to sit on
    // Setting the default stroke can fail, so the error is tested before the stroke is
    // dereferenced on the next line.
    if (isError()) return;
    // The cap is changed before the stroke is handed to the head, so the head receives it with the
    // flat cap already set.
    getBorderStroke()->setLineCap(pzStrokeOLD::kCapFlat);
    head->setBorderStroke(getBorderStroke());
    head->setBorderPaint(getBorderPaint());
    head->setFillPaint(getBorderPaint());
    const bool atStart = placement == kArrowAtTheBeginning || placement == kArrowsOnBothSides;
    const bool atEnd = placement == kArrowOnTheEnd || placement == kArrowsOnBothSides;
    // Both entries are always filled in, with null for a bare end. kArrowOnTheEnd thus leaves
    // entry 0 empty and puts the head at entry 1. One head object can serve both ends because the
    // line keeps copies: the second call moves and turns the same object again.
    addStartSymbol(atStart ? head : nullptr);
    if (isError()) return;
    addEndSymbol(atEnd ? head : nullptr);
}

void pzLine2DOLD::addArrow(std::int16_t placement, float headLength, float headWidth, float headInset,
                           bool hollow) {
    if (placement == kNoArrows) {
        // This removes all attached symbols, not just arrows.
        deleteSymbols();
        return;
    }
    try {
        // The head is only a pattern for the copies the line keeps, and is freed when this block
        // ends. Any exception on the way, including one from the head's constructor, is recorded
        // as kOutOfMemory.
        auto head = std::make_unique<pzArrowSymbol>(getUserSettings());
        head->setHeadLength(headLength);
        head->setHeadWidth(headWidth);
        head->setHeadInset(headInset);
        head->setHeadIsHollow(hollow);
        attachHeads(placement, head.get());
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/addArrow/1");
    }
}

void pzLine2DOLD::addArrow(pzAssign* call) {
    if (call == nullptr) return;
    // The placement is read without moving the offset, so the head's constructor below receives
    // the call at the same position.
    const std::int16_t placement = call->getShort(call->getArgumentOffset(), kArrowOnTheEnd);
    if (placement == kNoArrows) {
        deleteSymbols();
        return;
    }
    try {
        auto head = std::make_unique<pzArrowSymbol>(call);
        attachHeads(placement, head.get());
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/addArrow/2");
    }
}

bool pzLine2DOLD::cutOutHollowSymbols() {
    pzSymbolArray* attached = getSymbols();
    if (attached == nullptr || !attached->hasHollows()) return false;
    float p1[2] = {mSegment.x1, mSegment.y1};
    float p2[2] = {mSegment.x2, mSegment.y2};
    const bool cut = attached->cutOut(p1, p2);
    // The shortened ends are written straight into the segment, bypassing the clamping and head
    // placement of setP1 and setP2. The bounds flag therefore has to be set by hand, and it is set
    // even when nothing was cut.
    mSegment.x1 = p1[0];
    mSegment.y1 = p1[1];
    mSegment.x2 = p2[0];
    mSegment.y2 = p2[1];
    mSegment.doRecalcBounds = true;
    return cut;
}

// ----- script reading -----

void pzLine2DOLD::assign(pzAssign* call) {
    setDefaults();
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t p = call->getArgumentOffset();
    // These functions start with a default stroke and paint that the call's arguments may then
    // replace. The two style-only functions below get neither here, and any other function leaves
    // with just the defaults.
    const bool defaults = fn == pzFunction::kAddLine || fn == pzFunction::kAddArrow || fn == pzFunction::kArrowStyle ||
                          fn == pzFunction::kAxisLine;
    const bool styleOnly = fn == pzFunction::kDropLineStyle || fn == pzFunction::kErrorBarStyle;
    if (!defaults && !styleOnly) return;
    if (defaults) {
        setBorderStroke();
        setBorderPaint();
        if (isError()) return;
    }
    if (fn == pzFunction::kAddLine || fn == pzFunction::kAddArrow) {
        // The coordinates are read relative to p, which was taken before any move of the offset.
        // The moves in this method add up to 4 + 1 + 2 = 7 for kAddArrow: past the four
        // coordinates, the stroke argument and the two paint arguments, to the arrow's placement.
        // The other functions carry no coordinates and begin at the stroke.
        setP1(call->getFloat(p), call->getFloat(p + 1));
        setP2(call->getFloat(p + 2), call->getFloat(p + 3));
        if (isError()) return;
        call->moveArgumentOffset(4);
    }
    assignBorderStroke(call);
    if (isError()) return;
    call->moveArgumentOffset(1);
    assignBorderPaint(call);
    if (isError()) return;
    if (fn == pzFunction::kAddArrow || fn == pzFunction::kArrowStyle) {
        call->moveArgumentOffset(2);
        addArrow(call);
    }
}

// ----- drawing -----

void pzLine2DOLD::draw(pzDevice_OLD* device) {
    // The shadow goes first so that the line and its heads are painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzLine2DOLD::drawShadowOnly(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible() || !hasShadow()) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        float shifted[4];
        shadowBounds(getBounds(), shifted);
        // The shadow takes the place of the paint. The end points are passed unshifted; only the
        // bounds handed along are moved to where the shadow falls.
        device->drawLine2D(getBorderStroke(), getShadow(), mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2, shifted);
    }
    if (getSymbols() != nullptr) getSymbols()->drawShadowOnly(device);
}

void pzLine2DOLD::drawWithoutShadow(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible()) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        device->drawLine2D(getBorderStroke(), getBorderPaint(), mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2,
                           getBounds());
    }
    // Symbols are drawn even when the line has no border or stroke of its own.
    if (getSymbols() != nullptr) getSymbols()->drawWithoutShadow(device);
}

void pzLine2DOLD::drawSelectionKnobs(pzDevice_OLD* device) { drawKnobs(device); }

void pzLine2DOLD::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0) return;
    const std::wstring path = pzLogFile::getNewPath(title, "pzLine2DOLD");
    pzLogFile::writeClassHeader(path, L"");
    pzLogFile::write(L"float x1, y1: ", mSegment.x1, mSegment.y1);
    pzLogFile::write(L"float x2, y2: ", mSegment.x2, mSegment.y2);
    pzLogFile::write(L"bool  doRecalcBounds: ", mSegment.doRecalcBounds);
    pzLogFile::write(L"float bounds: ", mSegment.bounds[0], mSegment.bounds[1], mSegment.bounds[2],
                     mSegment.bounds[3]);
    pzGObject2D::dump(indent, path);
}

// ----- line geometry -----

float pzLine2DOLD::getOrientation(float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const auto quarter = static_cast<float>(pzMath::kPi050);
    // A near-zero dy is settled first, which also keeps it out of the divisions by dy below. The
    // other cases split by quarter so that the arc tangent gets a ratio that is not negative: (10,
    // 10) gives pi/4 + pi/2 = 3 pi/4, (10, -10) gives pi/2 - pi/4 = pi/4, (-10, 10) gives pi/4 +
    // pi = 5 pi/4 and (-10, -10) gives 2 pi - pi/4 = 7 pi/4.
    if (pzMath::abs(static_cast<double>(dy)) < pzMath::kEpsilon) return bx > ax ? quarter : -quarter;
    if (dx > 0.0f && dy > 0.0f) return pzMath::arcTan(dy / dx) + quarter;
    if (dx > 0.0f && dy < 0.0f) return quarter - pzMath::arcTan(-dy / dx);
    if (dy > 0.0f) return pzMath::arcTan(-dx / dy) + static_cast<float>(pzMath::kPi100);
    return static_cast<float>(pzMath::kPi200) - pzMath::arcTan(dx / dy);
}

float pzLine2DOLD::getOrientation(const float* a, const float* b) { return getOrientation(a[0], a[1], b[0], b[1]); }

std::int16_t pzLine2DOLD::relativePosition(float px, float py, float x1, float y1, float x2, float y2) {
    // This cross product equals the point's distance from the line times the length from p1 to p2,
    // so the tolerance applies to that product. For p1 = (0, 0), p2 = (10, 0) and the point (5, 3)
    // it is 10 * 3 - 0 * 5 = 30, giving 1: below a line that runs right. Equal p1 and p2 give 0
    // for every finite point.
    const float side = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    if (side > kOnLine) return 1;
    if (side < -kOnLine) return -1;
    return 0;
}

std::int16_t pzLine2DOLD::relativePosition(float px, float py, const float* p1, const float* p2) {
    return relativePosition(px, py, p1[0], p1[1], p2[0], p2[1]);
}

std::int16_t pzLine2DOLD::relativePosition(float px, float py) const {
    return relativePosition(px, py, mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2);
}

bool pzLine2DOLD::intersectLines(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2,
                                 float by2, float* out) {
    // The cross product of the two directions; it is zero for parallel lines and also when either
    // line has no length. It grows with both lengths, so the limit is not a pure angle.
    const float d = (by2 - by1) * (ax2 - ax1) - (bx2 - bx1) * (ay2 - ay1);
    if (pzMath::abs(d) < kParallel) {
        out[0] = 0.0f;
        out[1] = 0.0f;
        return false;
    }
    // The position along the first line, 0 at its first point and 1 at its second; it is not
    // limited to that range, as the lines are infinite. For (0, 0)-(10, 10) and (0, 10)-(10, 0), d
    // is -200 and u is -100 / -200 = 0.5, giving (5, 5).
    const float u = ((bx2 - bx1) * (ay1 - by1) - (by2 - by1) * (ax1 - bx1)) / d;
    out[0] = ax1 + u * (ax2 - ax1);
    out[1] = ay1 + u * (ay2 - ay1);
    return true;
}

bool pzLine2DOLD::intersectLines(const float* a1, const float* a2, const float* b1, const float* b2, float* out) {
    return intersectLines(a1[0], a1[1], a2[0], a2[1], b1[0], b1[1], b2[0], b2[1], out);
}

bool pzLine2DOLD::intersectLines(const float* p1, const float* p2, float* out) const {
    return intersectLines(p1[0], p1[1], p2[0], p2[1], mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2, out);
}

bool pzLine2DOLD::intersectLines(float ax1, float ay1, float ax2, float ay2, float* out) const {
    return intersectLines(ax1, ay1, ax2, ay2, mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2, out);
}

// Region-code clipping: the point beyond an edge moves onto it along the segment until both
// lie inside, or both lie beyond one edge and nothing is left.
bool pzLine2DOLD::clip(float* p1, float* p2, const float* r) {
    int c1 = regionCode(p1, r);
    int c2 = regionCode(p2, r);
    while (c1 != 0 || c2 != 0) {
        // A shared bit means both points lie beyond the same edge. This may show only after a
        // move: with r = (0, 0, 10, 10), the segment (-5, 8)-(5, 18) first has p1 moved to (0,
        // 13), and then both are below the bottom. The points may thus be altered even when the
        // result is false.
        if ((c1 & c2) != 0) return false;
        float* p = c1 != 0 ? p1 : p2;
        const int c = c1 != 0 ? c1 : c2;
        const float dx = p2[0] - p1[0];
        const float dy = p2[1] - p1[1];
        // The divisor cannot be zero: the other point is not beyond the same edge, or the test
        // above would have returned, so the two differ in this coordinate.
        if ((c & kBeyondLeft) != 0) {
            // The other coordinate is worked out first because it needs the old p[0]. Storing the
            // edge value itself then clears this region bit exactly, without rounding. For (-10,
            // 5)-(10, 15) and left edge 0, y becomes 5 + 10 * 10 / 20 = 10.
            p[1] += dy * (r[0] - p[0]) / dx;
            p[0] = r[0];
        } else if ((c & kBeyondRight) != 0) {
            p[1] += dy * (r[2] - p[0]) / dx;
            p[0] = r[2];
        } else if ((c & kBeyondTop) != 0) {
            p[0] += dx * (r[1] - p[1]) / dy;
            p[1] = r[1];
        } else {
            p[0] += dx * (r[3] - p[1]) / dy;
            p[1] = r[3];
        }
        // Only the moved point needs a new code; a point outside a corner may take a second pass
        // for its other edge.
        if (p == p1) {
            c1 = regionCode(p1, r);
        } else {
            c2 = regionCode(p2, r);
        }
    }
    return true;
}
