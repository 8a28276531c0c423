/*
 * Holds many path outlines in shared flat lists of verbs and coordinates, where an entry records
 * the ends of its runs and the index of the look it is drawn with. An outline is built in the
 * scratch object from newOutline and appended by addOutline. Drawing, picking and the changes made
 * outline by outline read a run back through readOutline, and such changes are written over the
 * same run. Changes to the points only mark the bounds as out of date; the next query of the
 * batch's box works them out again.
 */
#include "graphics/pzPathBatch.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzVectorRoom.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "script/pzLimits.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using Trelvin::pzMath;

namespace {

// The bounds are left, top, right, bottom, and the edges count as inside: a box of 0, 0, 10, 10
// holds the point 10, 10.
bool holds(const float* bounds, float x, float y) {
    return bounds[0] <= x && x <= bounds[2] && bounds[1] <= y && y <= bounds[3];
}

// Entries store their ends in 32 bits. A larger total throws, since a wrapped end would make an
// entry read another outline's run.
std::uint32_t toEnd(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("pzPathBatch: too many points");
    return static_cast<std::uint32_t>(n);
}

}  // namespace

pzPathBatch::pzPathBatch(const pzUserSettings* settings) : pzGObjectOLD(settings) {}

// The outline under construction in mBuilding is not copied, so the copy starts with nothing half
// built.
pzPathBatch::pzPathBatch(const pzPathBatch& other) : pzGObjectOLD(other.getUserSettings()), mLooks(other.mLooks) {
    // The error is taken over before the check, so the check also sees an error of the source, and
    // it comes before the big lists are copied.
    setError(other.getError());
    pzAbandonIfError(*this, "pzPathBatch");
    mEntries = other.mEntries;
    mVerbs = other.mVerbs;
    mX = other.mX;
    mY = other.mY;
}

pzPathBatch::~pzPathBatch() = default;

// ---- building ----

std::int32_t pzPathBatch::findLook(const pzLookKey& key) const { return mLooks.find(key); }

// Ownership of the look is handed to mLooks; the entries refer to it by index only.
std::int32_t pzPathBatch::addLook(std::unique_ptr<pzPath2DOLD> look, const pzLookKey* key) {
    return mLooks.add(std::move(look), key);
}

// The same scratch object is returned each time, so a reference from an earlier call shows the new
// outline. Call addOutline before asking for the next one.
pzPathOutline& pzPathBatch::newOutline() {
    mBuilding.clear();
    return mBuilding;
}

// The scratch outline is not cleared here: a second call without newOutline appends the same
// outline again.
void pzPathBatch::addOutline(std::int32_t look) {
    const auto& verbs = mBuilding.getVerbs();
    // Only whole points are taken, which keeps mX and mY the same length so that one pointEnd
    // serves both.
    const std::size_t points = std::min(mBuilding.getX().size(), mBuilding.getY().size());
    // The ends are totals over the shared lists: with 5 verbs stored, an outline of 4 gets verbEnd
    // 9. toEnd may throw here, while the lists are still unchanged.
    const Entry entry{toEnd(mVerbs.size() + verbs.size()), toEnd(mX.size() + points), look};
    // Room first, so that the lists and the entry go in together or not at all.
    pzReserveOneMore(mEntries);
    pzReserveMore(mVerbs, verbs.size());
    pzReserveMore(mX, points);
    pzReserveMore(mY, points);
    mVerbs.insert(mVerbs.end(), verbs.begin(), verbs.end());
    mX.insert(mX.end(), mBuilding.getX().begin(), mBuilding.getX().begin() + static_cast<std::ptrdiff_t>(points));
    mY.insert(mY.end(), mBuilding.getY().begin(), mBuilding.getY().begin() + static_cast<std::ptrdiff_t>(points));
    mEntries.push_back(entry);
    mDoRecalcBounds = true;
}

