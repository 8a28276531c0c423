/*
 * Keeps a figure's verbs and points in mOutline and surrounds them with a cached bounding box,
 * edits of the geometry and two drawing passes. Pointer and short forms of a call unpack their
 * arguments and end in one full form, which edits the outline and marks the box stale;
 * translations shift a fresh box instead. Bounds queries go through refreshBounds, so a run of
 * edits costs one recomputation at the next query. Copies and bulk appends run inside guarded,
 * which turns an exception into the object's error state, so callers look at isError() afterwards.
 */
#include "graphics/pzPath2DOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "text/pzSymbolArray.h"

#include <algorithm>
#include <new>
#include <stdexcept>

using Trelvin::pzMath;

namespace {

// Narrows a list size to the 32-bit counts of the public interface; a size above 2147483647 would
// not fit.
std::int32_t toCount(std::size_t n) { return static_cast<std::int32_t>(n); }

}  // namespace

// The site is appended to the class name, so a failed append reports "pzPath2DOLD/addPath/1".
void pzPath2DOLD::setOutOfMemory(const wchar_t* site) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + site);
}

// mBounds has no initializer of its own, so it is filled before anything else can read it. The
// setDefaults call runs this class's version even while a derived object is being built, since
// overrides are not active yet.
pzPath2DOLD::pzPath2DOLD(const pzUserSettings* settings) : pzGObject2D(settings), className(kClassName) {
    resetBounds();
    setUserSettings(settings);
    setDefaults();
}

// The delegated constructor has finished by the time the capacity is reserved, so when the error
// check throws, the destructor still runs and releases what was set up.
pzPath2DOLD::pzPath2DOLD(const pzUserSettings* settings, std::int32_t capacity) : pzPath2DOLD(settings) {
    setCapacity(capacity);
    pzAbandonIfError(*this, "pzPath2DOLD");
}

// Settings come from the call when there is one; errors met while reading stay in the object, so
// the creator has to test isError().
pzPath2DOLD::pzPath2DOLD(pzAssign* call) : pzPath2DOLD(call != nullptr ? call->getUserSettings() : nullptr) {
    assign(call);
}

// Does not go through setDefaults: set() brings over look and outline, and the members' own
// initializers cover the rest until then.
pzPath2DOLD::pzPath2DOLD(const pzPath2DOLD& other) : pzGObject2D(other.getUserSettings()), className(kClassName) {
    resetBounds();
    setUserSettings(other.getUserSettings());
    set(other);
    // Has to follow set(), which reports failure only through the error state. The bounds are
    // copied last because the appending inside set() marks them stale and would undo an earlier
    // copy of the flag.
    pzAbandonIfError(*this, "pzPath2DOLD");
    // A copy keeps bounds that were set explicitly, so its paint maps over the same box.
    mDoRecalcBounds = other.mDoRecalcBounds;
    std::copy(other.mBounds, other.mBounds + 4, mBounds);
}

pzPath2DOLD::pzPath2DOLD(const pzPath2DOLD* other) : pzPath2DOLD(*other) {}

pzPath2DOLD::~pzPath2DOLD() = default;

std::int32_t pzPath2DOLD::getID() const { return kPath2D; }

// Builds an inverted box, left above right and top above bottom, so no point can lie inside it
// until real bounds are stored.
void pzPath2DOLD::resetBounds() {
    mBounds[0] = pzLimits::kMaxFloatValue;
    mBounds[1] = pzLimits::kMaxFloatValue;
    mBounds[2] = -pzLimits::kMaxFloatValue;
    mBounds[3] = -pzLimits::kMaxFloatValue;
}

// Goes further than reset(): the base class's defaults are restored too and the stored box is
// inverted again.
void pzPath2DOLD::setDefaults() {
    pzGObject2D::setDefaults();
    mOutline.clear();
    mWindingRule = kDefaultWinding;
    resetBounds();
    mDoRecalcBounds = true;
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setDoShowMidKnobs(true);
}

void pzPath2DOLD::reset() {
    mOutline.clear();
    init();
}

// Leaves the old numbers in mBounds; the raised flag is what makes the next query replace them.
void pzPath2DOLD::init() {
    mWindingRule = kDefaultWinding;
    mDoRecalcBounds = true;
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setDoShowMidKnobs(true);
}

void pzPath2DOLD::setOutline(const pzPathOutline& outline) {
    guarded(L"/setOutline/1", [&] { mOutline = outline; });
}

