/*
 * Keeps a list of walls and hands each script call, set-up step and layer step to the walls it
 * addresses. Script calls pick walls by list position, while set-up and layer building pick them
 * by the plane number a wall carries at that moment. Since setUp may renumber walls, it has to
 * come after the script calls and before setUpLayer, and reorderLayers comes last because it looks
 * for layers that must already exist. An error found in a wall during set-up or layer building
 * ends that loop early.
 */
#include "chart/axes/pzBackgroundManager.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/axes/pzBackground.h"
#include "chart/types/base/pzBaseChart.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <new>

pzBackgroundManager::pzBackgroundManager(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    createBackgrounds();
    // createBackgrounds catches its own exceptions and only records an error, so a failure is
    // turned back into an exception here.
    if (isError())
        throw std::bad_alloc();
}

pzBackgroundManager::pzBackgroundManager(const pzBackgroundManager* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
}

pzBackgroundManager::~pzBackgroundManager() { mBackgrounds.clear(); }

// Takes over the settings pointer alone; walls already in this manager are left untouched. Null
// and self-assignment change nothing.
void pzBackgroundManager::set(const pzBackgroundManager* other) {
    if (other != nullptr && other != this)
        mUserSettings = other->mUserSettings;
}

// Replaces all walls with new ones, so wall pointers obtained earlier from the getters no longer
// hold.
void pzBackgroundManager::setDefaults() { createBackgrounds(); }

// Makes the walls for planes 1 to 6 in order, so a new wall's position is its plane number minus
// 1; assign and setUp index the list on that basis. If one wall fails, those made before it stay
// in the list and the error is recorded, which is why at() checks the size.
void pzBackgroundManager::createBackgrounds() {
    deleteBackgrounds();
    try {
        for (std::int16_t plane = pzBackground::kXYPlaneIndex; plane <= pzBackground::kOppositeYZPlaneIndex; ++plane)
            mBackgrounds.push_back(std::make_unique<pzBackground>(mUserSettings, plane));
    } catch (...) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/createBackgrounds/1");
    }
}

void pzBackgroundManager::deleteBackgrounds() { mBackgrounds.clear(); }

pzBackground* pzBackgroundManager::at(std::size_t p) const {
    return p < mBackgrounds.size() ? mBackgrounds[p].get() : nullptr;
}

bool pzBackgroundManager::isBackgroundError(std::int32_t p) {
    return takePartError(*this, p >= 0 ? at(static_cast<std::size_t>(p)) : nullptr);
}

// kAllPlaneIndices matches every wall, even one whose own plane is undefined.
bool pzBackgroundManager::isNamed(const pzBackground& wall, std::int16_t plane) {
    return plane == pzBackground::kAllPlaneIndices || wall.getPlaneIndex() == plane;
}

// ---- script calls ----------------------------------------------------------------------

// Every addressed wall reads the same arguments; a wall keeps its error for the set-up.
void pzBackgroundManager::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t id = call->getFnIndex();
    const std::int32_t off = call->getArgumentOffset();
    // Without a plane argument the call counts as addressed to all planes.
    const std::int16_t plane = call->getShort(off, pzBackground::kAllPlaneIndices);
    call->setArgumentOffset(off + 1);
    const auto apply = [&](pzBackground* wall) {
        if (wall == nullptr)
            return;
        // Rewound for each wall, because a wall that moves the offset while reading would leave
        // the next one starting at the wrong argument.
        call->setArgumentOffset(off + 1);
        switch (id) {
        case pzFunction::kChartBackground:
            wall->assign(call);
            break;
        case pzFunction::kChartBackgroundPict:
            wall->assignPicture(call);
            break;
        case pzFunction::kChartBackgroundOptions:
            wall->assignOptions(call);
            break;
        default:
            break;
        }
    };
    // Plane 0 reaches positions 0 to 2, and planes 1 to 3 reach one position each: plane 2 goes to
    // position 1. Other numbers, the opposite planes among them, are ignored.
    if (plane == pzBackground::kAllPlaneIndices) {
        for (std::size_t p = 0; p < 3; ++p)
            apply(at(p));
    } else if (plane >= pzBackground::kXYPlaneIndex && plane <= pzBackground::kYZPlaneIndex) {
        apply(at(static_cast<std::size_t>(plane - 1)));
    }
}

