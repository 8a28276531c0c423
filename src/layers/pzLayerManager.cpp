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

namespace {

std::wstring at(const wchar_t* suffix) { return std::wstring(pzLayerManager::kClassName) + suffix; }

std::int32_t findEntry(const std::vector<std::int32_t>& order, std::int32_t value, std::size_t from, std::size_t to) {
    for (std::size_t p = from; p < to && p < order.size(); ++p)
        if (order[p] == value)
            return static_cast<std::int32_t>(p);
    return -1;
}

} // namespace

pzLayerManager::pzLayerManager(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    pzLayerRects::setUnbounded(mCurrentClipRect.data());
}

pzLayerManager::pzLayerManager(const pzLayerManager* other) : pzLayerManager(other ? other->mUserSettings : nullptr) {
    set(other);
    if (isError())
        throw std::runtime_error("pzLayerManager: copy failed");
}

pzLayerManager::~pzLayerManager() = default;

const pzLayer* pzLayerManager::getNthLayer(std::int32_t i) const {
    if (i < 0 || i >= getNumOfLayers())
        return nullptr;
    return mLayers[static_cast<std::size_t>(i)].get();
}

// Building -------------------------------------------------------------------------------

void pzLayerManager::addLayer(const pzLayer& layer) {
    if (layer.isEmpty())
        return;
    try {
        auto copy = std::make_unique<pzLayer>(layer);
        copy->setObjectIndex(mCurrentObjectIndex);
        mLayers.reserve(mLayers.size() + 1);
        mDrawingIndices.push_back(static_cast<std::int32_t>(mDrawingIndices.size()));
        mLayers.push_back(std::move(copy));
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
        std::vector<std::unique_ptr<pzLayer>> layers;
        layers.reserve(other->mLayers.size());
        for (const auto& layer : other->mLayers)
            layers.push_back(std::make_unique<pzLayer>(*layer));
        mLayers = std::move(layers);
        mDrawingIndices = other->mDrawingIndices;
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

void pzLayerManager::setCurrentClipRect(const float* rect) { std::copy(rect, rect + 4, mCurrentClipRect.begin()); }

void pzLayerManager::resetCurrentClipRect() { pzLayerRects::setUnbounded(mCurrentClipRect.data()); }

// Drawing -----------------------------------------------------------------------------------

void pzLayerManager::draw(pzDevice_OLD* device) {
    for (const std::int32_t i : mDrawingIndices) {
        if (i < 0 || i >= getNumOfLayers())
            continue;
        pzLayer& layer = *mLayers[static_cast<std::size_t>(i)];
        const std::int16_t flag = layer.getUseFractionalMetricsFlag();
        if (flag == pzLayer::kUndefined) {
            layer.draw(device);
        } else {
            const bool saved = device->getUseFractionalMetrics();
            device->setUseFractionalMetrics(flag != pzLayer::kOff);
            layer.draw(device);
            device->setUseFractionalMetrics(saved);
        }
        if (isLayerError(i))
            return;
    }
}

bool pzLayerManager::isLayerError(std::int32_t i) {
    const pzLayer* layer = getNthLayer(i);
    if (!layer || !layer->isError())
        return false;
    setError(layer->getError());
    return true;
}

bool pzLayerManager::getSpecs(pzObjectSpecs* specs) const {
    for (auto it = mLayers.rbegin(); it != mLayers.rend(); ++it)
        if ((*it)->getSpecs(specs))
            return true;
    return false;
}

void pzLayerManager::transform(const pzTransform2DOLD* t) {
    for (auto& layer : mLayers)
        layer->transform(t);
}

void pzLayerManager::translate(float dx, float dy) {
    for (auto& layer : mLayers)
        layer->translate(dx, dy);
}

void pzLayerManager::translate(float d, bool isHorizontal) {
    for (auto& layer : mLayers)
        layer->translate(d, isHorizontal);
}

void pzLayerManager::rotate(float angle, float cx, float cy) {
    for (auto& layer : mLayers)
        layer->rotate(angle, cx, cy);
}

void pzLayerManager::rotate(float angle) {
    for (auto& layer : mLayers)
        layer->rotate(angle);
}

void pzLayerManager::flip(std::int16_t kind, float cx, float cy) {
    for (auto& layer : mLayers)
        layer->flip(kind, cx, cy);
}

void pzLayerManager::flip(std::int16_t kind) {
    for (auto& layer : mLayers)
        layer->flip(kind);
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

std::int32_t pzLayerManager::moveLayer(std::int32_t i, std::int32_t j) {
    const std::size_t count = mDrawingIndices.size();
    const std::int32_t p = findEntry(mDrawingIndices, i, 0, count);
    if (p < 0)
        return 1;
    const std::int32_t q = findEntry(mDrawingIndices, j, 0, count);
    if (q < 0)
        return 2;
    if (i == j)
        return 0;
    mDrawingIndices.insert(mDrawingIndices.begin() + q + 1, i);
    mDrawingIndices.erase(mDrawingIndices.begin() + (q <= p ? p + 1 : p));
    trimDrawingOrder();
    return 0;
}

void pzLayerManager::bringLayerToFront(std::int32_t i) {
    if (mDrawingIndices.size() < 2)
        return;
    const std::int32_t p = findEntry(mDrawingIndices, i, 0, mDrawingIndices.size() - 1);
    if (p < 0)
        return;
    mDrawingIndices.erase(mDrawingIndices.begin() + p);
    mDrawingIndices.push_back(i);
    trimDrawingOrder();
}

void pzLayerManager::sendLayerToBack(std::int32_t i) {
    if (mDrawingIndices.size() < 2)
        return;
    const std::int32_t p = findEntry(mDrawingIndices, i, 1, mDrawingIndices.size());
    if (p < 0)
        return;
    mDrawingIndices.erase(mDrawingIndices.begin() + p);
    mDrawingIndices.insert(mDrawingIndices.begin(), i);
    trimDrawingOrder();
}

void pzLayerManager::bringLayerForward(std::int32_t i) {
    if (mDrawingIndices.size() < 2)
        return;
    const std::int32_t p = findEntry(mDrawingIndices, i, 0, mDrawingIndices.size() - 1);
    if (p >= 0)
        std::swap(mDrawingIndices[static_cast<std::size_t>(p)], mDrawingIndices[static_cast<std::size_t>(p) + 1]);
}

void pzLayerManager::sendLayerBackward(std::int32_t i) {
    if (mDrawingIndices.size() < 2)
        return;
    const std::int32_t p = findEntry(mDrawingIndices, i, 1, mDrawingIndices.size());
    if (p >= 0)
        std::swap(mDrawingIndices[static_cast<std::size_t>(p)], mDrawingIndices[static_cast<std::size_t>(p) - 1]);
}

// Removes the layer and its entry and lowers the higher entries, so storage and drawing
// order stay in step.
void pzLayerManager::deleteNthLayer(std::int32_t i) {
    const std::int32_t p = findEntry(mDrawingIndices, i, 0, mDrawingIndices.size());
    if (p < 0 || i >= getNumOfLayers())
        return;
    mDrawingIndices.erase(mDrawingIndices.begin() + p);
    for (std::int32_t& entry : mDrawingIndices)
        if (entry > i)
            --entry;
    mLayers.erase(mLayers.begin() + i);
    trimDrawingOrder();
}

void pzLayerManager::trimDrawingOrder() { mDrawingIndices.shrink_to_fit(); }

void pzLayerManager::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLayerManager");
    pzLogFile::write("long  currentObjectIndex:    ", mCurrentObjectIndex);
    pzLogFile::write("float currentClipRect[4]:    ", mCurrentClipRect[0], mCurrentClipRect[1],
                     mCurrentClipRect[2], mCurrentClipRect[3]);
    pzLogFile::write("vector<long> drawingIndices: ", mDrawingIndices);
    pzLogFile::write("Num of layers: ", getNumOfLayers());
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    for (const auto& layer : mLayers)
        layer->dump(childDepth, scope.getPath());
    if (const pzError* error = getError())
        error->dump(childDepth, scope.getPath());
}
