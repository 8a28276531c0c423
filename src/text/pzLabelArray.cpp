/*
 * Owns an ordered list of labels and treats it as one graphics object, passing drawing and
 * transforms on label by label. Labels come in as copies held by unique_ptr, so the list decides
 * how long each one lives. Adding, removing and transforming labels set mDoRecalcBounds; the
 * bounds queries call refreshBounds before they read mBounds, and calculateBounds rebuilds that
 * rectangle, hands it to the selection knobs and clears the flag. Drawing and copying ask
 * isLabelError after each label, which passes the label's error up to the array and ends the loop.
 */
#include "text/pzLabelArray.h"

#include "text/pzBoundsBox.h"
#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzLimits.h"
#include "text/pzLabelOLD.h"
#include "values/pzRect.h"

#include <algorithm>

pzLabelArray::pzLabelArray(const pzUserSettings* settings) : pzGObjectOLD(settings), mClassName(kClassName) {
    setUserSettings(settings);
    pzGObjectOLD::setDefaults();
    resetBounds();
}

pzLabelArray::pzLabelArray(const pzLabelArray& other)
    : pzGObjectOLD(other.getUserSettings()), mClassName(kClassName) {
    // set() marks the bounds stale but does not write them, and returns early for a source in
    // error, so the rectangle gets its first values here.
    resetBounds();
    set(other);
}

// The pointer is dereferenced at once and must not be null; set() is the call that takes null, as
// a request for the defaults.
pzLabelArray::pzLabelArray(const pzLabelArray* other) : pzLabelArray(*other) {}

pzLabelArray::~pzLabelArray() = default;

std::int32_t pzLabelArray::getID() const { return pzGObjectOLD::kLabelArray; }

void pzLabelArray::resetBounds() {
    pzBoundsBox::setEmpty(mBounds);
    mDoRecalcBounds = true;
}

void pzLabelArray::deleteLabels() { mLabels.clear(); }

// Drops the labels but keeps the appearance, state and settings, which setDefaults resets through
// the base class.
void pzLabelArray::clear() {
    deleteLabels();
    mDoRecalcBounds = true;
}

void pzLabelArray::setDefaults() {
    pzGObjectOLD::setDefaults();
    deleteLabels();
    resetBounds();
}

std::int32_t pzLabelArray::getNumOfLabels() const { return static_cast<std::int32_t>(mLabels.size()); }

pzLabelOLD* pzLabelArray::getNthLabel(std::int32_t n) const {
    if (mLabels.empty())
        return nullptr;
    // The index wraps round: with 3 labels, n = 5 gives label 2. The empty list is answered above,
    // as the remainder by 0 is undefined. The label stays the array's own, and a change made
    // through the pointer does not set mDoRecalcBounds.
    const std::uint32_t index = static_cast<std::uint32_t>(n) % static_cast<std::uint32_t>(mLabels.size());
    return mLabels[index].get();
}

bool pzLabelArray::isLabelError(std::int32_t n) {
    if (n < 0 || n >= getNumOfLabels())
        return false;
    const pzLabelOLD& label = *mLabels[static_cast<std::size_t>(n)];
    if (!label.isError())
        return false;
    // The label's error becomes the array's, so a caller has to look only at the array. An index
    // outside the list counts as no error.
    setError(label.getError());
    return true;
}

// ---- adding and removing -------------------------------------------------------------

void pzLabelArray::addLabel() {
    try {
        // The first label starts from the user settings, each later one as a copy of the last
        // label, so a run of added labels carries the same attributes on.
        auto label = mLabels.empty() ? std::make_unique<pzLabelOLD>(getUserSettings())
                                     : std::make_unique<pzLabelOLD>(mLabels.back().get());
        mLabels.push_back(std::move(label));
    } catch (...) {
        // Whatever is thrown while the label is made or stored ends up as this one error; the list
        // and the bounds flag are then as before.
        setError(pzError::kOutOfMemory, mClassName + L"/addLabel/1");
        return;
    }
    mDoRecalcBounds = true;
}

