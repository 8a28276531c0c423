/*
 * Builds a polyline or polygon from a script call, from coordinate arrays, point by point or from
 * another polygon. The bulk setters and the script path start from the defaults, so nothing of the
 * former shape survives, and then fill the lists. A script call goes on to read the look and
 * finally decides from the points whether the outline closes. Exceptions in the guarded steps
 * become an error state rather than leaving the method, so callers have to ask isError. The
 * winding rule and the closing flag reach the base class's drawing through fillRule and
 * closesOutline.
 */
#include "text/pzPolygon2D.h"

#include "graphics/pzConstruction.h"
#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "values/pzPoint.h"


namespace {
// How the script's coordinate array lists the points: all x then all y, or in pairs.
constexpr std::int16_t kScanDirectionXXYY = 1;
// A polyline needs two points, a polygon three.
constexpr std::size_t kMinPolylinePoints = 2;
constexpr std::size_t kMinPolygonPoints = 3;

} // namespace

pzPolygon2D::pzPolygon2D(const pzUserSettings* settings) : pzPointShape2D(settings), mClassName(kClassName) {
    setUserSettings(settings);
    // Qualified because a virtual call in a constructor runs this class's version anyway.
    pzPolygon2D::setDefaults();
}

pzPolygon2D::pzPolygon2D(pzAssign* call) : pzPointShape2D(call->getUserSettings()), mClassName(kClassName) {
    setUserSettings(call->getUserSettings());
    // Resets to the defaults itself, so no separate call is needed here.
    assign(call);
    pzAbandonIfError(*this, "pzPolygon2D");
}

// The base initializer reads other before the body runs, so the null handling in set cannot help
// here.
pzPolygon2D::pzPolygon2D(const pzPolygon2D* other) : pzPointShape2D(other->getUserSettings()), mClassName(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzPolygon2D");
}

pzPolygon2D::~pzPolygon2D() = default;

std::int32_t pzPolygon2D::getID() const { return pzGObjectOLD::kPolygon2D; }

// Runs a step and turns any exception into an out-of-memory error that names the place, such as
// "pzPolygon2D/addX/1". Control then continues after the call, so the code that follows must cope
// with a step that is only partly done.
template <typename Step> void pzPolygon2D::guarded(const wchar_t* site, Step step) {
    try {
        step();
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + site);
    }
}

void pzPolygon2D::resetPolygon() {
    deletePoints();
    mDoClose = false;
    mWindingRule = kDefaultWinding;
    resetBounds();
    getSelectionKnobs()->setDoShowMidKnobs(true);
}

void pzPolygon2D::setDefaults() {
    // If the base defaults fail, the error is recorded and the polygon's own part is still reset.
    guarded(L"/setDefaults/1", [this] { pzGObject2D::setDefaults(); });
    resetPolygon();
}

// ---- points --------------------------------------------------------------------------

std::int32_t pzPolygon2D::getNumOfPoints() const {
    // addX and addY can leave the lists unequal, and a point counts only when it has both values.
    // With three x values and two y values there are two points, though getNthX(2) still returns
    // the third x.
    return static_cast<std::int32_t>(std::min(mX.size(), mY.size()));
}

float pzPolygon2D::getNthX(std::int32_t n) const {
    return n >= 0 && static_cast<std::size_t>(n) < mX.size() ? mX[static_cast<std::size_t>(n)] : 0.0f;
}

float pzPolygon2D::getNthY(std::int32_t n) const {
    return n >= 0 && static_cast<std::size_t>(n) < mY.size() ? mY[static_cast<std::size_t>(n)] : 0.0f;
}

void pzPolygon2D::getNthPoint(std::int32_t n, float* xy) const {
    xy[0] = getNthX(n);
    xy[1] = getNthY(n);
}