// Only reserves room, so a count of zero or less is simply ignored. It runs through guarded, which
// marks the bounds stale, so reserve before calling setBounds, not after.
void pzPath2DOLD::setCapacity(std::int32_t n) {
    if (n <= 0) return;
    guarded(L"/setCapacity/1", [&] { mOutline.reserve(static_cast<std::size_t>(n)); });
}

// ----- queries -----

std::int32_t pzPath2DOLD::getNumOfVerbs() const { return toCount(mOutline.getVerbs().size()); }

// The smaller of the two list sizes, so an index below this count is valid in both x and y.
// transform and rotate rely on that when they hand out raw pointers with a single count.
std::int32_t pzPath2DOLD::getNumOfPoints() const {
    return toCount(std::min(mOutline.getX().size(), mOutline.getY().size()));
}

// These three return fresh copies of whole lists. A loop should fetch a list once and keep it, or
// use the getNth... members, which read in place.
std::vector<std::int16_t> pzPath2DOLD::getVerbs() const { return mOutline.getVerbs(); }
std::vector<float> pzPath2DOLD::getX() const { return mOutline.getX(); }
std::vector<float> pzPath2DOLD::getY() const { return mOutline.getY(); }

// The sign is tested before the cast, because a negative n turned into size_t would become a huge
// index.
std::int16_t pzPath2DOLD::getNthVerb(std::int32_t n) const {
    const auto& verbs = mOutline.getVerbs();
    return n >= 0 && static_cast<std::size_t>(n) < verbs.size() ? verbs[static_cast<std::size_t>(n)] : kVerbUnknown;
}

float pzPath2DOLD::getNthX(std::int32_t n) const {
    const auto& xs = mOutline.getX();
    return n >= 0 && static_cast<std::size_t>(n) < xs.size() ? xs[static_cast<std::size_t>(n)] : 0.0f;
}

float pzPath2DOLD::getNthY(std::int32_t n) const {
    const auto& ys = mOutline.getY();
    return n >= 0 && static_cast<std::size_t>(n) < ys.size() ? ys[static_cast<std::size_t>(n)] : 0.0f;
}

void pzPath2DOLD::getNthPoint(std::int32_t n, float* out) const {
    out[0] = getNthX(n);
    out[1] = getNthY(n);
}

bool pzPath2DOLD::isEmpty() const { return mOutline.isEmpty(); }

// The bounds are not marked stale, since the rule decides which areas are filled and moves no
// point.
void pzPath2DOLD::setWindingRule(std::int16_t rule) {
    mWindingRule = rule == kWindingNonZero ? kWindingNonZero : kWindingEvenOdd;
}

// ----- copying -----

bool pzPath2DOLD::set(const pzPath2DOLD& other) {
    // Copying onto itself has to stop here, because reset() further down would empty the very
    // outline that is to be copied.
    if (&other == this) return isError();
    // A source in error passes its error on and nothing else is copied; the result true means
    // failure, as in the other set forms.
    setError(other.getError());
    if (isError()) return true;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setSymbols(other.getSymbols());
    // Checked before reset(), so a failure while copying the look leaves this path's own outline
    // untouched.
    if (isError()) return true;
    reset();
    addPath(other);
    // Must come after reset(), which puts the default rule back. addPath appends points and verbs
    // only and does not carry the rule over.
    mWindingRule = other.mWindingRule;
    return isError();
}

// A null source is no error: the path goes back to its defaults, and the result is whatever error
// state remains.
bool pzPath2DOLD::set(const pzPath2DOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    return set(*other);
}

bool pzPath2DOLD::set(const pzRect* rect) {
    setDefaults();
    addRect(rect);
    return isError();
}

// Starts from the defaults, so the polygon replaces the former figure, whereas addPolygon on its
// own would extend it.
bool pzPath2DOLD::set(std::int32_t n, const float* xs, const float* ys) {
    setDefaults();
    addPolygon(n, xs, ys);
    return isError();
}

bool pzPath2DOLD::set(std::int32_t n, const float* xs, const float* ys, bool closed) {
    setDefaults();
    addPolygon(n, xs, ys, closed);
    return isError();
}

void pzPath2DOLD::addPath(const pzPath2DOLD& other) {
    if (&other == this) {
        // The copy gives append a source that stays put while mOutline's own lists grow.
        const pzPathOutline copy = other.mOutline;   // appending a path to itself doubles it
        guarded(L"/addPath/1", [&] { mOutline.append(copy); });
        return;
    }
    guarded(L"/addPath/1", [&] { mOutline.append(other.mOutline); });
}