// Makes room only and adds no entry. The totals are products, so 100 outlines of 5 verbs ask for
// room for 500 more verbs.
void pzPathBatch::reserve(std::size_t outlines, std::size_t verbsEach, std::size_t pointsEach) {
    pzReserveMore(mEntries, outlines);
    pzReserveMore(mVerbs, outlines * verbsEach);
    pzReserveMore(mX, outlines * pointsEach);
    pzReserveMore(mY, outlines * pointsEach);
}

// An entry's run starts where the one before it ends: with verb ends 5 and 9, entry 1 has the
// verbs 5 to 8. n must be a valid entry index, as it is not checked here.
void pzPathBatch::readOutline(std::size_t n, pzPathOutline& out) const {
    const std::size_t v = verbStart(n);
    const std::size_t p = pointStart(n);
    out.assign(mVerbs.data() + v, mEntries[n].verbEnd - v, mX.data() + p, mY.data() + p, mEntries[n].pointEnd - p);
}

std::unique_ptr<pzPath2DOLD> pzPathBatch::makeNthPath(std::int32_t n) const {
    if (n < 0 || n >= getNumOfPaths())
        return nullptr;
    const auto k = static_cast<std::size_t>(n);
    const pzPath2DOLD* look = mLooks.get(mEntries[k].look);
    if (look == nullptr)
        return nullptr;
    // The look is copied before its outline is set, because other entries may share the stored
    // one. The caller owns the result.
    auto path = std::make_unique<pzPath2DOLD>(*look);
    pzPathOutline outline;
    readOutline(k, outline);
    path->setOutline(outline);
    return path;
}

// ---- drawing and picking ----

void pzPathBatch::drawPasses(pzDevice_OLD* device, bool shadow, bool body) {
    // One outline object serves all entries in turn. They are drawn in the order they were added,
    // so later ones lie on top, and an entry whose look is missing is skipped.
    pzPathOutline outline;
    for (std::size_t n = 0; n < mEntries.size(); ++n) {
        const pzPath2DOLD* look = mLooks.get(mEntries[n].look);
        if (look == nullptr)
            continue;
        readOutline(n, outline);
        look->drawInLook(device, outline, shadow, body);
    }
}

void pzPathBatch::draw(pzDevice_OLD* device) { drawPasses(device, true, true); }
void pzPathBatch::drawShadowOnly(pzDevice_OLD* device) { drawPasses(device, true, false); }
void pzPathBatch::drawWithoutShadow(pzDevice_OLD* device) { drawPasses(device, false, true); }

bool pzPathBatch::getSpecs(pzObjectSpecs* specs) {
    if (specs == nullptr)
        return false;
    pzPathOutline outline;
    // Picking goes backwards so that the entry drawn last, the topmost, wins. The decrement inside
    // the test keeps the unsigned index valid: 3 entries give 2, 1, 0, and none ends the loop at
    // once.
    for (std::size_t n = mEntries.size(); n-- > 0;) {
        const pzPath2DOLD* look = mLooks.get(mEntries[n].look);
        if (look == nullptr)
            continue;
        readOutline(n, outline);
        float bounds[4];
        outline.getBounds(bounds);
        // The hit test uses the outline's box, not its exact shape. The specs are written only
        // after both tests pass, so a miss leaves their results alone.
        if (!specs->contains(bounds) || !holds(bounds, specs->getXCursor(), specs->getYCursor()))
            continue;
        specs->setID(static_cast<std::int16_t>(kPath2D));
        specs->setObjectAppearance(look->getAppearance());
        specs->setObjectState(look->getState());
        return true;
    }
    return false;
}

// ---- geometry ----

template <class Change>
void pzPathBatch::changeEachOutline(Change change) {
    // The change must keep the number of points: the coordinates go back to the place they came
    // from, and a longer list would run into the next entry. Verbs are not written back.
    pzPathOutline outline;
    for (std::size_t n = 0; n < mEntries.size(); ++n) {
        readOutline(n, outline);
        change(outline);
        const std::size_t p = pointStart(n);
        std::copy(outline.getX().begin(), outline.getX().end(), mX.begin() + static_cast<std::ptrdiff_t>(p));
        std::copy(outline.getY().begin(), outline.getY().end(), mY.begin() + static_cast<std::ptrdiff_t>(p));
    }
    mDoRecalcBounds = true;
}