void pzLabelArray::addLabel(const pzLabelOLD* label) {
    if (label == nullptr)
        return;
    try {
        // The array stores a copy of its own; the caller keeps the label it passed in.
        mLabels.push_back(std::make_unique<pzLabelOLD>(label));
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/addLabel/2");
        return;
    }
    mDoRecalcBounds = true;
}

// Shrinking gives back the spare storage: style calls may have grown the list a lot.
void pzLabelArray::removeRange(std::size_t first, std::size_t last) {
    // The range is half open: first goes, last stays. Erasing and shrinking move only the
    // unique_ptrs, so pointers to the labels that remain are still good, while those to removed
    // labels dangle.
    if (first >= last)
        return;
    mLabels.erase(mLabels.begin() + static_cast<std::ptrdiff_t>(first),
                  mLabels.begin() + static_cast<std::ptrdiff_t>(last));
    mLabels.shrink_to_fit();
    mDoRecalcBounds = true;
}

void pzLabelArray::removeLastLabel() {
    if (!mLabels.empty())
        removeRange(mLabels.size() - 1, mLabels.size());
}

void pzLabelArray::removeNthLabel(std::int32_t n) {
    if (n >= 0 && n < getNumOfLabels())
        removeRange(static_cast<std::size_t>(n), static_cast<std::size_t>(n) + 1);
}

void pzLabelArray::removeLabels(std::int32_t first) {
    if (first >= 0 && first < getNumOfLabels())
        removeRange(static_cast<std::size_t>(first), mLabels.size());
}

void pzLabelArray::removeLabels(std::int32_t first, std::int32_t count) {
    if (first < 0 || first >= getNumOfLabels() || count <= 0)
        return;
    // The sum is made in 64 bits, because first + count can pass the 32-bit range when count is
    // very large. It is then cut to the list: with 5 labels, first 3 and count 10, the end is
    // min(13, 5) = 5, and labels 3 and 4 go.
    const std::int64_t end = std::min<std::int64_t>(static_cast<std::int64_t>(first) + count, getNumOfLabels());
    removeRange(static_cast<std::size_t>(first), static_cast<std::size_t>(end));
}

// ---- copies --------------------------------------------------------------------------

void pzLabelArray::set(const pzLabelArray& other) {
    if (&other == this)
        return;   // emptying first would lose what is to be copied
    // A source in error passes on its error only; the labels held here are not touched.
    setError(other.getError());
    if (isError())
        return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    deleteLabels();
    for (const auto& label : other.mLabels) {
        addLabel(label.get());
        // Stops at the first label that cannot be added or is in error itself; the labels copied
        // up to then stay in the list.
        if (isError() || isLabelError(getNumOfLabels() - 1))
            break;
    }
    // Needed for an empty source as well: addLabel is then not called, and deleteLabels does not
    // mark the bounds.
    mDoRecalcBounds = true;
}

