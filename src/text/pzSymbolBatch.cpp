/*
 * Keeps many marker symbols as centres plus indices into a shared table of looks, and works by
 * looping over those centres. addSymbol takes an index that addLook or findLook gave; drawing,
 * picking and measuring fetch the look by that index, hand it the centre, and pass over an entry
 * whose look comes back null. A change to the centres or to the size of the looks marks the common
 * box stale, and refreshBounds works it out again at the next read. Moving touches centres alone,
 * while a new width or height goes into the looks and so reaches each symbol that shares them.
 */
#include "text/pzSymbolBatch.h"

#include "base/pzLogFile.h"
#include "base/pzVectorRoom.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzObjectPick.h"
#include "script/pzLimits.h"
#include "text/pzBasicSymbol.h"
#include "text/pzBoundsBox.h"

#include <algorithm>

pzSymbolBatch::pzSymbolBatch(const pzUserSettings* settings) : pzGObjectOLD(settings) {}

// The indices in mPlaced are taken over unchanged, so they must mean the same looks in the copied
// table. The box is not copied: the new batch starts with it marked stale and measures at its
// first read.
pzSymbolBatch::pzSymbolBatch(const pzSymbolBatch& other)
    : pzGObjectOLD(other.getUserSettings()), mLooks(other.mLooks) {
    setError(other.getError());
    pzAbandonIfError(*this, "pzSymbolBatch");
    mPlaced = other.mPlaced;
}

pzSymbolBatch::~pzSymbolBatch() = default;

// ---- building ----

std::int32_t pzSymbolBatch::findLook(const pzLookKey& key) const { return mLooks.find(key); }

std::int32_t pzSymbolBatch::addLook(std::unique_ptr<pzBasicSymbol> look, const pzLookKey* key) {
    return mLooks.add(std::move(look), key);
}

// The index is stored as given and is not checked here; lookOf resolves it each time the symbol is
// used.
void pzSymbolBatch::addSymbol(float x, float y, std::int32_t look) {
    pzReserveOneMore(mPlaced);
    mPlaced.push_back(Placed{x, y, look});
    mDoRecalcBounds = true;
}

void pzSymbolBatch::reserve(std::size_t count) { pzReserveMore(mPlaced, count); }

const pzBasicSymbol* pzSymbolBatch::lookOf(const Placed& placed) const { return mLooks.get(placed.look); }

std::unique_ptr<pzBasicSymbol> pzSymbolBatch::makeNthSymbol(std::int32_t n) const {
    // The signed test comes before the cast, because a negative n would turn into a huge index.
    if (n < 0 || n >= getNumOfSymbols())
        return nullptr;
    const Placed& placed = mPlaced[static_cast<std::size_t>(n)];
    const pzBasicSymbol* look = lookOf(placed);
    if (look == nullptr)
        return nullptr;
    auto symbol = std::make_unique<pzBasicSymbol>(*look);
    symbol->setCenter(placed.x, placed.y);
    return symbol;
}

// ---- drawing and picking ----

void pzSymbolBatch::drawPasses(pzDevice_OLD* device, bool shadow, bool body) const {
    if (device == nullptr)
        return;
    // Shadow and body of one symbol are asked for in one call, so with both set a later symbol's
    // shadow can fall on an earlier symbol. To keep all shadows underneath, call drawShadowOnly
    // and then drawWithoutShadow.
    for (const Placed& placed : mPlaced)
        if (const pzBasicSymbol* look = lookOf(placed))
            look->drawAt(device, placed.x, placed.y, shadow, body);
}

void pzSymbolBatch::draw(pzDevice_OLD* device) { drawPasses(device, true, true); }
void pzSymbolBatch::drawShadowOnly(pzDevice_OLD* device) { drawPasses(device, true, false); }
void pzSymbolBatch::drawWithoutShadow(pzDevice_OLD* device) { drawPasses(device, false, true); }

bool pzSymbolBatch::getSpecs(pzObjectSpecs* specs) {
    if (specs == nullptr)
        return false;
    // Walks backwards because the symbol added last is drawn last and lies on top.
    for (auto it = mPlaced.rbegin(); it != mPlaced.rend(); ++it) {
        const pzBasicSymbol* look = lookOf(*it);
        if (look == nullptr)
            continue;
        float box[4];
        look->getBoundsAt(it->x, it->y, box);
        if (!specs->contains(box) || !pzBoundsBox::contains(box, specs->getXCursor(), specs->getYCursor()))
            continue;
        // The specs describe the single marker that was hit, with the ID of a basic symbol instead
        // of the batch's own; which entry it was is not reported.
        specs->setID(static_cast<std::int16_t>(kBasicSymbol));
        specs->setObjectAppearance(look->getAppearance());
        specs->setObjectState(look->getState());
        return true;
    }
    return false;
}

// ---- geometry ----

void pzSymbolBatch::transform(const pzTransform2DOLD* t) {
    if (t == nullptr)
        return;
    for (Placed& placed : mPlaced)
        t->transform(1, &placed.x, &placed.y);
    mDoRecalcBounds = true;
}

void pzSymbolBatch::translate(float dx, float dy) {
    for (Placed& placed : mPlaced) {
        placed.x = placed.x + dx;
        placed.y = placed.y + dy;
    }
    mDoRecalcBounds = true;
}

void pzSymbolBatch::translate(float d, bool horizontal) {
    for (Placed& placed : mPlaced)
        (horizontal ? placed.x : placed.y) += d;
    mDoRecalcBounds = true;
}