namespace {

void centreOf(const pzPathOutline& outline, float* out) {
    float bounds[4];
    outline.getBounds(bounds);
    out[0] = (bounds[0] + bounds[2]) * 0.5f;
    out[1] = (bounds[1] + bounds[3]) * 0.5f;
}

}  // namespace

void pzPathBatch::transform(const pzTransform2DOLD* t) {
    if (t == nullptr)
        return;
    // One transform applies to all points alike, so the lists are handled in a single pass without
    // regard to where outlines begin.
    t->transform(static_cast<std::int32_t>(std::min(mX.size(), mY.size())), mX.data(), mY.data());
    mDoRecalcBounds = true;
}

void pzPathBatch::translate(float dx, float dy) {
    for (float& x : mX)
        x += dx;
    for (float& y : mY)
        y += dy;
    mDoRecalcBounds = true;
}

void pzPathBatch::translate(float d, bool horizontal) {
    for (float& v : horizontal ? mX : mY)
        v += d;
    mDoRecalcBounds = true;
}

// Turns the batch as a whole about one given point; the overload without a point turns each
// outline about its own centre.
void pzPathBatch::rotate(float angle, float cx, float cy) {
    if (!doRotate(angle))
        return;
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    transform(&rotation);
}

void pzPathBatch::rotate(float angle) {
    if (!doRotate(angle))
        return;
    // The rotation is built anew for each outline because its centre differs. The points are
    // edited in place, so their number stays the same as changeEachOutline requires.
    changeEachOutline([angle](pzPathOutline& outline) {
        float centre[2];
        centreOf(outline, centre);
        pzTransform2DOLD rotation;
        rotation.setToRotation(angle, centre[0], centre[1]);
        rotation.transform(static_cast<std::int32_t>(outline.getX().size()), outline.editX().data(),
                           outline.editY().data());
    });
}

namespace {

// A coordinate is mirrored as twice the centre minus itself: with cx 50, x 20 becomes 80. The kind
// for both axes passes both tests, and an unknown kind changes nothing.
void flipAbout(pzPathOutline& outline, std::int16_t kind, float cx, float cy) {
    if (kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes) {
        for (float& x : outline.editX())
            x = 2.0f * cx - x;
    }
    if (kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes) {
        for (float& y : outline.editY())
            y = 2.0f * cy - y;
    }
}

}  // namespace

void pzPathBatch::flip(std::int16_t kind, float cx, float cy) {
    changeEachOutline([kind, cx, cy](pzPathOutline& outline) { flipAbout(outline, kind, cx, cy); });
}

// Each outline is mirrored about the centre of its own box and so turns over in place, while the
// form with a point also moves outlines across it.
void pzPathBatch::flip(std::int16_t kind) {
    changeEachOutline([kind](pzPathOutline& outline) {
        float centre[2];
        centreOf(outline, centre);
        flipAbout(outline, kind, centre[0], centre[1]);
    });
}

// The value is applied to one outline after another, not to the batch as a block; translate is the
// call that moves all of them by the same amount. setTop, setWidth and setHeight work the same
// way.
void pzPathBatch::setLeft(float x) {
    changeEachOutline([x](pzPathOutline& outline) { pzCoordinateList::shiftTo(outline.editX(), x); });
}

void pzPathBatch::setTop(float y) {
    changeEachOutline([y](pzPathOutline& outline) { pzCoordinateList::shiftTo(outline.editY(), y); });
}

void pzPathBatch::setWidth(float w) {
    changeEachOutline([w](pzPathOutline& outline) { pzCoordinateList::scaleTo(outline.editX(), w); });
}

