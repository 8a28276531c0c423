/*
 * Stores many separate lines as two parallel coordinate lists, where points 2n and 2n + 1 form
 * line n, and draws them in one device call with a common stroke and paint. The lists can differ
 * in length because addX and addY fill them singly; the shorter one sets the number of points.
 * Steps that fill or grow the lists run through guarded, which turns exceptions into the error
 * state. Changes to the coordinates mark the bounds as out of date, and calculateBounds clears
 * that mark.
 */
#include "graphics/pzLineArray2DOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "text/pzSymbolArray.h"

#include <algorithm>
#include <exception>

using Trelvin::pzMath;

// Runs a step that may allocate and records a failure under the class name plus site, so callers
// see an error state and no exception. The bounds are marked out of date even after a failure,
// since the step may have changed one list before it threw: addPoint can have stored x but not y.
template <class Step>
void pzLineArray2DOLD::guarded(const wchar_t* site, Step step) {
    try {
        step();
    } catch (const std::exception&) {   // bad_alloc, or a list grown past its limit
        setError(pzError::kOutOfMemory, std::wstring(className) + site);
    }
    mDoRecalcBounds = true;
}

pzLineArray2DOLD::pzLineArray2DOLD(const pzUserSettings* settings) : pzGObject2D(settings), className(kClassName) {
    resetBounds();
    setUserSettings(settings);
    setDefaults();
    setBorderStroke();
    setBorderPaint();
    pzAbandonIfError(*this, "pzLineArray2DOLD");
}

pzLineArray2DOLD::pzLineArray2DOLD(pzAssign* call)
    : pzGObject2D(call != nullptr ? call->getUserSettings() : nullptr), className(kClassName) {
    resetBounds();
    if (call != nullptr) setUserSettings(call->getUserSettings());
    assign(call);
    pzAbandonIfError(*this, "pzLineArray2DOLD");
}

pzLineArray2DOLD::pzLineArray2DOLD(const pzLineArray2DOLD& other)
    : pzGObject2D(other.getUserSettings()), className(kClassName) {
    resetBounds();
    setUserSettings(other.getUserSettings());
    set(other);
    pzAbandonIfError(*this, "pzLineArray2DOLD");
}

pzLineArray2DOLD::pzLineArray2DOLD(const pzLineArray2DOLD* other) : pzLineArray2DOLD(*other) {}

pzLineArray2DOLD::~pzLineArray2DOLD() = default;

std::int32_t pzLineArray2DOLD::getID() const { return kLineArray2D; }

// A reversed box, with left above right and top above bottom, so that the contains tests fail for
// any ordinary point or rectangle while there are no points.
void pzLineArray2DOLD::resetBounds() {
    mBounds[0] = pzLimits::kMaxFloatValue;
    mBounds[1] = pzLimits::kMaxFloatValue;
    mBounds[2] = -pzLimits::kMaxFloatValue;
    mBounds[3] = -pzLimits::kMaxFloatValue;
}

// This also removes the points, so each method that starts with it, such as assign or set with
// lists, replaces the contents and does not add to them.
void pzLineArray2DOLD::setDefaults() {
    pzGObject2D::setDefaults();
    deletePoints();
    resetBounds();
    mDoRecalcBounds = true;
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setDoShowMidKnobs(false);
}

void pzLineArray2DOLD::clear() { deletePoints(); }

void pzLineArray2DOLD::deletePoints() {
    mX.clear();
    mY.clear();
    mDoRecalcBounds = true;
}

// Only reserves room, so the number of points stays the same; zero or a negative n is ignored.
void pzLineArray2DOLD::setCapacity(std::int32_t n) {
    if (n <= 0) return;
    guarded(L"/setCapacity/1", [&] {
        mX.reserve(static_cast<std::size_t>(n));
        mY.reserve(static_cast<std::size_t>(n));
    });
}

// ----- copying and filling -----