// An index outside the list changes nothing.
void pzPolygon2D::setNthX(std::int32_t n, float x) {
    if (n >= 0 && static_cast<std::size_t>(n) < mX.size()) {
        mX[static_cast<std::size_t>(n)] = x;
        markStale();
    }
}

void pzPolygon2D::setNthY(std::int32_t n, float y) {
    if (n >= 0 && static_cast<std::size_t>(n) < mY.size()) {
        mY[static_cast<std::size_t>(n)] = y;
        markStale();
    }
}

void pzPolygon2D::setNthPoint(std::int32_t n, const float* xy) {
    // Each coordinate is checked against its own list, so with unequal lists one of them may
    // change alone.
    setNthX(n, xy[0]);
    setNthY(n, xy[1]);
}

void pzPolygon2D::setDoClose(bool close) { mDoClose = close; }

void pzPolygon2D::setWindingRule(std::int16_t rule) {
    mWindingRule = rule == kWindingNonZero ? kWindingNonZero : kWindingEvenOdd;
}

void pzPolygon2D::addX(float x) {
    guarded(L"/addX/1", [this, x] { mX.push_back(x); });
    markStale();
}

void pzPolygon2D::addY(float y) {
    guarded(L"/addY/1", [this, y] { mY.push_back(y); });
    markStale();
}

void pzPolygon2D::addPoint(float x, float y) {
    // If the second push fails, the extra x stays unpaired and getNumOfPoints does not count it.
    guarded(L"/addPoint/1", [this, x, y] {
        mX.push_back(x);
        mY.push_back(y);
    });
    markStale();
}

void pzPolygon2D::addPoint(const float* xy) {
    guarded(L"/addPoint/2", [this, xy] {
        mX.push_back(xy[0]);
        mY.push_back(xy[1]);
    });
    markStale();
}

void pzPolygon2D::deletePoints() {
    mX.clear();
    mY.clear();
    markStale();
}

// Also discards the present points, so it belongs before filling, not in the middle of it. A
// negative count is taken as 0, since the cast to an unsigned size would make it enormous.
void pzPolygon2D::setCapacity(std::int32_t count) {
    mX.clear();
    mY.clear();
    guarded(L"/setCapacity/1", [this, count] {
        mX.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        mY.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    });
}

void pzPolygon2D::set(std::int32_t count, const float* xs, const float* ys, bool close) {
    setDefaults();
    // Has to follow setDefaults, which opens the outline again.
    setDoClose(close);
    setCapacity(count);
    // Both arrays must hold at least count values; a count of 0 or less leaves the polygon empty.
    guarded(L"/set/2", [this, count, xs, ys] {
        for (std::int32_t i = 0; i < count; ++i) {
            mX.push_back(xs[i]);
            mY.push_back(ys[i]);
        }
    });
    markStale();
}

void pzPolygon2D::set(std::int32_t count, const float* xs, const float* ys) {
    // Sets mDoClose to false before it is passed on below; without this the former shape's flag
    // would be carried over.
    setDefaults();
    set(count, xs, ys, mDoClose);
}

void pzPolygon2D::set(const pzPolygon2D& other) {
    // Copying clears the lists before it reads the source, so a polygon set to itself would lose
    // its points.
    if (&other == this)
        return;
    // When the source is in error, this polygon takes the error but keeps its own points, winding
    // rule and closing flag.
    if (!copyDrawableParts(other))
        return;
    mWindingRule = other.mWindingRule;
    mDoClose = other.mDoClose;
    guarded(L"/set/1", [this, &other] {
        copyPointsAndBounds(other, static_cast<std::size_t>(other.getNumOfPoints()));
    });
}