// ---- set-up ----------------------------------------------------------------------------

void pzBackgroundManager::setUp(const pzBaseChart* chart, std::int16_t plane) {
    if (chart == nullptr)
        return;
    // The script's settings of a near wall serve its opposite plane.
    if (plane >= pzBackground::kOppositeXYPlaneIndex && plane <= pzBackground::kOppositeYZPlaneIndex) {
        // Plane 5 gives near = 1: the wall at position 4 becomes undefined and the wall at
        // position 1 takes number 5. Without the first step two walls would answer to plane 5 and
        // both would be set up. Repeating the call gives the same numbers.
        const auto near = static_cast<std::size_t>(plane - pzBackground::kOppositeXYPlaneIndex);
        pzBackground* opposite = at(near + 3);
        pzBackground* moved = at(near);
        if (opposite != nullptr)
            opposite->setPlaneIndex(pzBackground::kUndefinedPlaneIndex);
        if (moved != nullptr)
            moved->setPlaneIndex(plane);
    }
    for (std::int32_t p = 0; p < getNumOfBackgrounds(); ++p) {
        pzBackground& wall = *mBackgrounds[static_cast<std::size_t>(p)];
        if (!isNamed(wall, plane))
            continue;
        wall.setDepth(chart->getXDepth(), chart->getYDepth());
        if (wall.hasThickness())
            wall.setUp3DBackground(chart);
        else
            wall.setUp2DBackground(chart);
        if (isBackgroundError(p))
            return;
    }
}

void pzBackgroundManager::setUpLayer(pzLayerManager* layerManager, std::int16_t plane) {
    for (std::int32_t p = 0; p < getNumOfBackgrounds(); ++p) {
        pzBackground& wall = *mBackgrounds[static_cast<std::size_t>(p)];
        if (!isNamed(wall, plane))
            continue;
        wall.setUpLayer(layerManager);
        if (isBackgroundError(p))
            return;
    }
}

// Moves the layer of each wall that carries an opposite plane number to the end of the current
// chart object's run of layers. Near and undefined walls are skipped, as are walls for which no
// layer is found.
void pzBackgroundManager::reorderLayers(pzLayerManager* layerManager) {
    if (layerManager == nullptr)
        return;
    const std::int32_t c = layerManager->getCurrentObjectIndex();
    const std::int32_t n = layerManager->getNumOfLayers();
    for (const auto& wall : mBackgrounds) {
        const std::int16_t plane = wall->getPlaneIndex();
        if (plane == pzBackground::kXYPlaneIndex || plane == pzBackground::kXZPlaneIndex ||
            plane == pzBackground::kYZPlaneIndex || plane == pzBackground::kUndefinedPlaneIndex)
            continue;
        const std::int32_t pos = layerManager->findLayerIndexByID(c, pzLayer::kChartBackground, plane);
        if (pos == pzLayer::kUndefined)
            continue;
        // Finds the end of the run of layers that belong to the same object. With the wall at 4
        // and the object's layers up to 7, j stops at 8 and the layer moves to 7, still below the
        // next object's layers. If the run reaches the last layer, bringing it to the front has
        // the same effect.
        std::int32_t j = pos + 1;
        while (j < n && layerManager->getObjectIndex(j) == c)
            ++j;
        if (j < n)
            layerManager->moveLayer(pos, j - 1);
        else
            layerManager->bringLayerToFront(pos);
    }
}

void pzBackgroundManager::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBackgroundManager");
    pzLogFile::write("long numOfBackgrounds: ", getNumOfBackgrounds());
    // Each nesting level gets one less, so the level limits how deep the dump goes.
    const auto lower = static_cast<std::int16_t>(level - 1);
    for (const auto& wall : mBackgrounds)
        wall->dump(lower, scope.getPath());
    if (getError() != nullptr)
        getError()->dump(lower, scope.getPath());
}