void pzLineArray2DOLD::setLists(const float* xs, const float* ys, std::size_t n, const wchar_t* site) {
    guarded(site, [&] {
        mX.assign(xs, xs + n);
        mY.assign(ys, ys + n);
    });
}

// An error in the source is taken over and stops the copy. Only complete points are copied, so
// surplus values in the longer list are left behind.
void pzLineArray2DOLD::copyFrom(const pzLineArray2DOLD& other, const wchar_t* site) {
    setError(other.getError());
    if (isError()) return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setSymbols(other.getSymbols());
    if (isError()) return;
    setLists(other.mX.data(), other.mY.data(), static_cast<std::size_t>(other.getNumOfPoints()), site);
    // This has to come after setLists, which marks the bounds as out of date; the source's flag
    // and box are then taken over together, saving a recalculation when they were current.
    mDoRecalcBounds = other.mDoRecalcBounds;
    std::copy(other.mBounds, other.mBounds + 4, mBounds);
}

void pzLineArray2DOLD::set(const pzLineArray2DOLD& other) {
    if (&other != this) copyFrom(other, L"/set/1");
}

void pzLineArray2DOLD::set(const pzLineArray2DOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other != this) copyFrom(*other, L"/set/2");
}

// A negative n leaves the object untouched, while zero or a null list leaves it with the defaults
// and no points. The arrays must not lie in this object's own lists, which are emptied before the
// arrays are read.
void pzLineArray2DOLD::set(std::int32_t n, const float* xs, const float* ys) {
    if (n < 0) return;
    setDefaults();
    if (n > 0 && xs != nullptr && ys != nullptr) setLists(xs, ys, static_cast<std::size_t>(n), L"/set/2");
}

void pzLineArray2DOLD::set(const std::vector<float>& xs, const std::vector<float>& ys) {
    setDefaults();
    setLists(xs.data(), ys.data(), std::min(xs.size(), ys.size()), L"/set/3");
}

// Extends one list only. Until addY supplies the partner, the extra x does not count as a point.
void pzLineArray2DOLD::addX(float x) {
    guarded(L"/addX/1", [&] { mX.push_back(x); });
}

void pzLineArray2DOLD::addY(float y) {
    guarded(L"/addY/1", [&] { mY.push_back(y); });
}

void pzLineArray2DOLD::addPoint(float x, float y) {
    guarded(L"/addPoint/1", [&] {
        mX.push_back(x);
        mY.push_back(y);
    });
}

void pzLineArray2DOLD::addPoint(const float* p) {
    guarded(L"/addPoint/2", [&] {
        mX.push_back(p[0]);
        mY.push_back(p[1]);
    });
}

void pzLineArray2DOLD::addLine(float x1, float y1, float x2, float y2) {
    guarded(L"/addLine/1", [&] {
        mX.push_back(x1);
        mY.push_back(y1);
        mX.push_back(x2);
        mY.push_back(y2);
    });
}

void pzLineArray2DOLD::addLine(const float* p1, const float* p2) {
    guarded(L"/addLine/2", [&] {
        mX.push_back(p1[0]);
        mY.push_back(p1[1]);
        mX.push_back(p2[0]);
        mY.push_back(p2[1]);
    });
}

// Takes only the look from the call: the stroke at the current offset and the paint one argument
// further on. The points have to be added afterwards.
void pzLineArray2DOLD::assign(pzAssign* call) {
    setDefaults();
    mDoRecalcBounds = true;
    if (call == nullptr) return;
    assignBorderStroke(call);
    if (isError()) return;
    call->moveArgumentOffset(1);
    assignBorderPaint(call);
}

// ----- queries -----

bool pzLineArray2DOLD::isEmpty() const { return mX.empty() || mY.empty(); }

std::int32_t pzLineArray2DOLD::getNumOfPoints() const {
    return static_cast<std::int32_t>(std::min(mX.size(), mY.size()));
}

// Integer division drops a last point without a partner: five points make two lines.
std::int32_t pzLineArray2DOLD::getNumOfLines() const { return getNumOfPoints() / 2; }