void pzLabelArray::set(const pzLabelArray* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

bool pzLabelArray::getSpecs(pzObjectSpecs* specs) {
    // any_of stops at the first label that answers true, so the labels after it are not asked; an
    // empty list gives false.
    return std::any_of(mLabels.begin(), mLabels.end(), [specs](const auto& label) { return label->getSpecs(specs); });
}

// ---- drawing: all shadows first, then all labels; a label in error stops it ----------

template <typename Step> void pzLabelArray::drawLabels(Step step) {
    if (!getIsVisible())
        return;
    for (std::int32_t i = 0; i < getNumOfLabels(); ++i) {
        step(*mLabels[static_cast<std::size_t>(i)]);
        if (isLabelError(i))
            return;
    }
}

void pzLabelArray::draw(pzDevice_OLD* device) {
    // Two passes over the list, since a single one would paint a later label's shadow over an
    // earlier label.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzLabelArray::drawShadowOnly(pzDevice_OLD* device) {
    drawLabels([device](pzLabelOLD& label) { label.drawShadowOnly(device); });
}

void pzLabelArray::drawWithoutShadow(pzDevice_OLD* device) {
    drawLabels([device](pzLabelOLD& label) { label.drawWithoutShadow(device); });
}

void pzLabelArray::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    // calculateBounds is what places the knobs on the rectangle, so the bounds have to be current
    // before the knobs are drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// ---- transforms ----------------------------------------------------------------------

template <typename Step> void pzLabelArray::forEachLabel(Step step) {
    // Unlike drawLabels, this neither looks at visibility nor stops at a label in error: hidden
    // labels move too.
    for (const auto& label : mLabels)
        step(*label);
    mDoRecalcBounds = true;
}

void pzLabelArray::transform(const pzTransform2DOLD* t) {
    forEachLabel([t](pzLabelOLD& label) { label.transform(t); });
}

void pzLabelArray::translate(float dx, float dy) {
    forEachLabel([dx, dy](pzLabelOLD& label) { label.translate(dx, dy); });
}

void pzLabelArray::translate(float d, bool horizontal) {
    forEachLabel([d, horizontal](pzLabelOLD& label) { label.translate(d, horizontal); });
}

void pzLabelArray::rotate(float angle, float cx, float cy) {
    // When doRotate declines the angle, no label is touched and the bounds are not marked stale.
    if (doRotate(angle))
        forEachLabel([angle, cx, cy](pzLabelOLD& label) { label.rotate(angle, cx, cy); });
}

void pzLabelArray::rotate(float angle) {
    // No common centre is handed on here, only the angle; the overload with cx and cy turns the
    // labels about one shared point.
    if (doRotate(angle))
        forEachLabel([angle](pzLabelOLD& label) { label.rotate(angle); });
}

void pzLabelArray::flip(std::int16_t axis, float cx, float cy) {
    forEachLabel([axis, cx, cy](pzLabelOLD& label) { label.flip(axis, cx, cy); });
}

void pzLabelArray::flip(std::int16_t axis) {
    forEachLabel([axis](pzLabelOLD& label) { label.flip(axis); });
}

// ---- bounds: the union of the labels' bounds, leader lines excluded -------------------

void pzLabelArray::calculateBounds() {
    resetBounds();
    for (std::size_t i = 0; i < mLabels.size(); ++i) {
        float box[4];
        mLabels[i]->getBounds(box);
        // The first box is copied, so the emptied rectangle does not enter the union. Boxes (10,
        // 10, 30, 20) and (25, 5, 50, 15), as left, top, right, bottom, give (10, 5, 50, 20).
        if (i == 0)
            std::copy(box, box + 4, mBounds);
        else
            pzRect::unionRect(mBounds, box, mBounds);
    }
    // An empty list gets here too, and hands the knobs the emptied rectangle.
    getSelectionKnobs()->setRect(mBounds);
    // Cleared last, because resetBounds at the top has set it.
    mDoRecalcBounds = false;
}

float pzLabelArray::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzLabelArray::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzLabelArray::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzLabelArray::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads into the array itself, so its four values change with the next recalculation;
// the overload with out gives a copy that lasts.
const float* pzLabelArray::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzLabelArray::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzLabelArray::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

void pzLabelArray::setLeft(float x) {
    pzBoundsBox::moveLeft(mBounds, x);
}

void pzLabelArray::setTop(float y) {
    pzBoundsBox::moveTop(mBounds, y);
}

// Moves the right edge of the kept rectangle and no label: with left at 10, a width of 40 puts it
// at 50. The next calculateBounds replaces the value.
void pzLabelArray::setWidth(float w) { mBounds[2] = mBounds[0] + w; }

void pzLabelArray::setHeight(float h) { mBounds[3] = mBounds[1] + h; }

// The test is against the union, not the single labels: with boxes (0, 0, 10, 10) and (20, 0, 30,
// 10), the point (15, 5) lies within the union though on neither label.
bool pzLabelArray::contains(float x, float y) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzLabelArray::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzLabelArray::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

void pzLabelArray::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzLabelArray");
    // Written without a refresh, as dump is const; the flag on the next line tells whether the
    // rectangle is out of date.
    pzLogFile::write("float mBounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  mDoRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write("long  numOfLabels:     ", getNumOfLabels());
    for (const auto& label : mLabels)
        label->dump(indent, scope.getPath());
    pzGObjectOLD::dump(indent, scope.getPath());
}