void pzPath2DOLD::addPath(const pzPath2DOLD* other) {
    if (other != nullptr) addPath(*other);
}

// ----- verb appenders -----

void pzPath2DOLD::moveTo(const float* p) { moveTo(p[0], p[1]); }
void pzPath2DOLD::moveTo(float x, float y) {
    mOutline.moveTo(x, y);
    markStale();
}
void pzPath2DOLD::lineTo(const float* p) { lineTo(p[0], p[1]); }
void pzPath2DOLD::lineTo(float x, float y) {
    mOutline.lineTo(x, y);
    markStale();
}
void pzPath2DOLD::quadraticTo(const float* p) { quadraticTo(p[0], p[1]); }
void pzPath2DOLD::quadraticTo(float x, float y) {
    mOutline.quadraticTo(x, y);
    markStale();
}
void pzPath2DOLD::quadraticTo(const float* c, const float* p) { quadraticTo(c[0], c[1], p[0], p[1]); }
void pzPath2DOLD::quadraticTo(float cx, float cy, float x, float y) {
    mOutline.quadraticTo(cx, cy, x, y);
    markStale();
}
void pzPath2DOLD::cubicTo(const float* c2, const float* p) { cubicTo(c2[0], c2[1], p[0], p[1]); }
void pzPath2DOLD::cubicTo(float c2x, float c2y, float x, float y) {
    mOutline.cubicTo(c2x, c2y, x, y);
    markStale();
}
void pzPath2DOLD::cubicTo(const float* c1, const float* c2, const float* p) {
    cubicTo(c1[0], c1[1], c2[0], c2[1], p[0], p[1]);
}
void pzPath2DOLD::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    mOutline.cubicTo(c1x, c1y, c2x, c2y, x, y);
    markStale();
}
// The shorter chain forms fill in a zero offset and the forward direction, and all end in the
// five-argument form, the one place where the chain is appended and the bounds marked.
void pzPath2DOLD::cubicTo(const std::vector<float>& xs, const std::vector<float>& ys) {
    cubicTo(xs, ys, 0.0f, 0.0f, true);
}
void pzPath2DOLD::cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy) {
    cubicTo(xs, ys, dx, dy, true);
}
void pzPath2DOLD::cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, bool forwards) {
    cubicTo(xs, ys, 0.0f, 0.0f, forwards);
}
void pzPath2DOLD::cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                          bool forwards) {
    mOutline.appendChain(xs, ys, dx, dy, forwards);
    markStale();
}
void pzPath2DOLD::arcTo(float left, float top, float width, float height, float start, float extent) {
    mOutline.arcTo(left, top, width, height, start, extent);
    markStale();
}
void pzPath2DOLD::arcTo(float x, float y, float rx, float ry, float angle, bool largeArc, bool sweep) {
    mOutline.arcTo(x, y, rx, ry, angle, largeArc, sweep);
    markStale();
}
void pzPath2DOLD::circleTo(float x, float y, float r, bool sweep) {
    mOutline.circleTo(x, y, r, sweep);
    markStale();
}
bool pzPath2DOLD::close() { return mOutline.close(); }   // no point stored: the bounds stay valid

void pzPath2DOLD::toPolygon(std::vector<float>& outX, std::vector<float>& outY, std::vector<std::int32_t>& starts,
                            const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                            const std::vector<float>& ys) {
    pzPathOutline::toPolygon(outX, outY, starts, verbs, xs, ys);
}

// ----- bounds and hit tests -----