// An index outside the list gives 0, which cannot be told from a stored 0, so callers should keep
// to getNumOfPoints.
float pzLineArray2DOLD::getNthX(std::int32_t n) const {
    return n >= 0 && static_cast<std::size_t>(n) < mX.size() ? mX[static_cast<std::size_t>(n)] : 0.0f;
}

float pzLineArray2DOLD::getNthY(std::int32_t n) const {
    return n >= 0 && static_cast<std::size_t>(n) < mY.size() ? mY[static_cast<std::size_t>(n)] : 0.0f;
}

void pzLineArray2DOLD::getNthPoint(std::int32_t n, float* out) const {
    out[0] = getNthX(n);
    out[1] = getNthY(n);
}

float pzLineArray2DOLD::getNthMidX(std::int32_t n) const {
    // Here n counts lines, not points. The limit of half the list size ensures that 2n + 1 is
    // still a valid index: with five values n may be 0 or 1, and n = 1 averages entries 2 and 3.
    if (n < 0 || static_cast<std::size_t>(n) >= mX.size() / 2) return 0.0f;
    const auto at = static_cast<std::size_t>(2 * n);
    return (mX[at] + mX[at + 1]) * 0.5f;
}

float pzLineArray2DOLD::getNthMidY(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= mY.size() / 2) return 0.0f;
    const auto at = static_cast<std::size_t>(2 * n);
    return (mY[at] + mY[at + 1]) * 0.5f;
}

void pzLineArray2DOLD::getNthCenter(std::int32_t n, float* out) const {
    out[0] = getNthMidX(n);
    out[1] = getNthMidY(n);
}

// ----- bounds and hit tests -----