void pzPolygon2D::set(const pzPolygon2D* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

void pzPolygon2D::setWidth(float w) {
    // The box goes stale only if scaleTo reports true. Attached symbols are not scaled along.
    if (pzCoordinateList::scaleTo(mX, w))
        markStale();
}

void pzPolygon2D::setHeight(float h) {
    if (pzCoordinateList::scaleTo(mY, h))
        markStale();
}

// ---- script reading ------------------------------------------------------------------

void pzPolygon2D::assign(pzAssign* call) {
    // An unknown function index therefore ends as an empty polygon with default settings, not as
    // an error.
    setDefaults();
    switch (call->getFnIndex()) {
    case pzFunction::kAddPolyline: assignPolyline(call); break;
    case pzFunction::kAddPolygon: assignPolygon(call); break;
    default: break;
    }
    if (!isError())
        applyClosingRule();
}

// The coordinate array at `at`, in the scan direction given just before it. Fewer than
// `minimum` points keep none, and the caller reads nothing more.
bool pzPolygon2D::readPoints(pzAssign* call, std::int32_t at, std::size_t minimum) {
    const std::int16_t direction = call->getShort(at - 1, kScanDirectionXXYY);
    const std::int32_t items = call->getNumOfItems(at);
    // An odd last item is dropped: 7 items make 3 points. The items 1 to 6 give (1,4), (2,5),
    // (3,6) when all x come first, and (1,2), (3,4), (5,6) in pairs.
    const std::int32_t count = items > 0 ? items / 2 : 0;
    // Too few points raise no error; the shape simply stays empty.
    if (static_cast<std::size_t>(count) < minimum)
        return false;
    setCapacity(count);
    for (std::int32_t i = 0; i < count && !isError(); ++i) {
        if (direction == kScanDirectionXXYY)
            addPoint(call->getNthFloat(at, i), call->getNthFloat(at, count + i));
        else
            addPoint(call->getNthFloat(at, 2 * i), call->getNthFloat(at, 2 * i + 1));
    }
    return !isError();
}

void pzPolygon2D::assignPolyline(pzAssign* call) {
    // Set before any argument is read, so they are in place even if the call ends early. A polygon
    // prepares its fill in the same way.
    setBorderStroke();
    setBorderPaint();
    if (isError())
        return;
    const std::int32_t o = call->getArgumentOffset();
    if (!readPoints(call, o + 1, kMinPolylinePoints))
        return;
    call->moveArgumentOffset(2);
    // Five arguments come before the shadow: scan direction, coordinates, border stroke and two
    // for the border paint. A polygon has seven, as its fill paint adds two.
    assignLook(call, false, 5);
}

void pzPolygon2D::assignPolygon(pzAssign* call) {
    setFillPaint();
    if (isError())
        return;
    const std::int32_t o = call->getArgumentOffset();
    if (!readPoints(call, o + 1, kMinPolygonPoints))
        return;
    call->moveArgumentOffset(2);
    assignLook(call, true, 7);
}

// A last point that repeats the first closes the outline instead.
void pzPolygon2D::applyClosingRule() {
    // front and back need a list that is not empty.
    if (mX.empty() || mY.empty()) {
        mDoClose = false;
        return;
    }
    // Both branches set the flag, so after a script call the points alone decide. The points
    // (0,0), (4,0), (4,3), (0,0) become three points with a closed outline.
    if (pzPoint::isEqual(mX.front(), mY.front(), mX.back(), mY.back())) {
        mX.pop_back();
        mY.pop_back();
        mDoClose = true;
        markStale();
    } else {
        mDoClose = false;
    }
}

void pzPolygon2D::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzPolygon2D");
    pzLogFile::write("vector<float> mX: ", mX);
    pzLogFile::write("vector<float> mY: ", mY);
    pzLogFile::write("short mWindingRule: ", mWindingRule);
    pzLogFile::write("bool  mDoClose: ", mDoClose);
    pzLogFile::write("bool  mDoRecalcBounds: ", mDoRecalcBounds);
    // The box is written as it stands, without a recalculation; the flag written before it tells
    // whether it is out of date.
    pzLogFile::write("float mBounds[4]: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzGObject2D::dump(indent, scope.getPath());
}
