/*
 * Keeps a drawing's layers in two structures that must agree: the layers in the order they were
 * added, and a drawing order whose entries are indices into that storage. The addLayer forms drop
 * empty layers, turn failures into the manager's own error and end in append, which stamps the
 * current object index, so that index has to be set before a layer is added. Drawing follows the
 * order entries, while geometry changes, searches and dumps walk the storage. Callers name layers
 * by storage index, which reordering leaves alone and deletion shifts.
 */
#include "layers/pzLayerManager.h"

#include "layers/pzLayer.h"
#include "layers/pzLayerRects.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzGObjectOLD.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Builds the location text of an error: at(L"/set/1") gives "pzLayerManager/set/1".
std::wstring at(const wchar_t* suffix) { return std::wstring(pzLayerManager::kClassName) + suffix; }

} // namespace

pzLayerManager::pzLayerManager(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    // The member starts as four zeros, so it has to be opened up before a builder reads it as a
    // clip rectangle.
    pzLayerRects::setUnbounded(mCurrentClipRect.data());
}

pzLayerManager::pzLayerManager(const pzLayerManager* other) : pzLayerManager(other ? other->mUserSettings : nullptr) {
    set(other);
    // set() reports failure only through the error state; a constructor has no return value to
    // show that, so it becomes an exception here. A null source makes set() return at once and
    // yields an empty manager without settings.
    if (isError())
        throw std::runtime_error("pzLayerManager: copy failed");
}

// Defined here because destroying the owned layers needs the complete pzLayer, which the header
// only forward-declares.
pzLayerManager::~pzLayerManager() = default;

// Takes a storage index, not a drawing position. The manager keeps ownership, so the pointer is
// good only while the layer stays stored.
const pzLayer* pzLayerManager::getNthLayer(std::int32_t i) const {
    if (i < 0 || i >= getNumOfLayers())
        return nullptr;
    return mLayers[static_cast<std::size_t>(i)].get();
}

// Building -------------------------------------------------------------------------------

void pzLayerManager::append(std::unique_ptr<pzLayer> layer) {
    layer->setObjectIndex(mCurrentObjectIndex);
    // Room is made in both containers before either grows. A failed allocation therefore leaves
    // both as they were, and no entry can name a layer that was never stored.
    pzReserveOneMore(mLayers);
    mDrawingOrder.reserveOneMore();
    mDrawingOrder.append();
    mLayers.push_back(std::move(layer));
}

// A layer in error cannot be copied whole (its copy throws): the manager answers out of
// memory then, whichever form the layer comes in.
void pzLayerManager::addLayer(const pzLayer& layer) {
    if (layer.isEmpty())
        return;
    try {
        append(std::make_unique<pzLayer>(layer));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addLayer/1"));
    }
}

// Moving a layer carries its error along instead of throwing as a copy does, so the owning forms
// need this test to keep such a layer out. Emptiness is tested first: an empty layer that is also
// in error is skipped without an error being set.
bool pzLayerManager::refuses(const pzLayer& layer) {
    if (layer.isEmpty())
        return true;
    if (!layer.isError())
        return false;
    setError(pzError::kOutOfMemory, at(L"/addLayer/1"));
    return true;
}

void pzLayerManager::addLayer(pzLayer&& layer) {
    if (refuses(layer))
        return;
    try {
        // Once the new layer is built, the caller's is left empty, even if append then fails.
        append(std::make_unique<pzLayer>(std::move(layer)));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addLayer/1"));
    }
}

void pzLayerManager::addLayer(std::unique_ptr<pzLayer> layer) {
    // The parameter owns the layer, so one that is refused is freed on return.
    if (!layer || refuses(*layer))
        return;
    try {
        append(std::move(layer));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addLayer/1"));
    }
}

// Copies the layers deeply, so the copy draws alike and its drawing order names only
// layers it holds.
void pzLayerManager::set(const pzLayerManager* other) {
    if (!other || other == this)
        return;
    setError(other->getError());
    if (isError())
        return;
    try {
        // The copies are collected aside, so one that throws leaves the present layers in place.
        std::vector<std::unique_ptr<pzLayer>> layers;
        layers.reserve(other->mLayers.size());
        for (const auto& layer : other->mLayers)
            layers.push_back(std::make_unique<pzLayer>(*layer));
        mLayers = std::move(layers);
        mDrawingOrder.assign(other->mDrawingOrder);
        mCurrentObjectIndex = other->mCurrentObjectIndex;
        mCurrentClipRect = other->mCurrentClipRect;
        mUserSettings = other->mUserSettings;
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/set/1"));
    }
}

void pzLayerManager::getCurrentClipRect(float* out) const {
    std::copy(mCurrentClipRect.begin(), mCurrentClipRect.end(), out);
}

// Reads exactly four floats. Layers already stored keep their own rectangles; only builders that
// ask for the current one afterwards see the change.
void pzLayerManager::setCurrentClipRect(const float* rect) { std::copy(rect, rect + 4, mCurrentClipRect.begin()); }

void pzLayerManager::resetCurrentClipRect() { pzLayerRects::setUnbounded(mCurrentClipRect.data()); }

// Drawing -----------------------------------------------------------------------------------

void pzLayerManager::draw(pzDevice_OLD* device) {
    for (const std::int32_t i : mDrawingOrder.entries()) {
        if (i < 0 || i >= getNumOfLayers())
            continue;
        pzLayer& layer = *mLayers[static_cast<std::size_t>(i)];
        const std::int16_t flag = layer.getUseFractionalMetricsFlag();
        if (flag == pzLayer::kUndefined) {
            layer.draw(device);
        } else {
            // The device setting is put back after the layer, so it cannot leak into the next one.
            // With the device off and layers flagged undefined, on, undefined, they are drawn off,
            // on, off.
            const bool saved = device->getUseFractionalMetrics();
            device->setUseFractionalMetrics(flag != pzLayer::kOff);
            layer.draw(device);
            device->setUseFractionalMetrics(saved);
        }
        // The first layer in error ends the drawing; those later in the order are not drawn.
        if (isLayerError(i))
            return;
    }
}