void pzLineArray2DOLD::calculateBounds() {
    if (isEmpty()) {
        resetBounds();
    } else {
        // The extremes are taken over each whole list, so a value without a partner also widens
        // the box. The stroke width is not added.
        mBounds[0] = pzMath::min(mX);
        mBounds[1] = pzMath::min(mY);
        mBounds[2] = pzMath::max(mX);
        mBounds[3] = pzMath::max(mY);
    }
    // The knobs follow the box here, so they are as current as the last calculation.
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

const float* pzLineArray2DOLD::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzLineArray2DOLD::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzLineArray2DOLD::getBoundsCenter(float* out) {
    refreshBounds();
    // Without points the reversed box averages to (0, 0), since its two extremes cancel out.
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

float pzLineArray2DOLD::getLeft() { return getBounds()[0]; }
float pzLineArray2DOLD::getTop() { return getBounds()[1]; }
float pzLineArray2DOLD::getWidth() {
    const float* b = getBounds();
    return b[2] - b[0];
}
float pzLineArray2DOLD::getHeight() {
    const float* b = getBounds();
    return b[3] - b[1];
}

// Tests the common box with its edges included, so a point between the lines also counts as a hit.
bool pzLineArray2DOLD::contains(float x, float y) {
    refreshBounds();
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

bool pzLineArray2DOLD::contains(float x, float y, float w, float h) {
    refreshBounds();
    return !(x < mBounds[0] || mBounds[2] < x + w || y < mBounds[1] || mBounds[3] < y + h);
}

// Here rect holds left, top, right and bottom, unlike the overload above that takes a width and a
// height. The whole rectangle must lie within the box; touching an edge is allowed.
bool pzLineArray2DOLD::contains(const float* rect) {
    refreshBounds();
    return !(rect[0] < mBounds[0] || mBounds[2] < rect[2] || rect[1] < mBounds[1] || mBounds[3] < rect[3]);
}

bool pzLineArray2DOLD::getSpecs(pzObjectSpecs* specs) { return pick(specs, getBounds()); }

// ----- transforms -----

void pzLineArray2DOLD::transform(const pzTransform2DOLD* t) {
    if (t == nullptr) return;
    // Only complete points are transformed, as each new coordinate may depend on both x and y.
    t->transform(getNumOfPoints(), mX.data(), mY.data());
    if (getSymbols() != nullptr) getSymbols()->transform(t);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::rotate(float angle, float cx, float cy) {
    if (!doRotate(angle)) return;
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(getNumOfPoints(), mX.data(), mY.data());
    if (getSymbols() != nullptr) getSymbols()->rotate(angle, cx, cy);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::rotate(float angle) {
    if (!doRotate(angle)) return;
    float centre[2];
    // The centre is copied out before anything moves, so points and symbols turn about the same
    // fixed spot.
    getBoundsCenter(centre);
    rotate(angle, centre[0], centre[1]);
}

void pzLineArray2DOLD::flip(std::int16_t kind, float cx, float cy) {
    if (kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes) {
        // Mirrors about cx: with cx = 50, an x of 20 becomes 80, and one at 50 stays. A horizontal
        // flip changes x only, a vertical one y only, and kFlipBothAxes runs both loops.
        for (float& x : mX) x = 2.0f * cx - x;
    }
    if (kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes) {
        for (float& y : mY) y = 2.0f * cy - y;
    }
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::flip(std::int16_t kind) {
    float centre[2];
    getBoundsCenter(centre);
    flip(kind, centre[0], centre[1]);
}

void pzLineArray2DOLD::translate(float dx, float dy) {
    for (float& x : mX) x += dx;
    for (float& y : mY) y += dy;
    if (getSymbols() != nullptr) getSymbols()->translate(dx, dy);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::translate(float d, bool horizontal) {
    // The flag picks the list to shift: x when horizontal, otherwise y.
    for (float& v : horizontal ? mX : mY) v += d;
    if (getSymbols() != nullptr) getSymbols()->translate(d, horizontal);
    mDoRecalcBounds = true;
}

// This and the next three setters change the coordinate lists only; attached symbols stay where
// they are.
void pzLineArray2DOLD::setLeft(float x) {
    pzCoordinateList::shiftTo(mX, x);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::setTop(float y) {
    pzCoordinateList::shiftTo(mY, y);
    mDoRecalcBounds = true;
}

void pzLineArray2DOLD::setWidth(float w) {
    // The bounds are marked only when scaleTo reports success.
    if (pzCoordinateList::scaleTo(mX, w)) mDoRecalcBounds = true;
}

void pzLineArray2DOLD::setHeight(float h) {
    if (pzCoordinateList::scaleTo(mY, h)) mDoRecalcBounds = true;
}

// ----- drawing -----

void pzLineArray2DOLD::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzLineArray2DOLD::drawShadowOnly(pzDevice_OLD* device) {
    // With no complete line nothing is drawn at all, attached symbols included.
    if (device == nullptr || !getIsVisible() || !hasShadow() || getNumOfLines() <= 0) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        float shifted[4];
        shadowBounds(getBounds(), shifted);
        // The shadow stands in for the paint, and the coordinates go out unshifted with only the
        // box moved.
        device->drawLineArray2D(getBorderStroke(), getShadow(), mX, mY, shifted);
    }
    if (getSymbols() != nullptr) getSymbols()->drawShadowOnly(device);
}

void pzLineArray2DOLD::drawWithoutShadow(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible() || getNumOfLines() <= 0) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        device->drawLineArray2D(getBorderStroke(), getBorderPaint(), mX, mY, getBounds());
    }
    if (getSymbols() != nullptr) getSymbols()->drawWithoutShadow(device);
}

void pzLineArray2DOLD::drawSelectionKnobs(pzDevice_OLD* device) { drawKnobs(device); }

void pzLineArray2DOLD::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0) return;
    const std::wstring path = pzLogFile::getNewPath(title, "pzLineArray2DOLD");
    pzLogFile::writeClassHeader(path, L"");
    pzLogFile::write(L"float mX, mY: ", mX, mY);
    pzLogFile::write(L"bool  mDoRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write(L"float mBounds: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzGObject2D::dump(indent, path);
}