// Goes through transform, which also marks the box stale.
void pzSymbolBatch::rotate(float angle, float cx, float cy) {
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    transform(&rotation);
}

// Without a centre to turn about, no stored position changes, so the box stays valid.
void pzSymbolBatch::rotate(float) {}

// Mirrors each centre about the line through x or y: with x = 10 a centre at 7 moves to 2 * 10 - 7
// = 13. Flipping both axes does both steps.
void pzSymbolBatch::flip(std::int16_t axis, float x, float y) {
    const bool horizontal = axis == pzTransform2DOLD::kFlipHorizontal || axis == pzTransform2DOLD::kFlipBothAxes;
    const bool vertical = axis == pzTransform2DOLD::kFlipVertical || axis == pzTransform2DOLD::kFlipBothAxes;
    for (Placed& placed : mPlaced) {
        if (horizontal)
            placed.x = 2.0f * x - placed.x;
        if (vertical)
            placed.y = 2.0f * y - placed.y;
    }
    mDoRecalcBounds = true;
}

void pzSymbolBatch::flip(std::int16_t) {}

// Each symbol is aligned by itself, so afterwards all that have a look share the same edge and
// their distances along that axis are gone. For edge 10 and a look 6 wide the centre goes to 10 +
// 3 = 13.
void pzSymbolBatch::placeEdges(float edge, bool horizontal) {
    const int axis = horizontal ? 0 : 1;
    for (Placed& placed : mPlaced)
        if (const pzBasicSymbol* look = lookOf(placed)) {
            float size[2];
            look->getDimension(size);
            (horizontal ? placed.x : placed.y) = edge + size[axis] * 0.5f;
        }
    mDoRecalcBounds = true;
}

void pzSymbolBatch::setLeft(float x) { placeEdges(x, true); }
void pzSymbolBatch::setTop(float y) { placeEdges(y, false); }

void pzSymbolBatch::setWidth(float w) {
    for (std::int32_t n = 0; n < mLooks.size(); ++n)
        mLooks.get(n)->setWidth(w);
    mDoRecalcBounds = true;
}

void pzSymbolBatch::setHeight(float h) {
    for (std::int32_t n = 0; n < mLooks.size(); ++n)
        mLooks.get(n)->setHeight(h);
    mDoRecalcBounds = true;
}

// ---- bounds ----

void pzSymbolBatch::refreshBounds() {
    if (!mDoRecalcBounds)
        return;
    // Starts inside out so that the first box replaces all four values. In an empty batch it stays
    // that way, with left greater than right, so test isEmpty before using the box.
    mBounds[0] = pzLimits::kMaxFloatValue;
    mBounds[1] = pzLimits::kMaxFloatValue;
    mBounds[2] = -pzLimits::kMaxFloatValue;
    mBounds[3] = -pzLimits::kMaxFloatValue;
    for (const Placed& placed : mPlaced) {
        const pzBasicSymbol* look = lookOf(placed);
        if (look == nullptr)
            continue;
        float box[4];
        look->getBoundsAt(placed.x, placed.y, box);
        mBounds[0] = std::min(mBounds[0], box[0]);
        mBounds[1] = std::min(mBounds[1], box[1]);
        mBounds[2] = std::max(mBounds[2], box[2]);
        mBounds[3] = std::max(mBounds[3], box[3]);
    }
    mDoRecalcBounds = false;
}

// The pointer leads to the batch's own array: it is valid as long as the batch, and its values
// change when a later read refreshes the box.
const float* pzSymbolBatch::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzSymbolBatch::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzSymbolBatch::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

float pzSymbolBatch::getLeft() { return getBounds()[0]; }
float pzSymbolBatch::getTop() { return getBounds()[1]; }
float pzSymbolBatch::getWidth() { return getBounds()[2] - mBounds[0]; }
float pzSymbolBatch::getHeight() { return getBounds()[3] - mBounds[1]; }

// Tests symbol by symbol, so a gap between markers is no hit. With boxes from 0 to 4 and from 10
// to 14, x = 7 is outside here although the common box runs from 0 to 14.
bool pzSymbolBatch::contains(float x, float y) {
    for (const Placed& placed : mPlaced) {
        const pzBasicSymbol* look = lookOf(placed);
        if (look == nullptr)
            continue;
        float box[4];
        look->getBoundsAt(placed.x, placed.y, box);
        if (pzBoundsBox::contains(box, x, y))
            return true;
    }
    return false;
}

bool pzSymbolBatch::contains(const float* rect) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, rect);
}

bool pzSymbolBatch::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

// ---- debug dump ----

void pzSymbolBatch::dump(std::int16_t indent, const std::wstring& title) const {
    // indent is the depth still allowed: zero writes nothing, and the looks are dumped with one
    // level less.
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzSymbolBatch");
    pzLogFile::write(L"long  numOfSymbols: ", getNumOfSymbols());
    pzLogFile::write(L"long  numOfLooks: ", getNumOfLooks());
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<std::int32_t> looks;
    for (const Placed& placed : mPlaced) {
        xs.push_back(placed.x);
        ys.push_back(placed.y);
        looks.push_back(placed.look);
    }
    pzLogFile::write(L"float x, y: ", xs, ys);
    pzLogFile::write(L"long  looks: ", looks);
    for (std::int32_t n = 0; n < mLooks.size(); ++n)
        mLooks.get(n)->dump(static_cast<std::int16_t>(indent - 1), scope.getPath());
    pzGObjectOLD::dump(indent, scope.getPath());
}