void pzPathBatch::setHeight(float h) {
    changeEachOutline([h](pzPathOutline& outline) { pzCoordinateList::scaleTo(outline.editY(), h); });
}

// ---- bounds ----

void pzPathBatch::refreshBounds() {
    if (!mDoRecalcBounds)
        return;
    // With no points the box is turned inside out, its minimum above its maximum, so contains
    // refuses ordinary rectangles. Its centre comes out as 0, 0.
    if (mVerbs.empty() || mX.empty()) {
        mBounds[0] = pzLimits::kMaxFloatValue;
        mBounds[1] = pzLimits::kMaxFloatValue;
        mBounds[2] = -pzLimits::kMaxFloatValue;
        mBounds[3] = -pzLimits::kMaxFloatValue;
    } else {
        mBounds[0] = pzMath::min(mX);
        mBounds[1] = pzMath::min(mY);
        mBounds[2] = pzMath::max(mX);
        mBounds[3] = pzMath::max(mY);
    }
    mDoRecalcBounds = false;
}

// The pointer leads to the member itself, so its values change with a later refresh; the form with
// out gives the caller a copy of the four floats.
const float* pzPathBatch::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzPathBatch::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzPathBatch::getBoundsCenter(float* out) {
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

float pzPathBatch::getLeft() { return getBounds()[0]; }
float pzPathBatch::getTop() { return getBounds()[1]; }
float pzPathBatch::getWidth() { return getBounds()[2] - mBounds[0]; }
float pzPathBatch::getHeight() { return getBounds()[3] - mBounds[1]; }

// A point is tested against each outline's box, not the batch's: with boxes spanning 0 to 10 and
// 20 to 30, x 15 is outside although the batch spans 0 to 30.
bool pzPathBatch::contains(float x, float y) {
    pzPathOutline outline;
    for (std::size_t n = 0; n < mEntries.size(); ++n) {
        readOutline(n, outline);
        float bounds[4];
        outline.getBounds(bounds);
        if (holds(bounds, x, y))
            return true;
    }
    return false;
}

// A rectangle is tested against the box of the whole batch, edges included: with a right edge of
// 100, x 90 with w 10 fits and w 11 does not.
bool pzPathBatch::contains(float x, float y, float w, float h) {
    refreshBounds();
    return !(x < mBounds[0] || mBounds[2] < x + w || y < mBounds[1] || mBounds[3] < y + h);
}

// Here rect holds edges, left, top, right, bottom, so no width or height is added.
bool pzPathBatch::contains(const float* rect) {
    refreshBounds();
    return !(rect[0] < mBounds[0] || mBounds[2] < rect[2] || rect[1] < mBounds[1] || mBounds[3] < rect[3]);
}

// ---- debug dump ----

void pzPathBatch::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzPathBatch");
    pzLogFile::write(L"long  numOfPaths: ", getNumOfPaths());
    pzLogFile::write(L"long  numOfLooks: ", getNumOfLooks());
    // The entries are split into columns so that each field is logged as one list, in entry order.
    std::vector<std::int32_t> looks;
    std::vector<std::uint32_t> verbEnds;
    std::vector<std::uint32_t> pointEnds;
    for (const Entry& entry : mEntries) {
        looks.push_back(entry.look);
        verbEnds.push_back(entry.verbEnd);
        pointEnds.push_back(entry.pointEnd);
    }
    pzLogFile::write(L"long  looks: ", looks);
    pzLogFile::write(L"long  verbEnds: ", verbEnds);
    pzLogFile::write(L"long  pointEnds: ", pointEnds);
    pzLogFile::write(L"short mVerbs: ", mVerbs);
    pzLogFile::write(L"float mX, mY: ", mX, mY);
    for (std::int32_t n = 0; n < mLooks.size(); ++n)
        mLooks.get(n)->dump(static_cast<std::int16_t>(indent - 1), scope.getPath());
    pzGObjectOLD::dump(indent, scope.getPath());
}