void pzPath2DOLD::calculateBounds() {
    mOutline.getBounds(mBounds);
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

// Lowering the flag is what makes the given box stand: refreshBounds then skips the recomputation
// until markStale is called.
void pzPath2DOLD::setBounds(const Trelvin::pzRect2D& r) {
    mBounds[0] = static_cast<float>(r.getLeft());
    mBounds[1] = static_cast<float>(r.getTop());
    mBounds[2] = static_cast<float>(r.getRight());
    mBounds[3] = static_cast<float>(r.getBottom());
    mDoRecalcBounds = false;
}

// The pointer leads into the object, so its four values change with later edits and queries; use
// the copying form below to keep a snapshot.
const float* pzPath2DOLD::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzPath2DOLD::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

// For bounds 10, 20, 30, 60 the centre is (20, 40).
void pzPath2DOLD::getBoundsCenter(float* out) {
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

float pzPath2DOLD::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzPath2DOLD::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzPath2DOLD::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzPath2DOLD::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// Edges count as inside. The box is not refreshed here, so after a change of the points a bounds
// query has to come first if the answer is to reflect them.
bool pzPath2DOLD::contains(float x, float y) {
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

// The whole box has to fit, touching edges allowed: in bounds 0, 0, 10, 10 a box at (4, 4) of size
// 6 by 6 ends at 10 and is inside, while a width of 7 ends at 11 and is not.
bool pzPath2DOLD::contains(float x, float y, float w, float h) {
    refreshBounds();
    return !(x < mBounds[0] || mBounds[2] < x + w || y < mBounds[1] || mBounds[3] < y + h);
}

// Takes left, top, right, bottom, unlike the form above, which takes a width and a height.
bool pzPath2DOLD::contains(const float* rect) {
    refreshBounds();
    return !(rect[0] < mBounds[0] || mBounds[2] < rect[2] || rect[1] < mBounds[1] || mBounds[3] < rect[3]);
}

bool pzPath2DOLD::intersects(const float* r) {
    return contains(r[0], r[1]) || contains(r[2], r[1]) || contains(r[2], r[3]) || contains(r[0], r[3]);
}

bool pzPath2DOLD::getSpecs(pzObjectSpecs* specs) { return pick(specs, getBounds()); }

// ----- transforms -----

void pzPath2DOLD::transform(const pzTransform2DOLD* t) {
    if (t == nullptr) return;
    t->transform(getNumOfPoints(), mOutline.editX().data(), mOutline.editY().data());
    if (getSymbols() != nullptr) getSymbols()->transform(t);
    markStale();
}

void pzPath2DOLD::rotate(float angle, float cx, float cy) {
    if (!doRotate(angle)) return;
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(getNumOfPoints(), mOutline.editX().data(), mOutline.editY().data());
    if (getSymbols() != nullptr) getSymbols()->rotate(angle, cx, cy);
    markStale();
}

// The centre is copied out before any point moves. As the bounds are recomputed after a turn, a
// second call pivots on the centre of the new box, which may differ from the first.
void pzPath2DOLD::rotate(float angle) {
    if (!doRotate(angle)) return;
    float centre[2];
    getBoundsCenter(centre);
    rotate(angle, centre[0], centre[1]);
}

void pzPath2DOLD::flip(std::int16_t kind, float cx, float cy) {
    const bool horizontal = kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes;
    const bool vertical = kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes;
    if (horizontal) {
        // Mirrors about the line x = cx: with cx 50, a point at 30 goes to 70. Control points are
        // mirrored as well, so curves keep their shape.
        for (float& x : mOutline.editX()) x = 2.0f * cx - x;
    }
    if (vertical) {
        for (float& y : mOutline.editY()) y = 2.0f * cy - y;
    }
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
    markStale();
}

// Mirrors about the middle of the current bounds: in a box from 10 to 30 the centre is 20, so an x
// of 12 becomes 28 and the box keeps its place.
void pzPath2DOLD::flip(std::int16_t kind) {
    float centre[2];
    getBoundsCenter(centre);
    flip(kind, centre[0], centre[1]);
}

// When the bounds are already stale they are left alone, since the next query computes them from
// the moved points anyway.
void pzPath2DOLD::translate(float dx, float dy) {
    for (float& x : mOutline.editX()) x += dx;
    for (float& y : mOutline.editY()) y += dy;
    if (getSymbols() != nullptr) getSymbols()->translate(dx, dy);
    // Fresh bounds (explicit ones included) move with the points instead of going stale.
    if (!mDoRecalcBounds) {
        mBounds[0] += dx;
        mBounds[2] += dx;
        mBounds[1] += dy;
        mBounds[3] += dy;
    }
}

void pzPath2DOLD::translate(float d, bool horizontal) {
    std::vector<float>& values = horizontal ? mOutline.editX() : mOutline.editY();
    for (float& v : values) v += d;
    if (getSymbols() != nullptr) getSymbols()->translate(d, horizontal);
    if (!mDoRecalcBounds) {
        // Bounds are stored as left, top, right, bottom, so a horizontal move shifts entries 0 and
        // 2 and a vertical one entries 1 and 3.
        mBounds[horizontal ? 0 : 1] += d;
        mBounds[horizontal ? 2 : 3] += d;
    }
}

void pzPath2DOLD::setLeft(float x) {
    pzCoordinateList::shiftTo(mOutline.editX(), x);
    markStale();
}

void pzPath2DOLD::setTop(float y) {
    pzCoordinateList::shiftTo(mOutline.editY(), y);
    markStale();
}

// The bounds go stale only when scaleTo reports true; otherwise the box, even one set explicitly,
// stays in force.
void pzPath2DOLD::setWidth(float w) {
    if (pzCoordinateList::scaleTo(mOutline.editX(), w)) markStale();
}

void pzPath2DOLD::setHeight(float h) {
    if (pzCoordinateList::scaleTo(mOutline.editY(), h)) markStale();
}

// ----- drawing -----

void pzPath2DOLD::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// The bounds are fetched through getBounds(), which refreshes them, because the const pass below
// can only use the box it is given.
void pzPath2DOLD::drawShadowOnly(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible() || !hasShadow()) return;
    drawShadowPass(device, mOutline, getBounds());
    if (getSymbols() != nullptr) getSymbols()->drawShadowOnly(device);
}

void pzPath2DOLD::drawWithoutShadow(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible()) return;
    drawBodyPass(device, mOutline, getBounds());
    if (getSymbols() != nullptr) getSymbols()->drawWithoutShadow(device);
}

// Works on a local box, so neither the cached bounds nor the selection knobs change, and many
// outlines can be drawn through one const path.
void pzPath2DOLD::drawInLook(pzDevice_OLD* device, const pzPathOutline& outline, bool shadow, bool body) const {
    if (device == nullptr || !getIsVisible()) return;
    float bounds[4];
    outline.getBounds(bounds);
    if (shadow && hasShadow()) drawShadowPass(device, outline, bounds);
    if (body) drawBodyPass(device, outline, bounds);
}

// The shadow itself serves as the paint for both fill and border, mapped over the shifted box
// while the outline's coordinates are passed unshifted. Both callers test hasShadow() first, so
// this pass does not.
void pzPath2DOLD::drawShadowPass(pzDevice_OLD* device, const pzPathOutline& outline, const float* bounds) const {
    const pzShadowOLD* shadow = getShadow();
    float shifted[4];
    shadowBounds(bounds, shifted);
    if (hasFill()) device->fillPath2D(shadow, outline.getVerbs(), outline.getX(), outline.getY(), shifted, mWindingRule);
    if (hasBorder() && getBorderStroke() != nullptr) {
        device->drawPath2D(getBorderStroke(), shadow, outline.getVerbs(), outline.getX(), outline.getY(), shifted);
    }
}

// The fill goes down before the border, so the stroke stays visible where the two overlap. A
// border without a stroke object is skipped.
void pzPath2DOLD::drawBodyPass(pzDevice_OLD* device, const pzPathOutline& outline, const float* bounds) const {
    if (hasFill()) {
        device->fillPath2D(getFillPaint(), outline.getVerbs(), outline.getX(), outline.getY(), bounds, mWindingRule);
    }
    if (hasBorder() && getBorderStroke() != nullptr) {
        device->drawPath2D(getBorderStroke(), getBorderPaint(), outline.getVerbs(), outline.getX(), outline.getY(),
                           bounds);
    }
}

void pzPath2DOLD::drawSelectionKnobs(pzDevice_OLD* device) { drawKnobs(device); }

bool pzPath2DOLD::cutOutHollowSymbols() {
    pzSymbolArray* attached = getSymbols();
    if (attached == nullptr || !attached->hasHollows()) return false;
    // The bounds are marked before the cut because its result is returned directly and the cut
    // works on the path's own verb and point lists.
    markStale();
    return attached->cutOut(mOutline.editVerbs(), mOutline.editX(), mOutline.editY());
}

void pzPath2DOLD::dump(std::int16_t indent, const std::wstring& title) const {
    // An indent of zero turns the dump off, and the base class's part is skipped with it.
    if (indent == 0) return;
    const std::wstring path = pzLogFile::getNewPath(title, "pzPath2DOLD");
    pzLogFile::writeClassHeader(path, L"");
    pzLogFile::write(L"short mVerbs: ", mOutline.getVerbs());
    pzLogFile::write(L"float mX, mY: ", mOutline.getX(), mOutline.getY());
    pzLogFile::write(L"short mWindingRule: ", mWindingRule);
    pzLogFile::write(L"bool  mDoRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write(L"float mBounds: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzGObject2D::dump(indent, path);
}