// More than a query: a layer's error is also taken over as the manager's. An unknown index answers
// false and changes nothing.
bool pzLayerManager::isLayerError(std::int32_t i) {
    const pzLayer* layer = getNthLayer(i);
    if (!layer || !layer->isError())
        return false;
    setError(layer->getError());
    return true;
}

// Asks the layers from the last added to the first and stops at the first that answers; the
// drawing order plays no part.
bool pzLayerManager::getSpecs(pzObjectSpecs* specs) const {
    for (auto it = mLayers.rbegin(); it != mLayers.rend(); ++it)
        if ((*it)->getSpecs(specs))
            return true;
    return false;
}

template <class Change>
void pzLayerManager::forEachLayer(Change change) {
    for (auto& layer : mLayers)
        change(*layer);
}

void pzLayerManager::transform(const pzTransform2DOLD* t) {
    forEachLayer([t](pzLayer& l) { l.transform(t); });
}

void pzLayerManager::translate(float dx, float dy) {
    forEachLayer([dx, dy](pzLayer& l) { l.translate(dx, dy); });
}

void pzLayerManager::translate(float d, bool isHorizontal) {
    forEachLayer([d, isHorizontal](pzLayer& l) { l.translate(d, isHorizontal); });
}

void pzLayerManager::rotate(float angle, float cx, float cy) {
    forEachLayer([angle, cx, cy](pzLayer& l) { l.rotate(angle, cx, cy); });
}

void pzLayerManager::rotate(float angle) {
    forEachLayer([angle](pzLayer& l) { l.rotate(angle); });
}

void pzLayerManager::flip(std::int16_t kind, float cx, float cy) {
    forEachLayer([kind, cx, cy](pzLayer& l) { l.flip(kind, cx, cy); });
}

void pzLayerManager::flip(std::int16_t kind) {
    forEachLayer([kind](pzLayer& l) { l.flip(kind); });
}

// Queries ------------------------------------------------------------------------------------

std::int32_t pzLayerManager::getObjectIndex(std::int32_t i) const {
    const pzLayer* layer = getNthLayer(i);
    return layer ? layer->getObjectIndex() : pzGObjectOLD::kUndefined;
}

std::int32_t pzLayerManager::getTypeID(std::int32_t i) const {
    const pzLayer* layer = getNthLayer(i);
    return layer ? layer->getTypeID() : pzLayer::kUndefined;
}

std::int32_t pzLayerManager::getSubTypeID(std::int32_t i) const {
    const pzLayer* layer = getNthLayer(i);
    return layer ? layer->getSubTypeID() : pzLayer::kUndefined;
}

// Returns a storage index. When several layers share all three ids the one added first wins: with
// (0,2,0), (1,2,0), (1,2,0) stored, a search for (1,2,0) gives 1.
std::int32_t pzLayerManager::findLayerIndexByID(std::int32_t objectIndex, std::int32_t typeID,
                                                std::int32_t subTypeID) const {
    for (std::int32_t i = 0; i < getNumOfLayers(); ++i) {
        const pzLayer& layer = *mLayers[static_cast<std::size_t>(i)];
        if (layer.getObjectIndex() == objectIndex && layer.getTypeID() == typeID && layer.getSubTypeID() == subTypeID)
            return i;
    }
    return pzLayer::kUndefined;
}

// Reordering ---------------------------------------------------------------------------------

std::int32_t pzLayerManager::moveLayer(std::int32_t i, std::int32_t j) { return mDrawingOrder.moveAfter(i, j); }
void pzLayerManager::bringLayerToFront(std::int32_t i) { mDrawingOrder.bringToFront(i); }
void pzLayerManager::sendLayerToBack(std::int32_t i) { mDrawingOrder.sendToBack(i); }
void pzLayerManager::bringLayerForward(std::int32_t i) { mDrawingOrder.bringForward(i); }
void pzLayerManager::sendLayerBackward(std::int32_t i) { mDrawingOrder.sendBackward(i); }

// Removes the layer itself too, so storage and drawing order stay in step.
void pzLayerManager::deleteNthLayer(std::int32_t i) {
    // The entry goes first, and the layer is erased only if that succeeded. Later layers then move
    // down one place: deleting 1 of three turns layer 2 into layer 1, so indices kept from before
    // must be looked up again.
    if (i >= 0 && i < getNumOfLayers() && mDrawingOrder.remove(i))
        mLayers.erase(mLayers.begin() + i);
}

void pzLayerManager::dump(std::int16_t depth, const std::wstring& path) const {
    // Depth counts the levels still to be written: at 1 the manager writes its own fields and
    // hands 0 to its layers and error.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLayerManager");
    pzLogFile::write("long  currentObjectIndex:    ", mCurrentObjectIndex);
    pzLogFile::write("float currentClipRect[4]:    ", mCurrentClipRect[0], mCurrentClipRect[1],
                     mCurrentClipRect[2], mCurrentClipRect[3]);
    pzLogFile::write("vector<long> drawingIndices: ", mDrawingOrder.entries());
    pzLogFile::write("Num of layers: ", getNumOfLayers());
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    for (const auto& layer : mLayers)
        layer->dump(childDepth, scope.getPath());
    if (const pzError* error = getError())
        error->dump(childDepth, scope.getPath());
}
