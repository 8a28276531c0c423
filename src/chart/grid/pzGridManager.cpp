/*
 * Owns the grids of a chart's planes and passes set-up, script calls and layer work on to those a
 * plane or axis selector names. Grids are found either by position in mGrids or by their plane
 * index, so the order in which createGrids adds them matters. Errors arise in the grids and are
 * copied up by isGridError, which callers run after handing work down. Layers are first added by
 * setUpLayer; reorderLayers can then find them by ID and move those of front grids.
 */
#include "chart/grid/pzGridManager.h"

#include "base/pzLogFile.h"
#include "chart/grid/pzGrid.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>

pzGridManager::pzGridManager(const pzUserSettings* settings) : mUserSettings(settings) { createGrids(); }

// Takes over the settings pointer alone; mGrids stays empty until createGrids or setDefaults runs.
pzGridManager::pzGridManager(const pzGridManager* other) { set(other); }

pzGridManager::~pzGridManager() = default;

// While the constructor runs, a call lands here even if a subclass overrides this method, since
// virtual calls do not reach a subclass that is not yet constructed. An override takes effect with
// a later createGrids or setDefaults.
std::unique_ptr<pzGrid> pzGridManager::makeGrid(std::int32_t plane) const {
    return std::make_unique<pzGrid>(mUserSettings, plane);
}

void pzGridManager::createGrids() {
    deleteGrids();
    try {
        // The order is fixed: getXYGrid, getXZGrid, getYZGrid and the positions in kRoutes count
        // on XY at 0, XZ at 1 and YZ at 2. If one grid fails, those made before it stay, so
        // getGrid can return null for the later positions.
        for (std::int32_t plane : {pzGridIds::kXYPlaneIndex, pzGridIds::kXZPlaneIndex, pzGridIds::kYZPlaneIndex})
            mGrids.push_back(makeGrid(plane));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/createGrids/1");
    }
}

void pzGridManager::deleteGrids() { mGrids.clear(); }

void pzGridManager::setDefaults() { createGrids(); }

void pzGridManager::set(const pzGridManager* other) {
    if (other)
        mUserSettings = other->mUserSettings;
}

pzGrid* pzGridManager::getGrid(std::int32_t position) const {
    if (position < 0 || position >= getNumOfGrids())
        return nullptr;
    return mGrids[static_cast<std::size_t>(position)].get();
}

// Copies the grid's error to the manager and reports it. A position without a grid counts as no
// error.
bool pzGridManager::isGridError(std::int32_t position) {
    const pzGrid* grid = getGrid(position);
    if (!grid || !grid->isError())
        return false;
    setError(grid->getError());
    return true;
}

void pzGridManager::setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager) {
    for (auto& grid : mGrids)
        grid->setUp(dataManager, axisManager);
}

void pzGridManager::setGridShape(std::int16_t plane, std::int16_t shape) {
    for (auto& grid : mGrids)
        if (plane == pzGridIds::kAllPlaneIndices || grid->getPlaneIndex() == plane)
            grid->setGridShape(shape);
}

std::int16_t pzGridManager::getGridShape(std::int16_t plane) const {
    for (const auto& grid : mGrids)
        if (grid->getPlaneIndex() == plane)
            return grid->getGridShape();
    return pzGrid::kUndefined;
}

void pzGridManager::setUpLayer(pzLayerManager* layers, std::int16_t plane) {
    for (std::int32_t i = 0; i < getNumOfGrids(); ++i) {
        pzGrid& grid = *mGrids[static_cast<std::size_t>(i)];
        if (plane != pzGridIds::kAllPlaneIndices && grid.getPlaneIndex() != plane)
            continue;
        grid.setUpLayer(layers);
        if (isGridError(i))
            return;
    }
}

// Script calls.

void pzGridManager::assign(pzAssign* call) {
    const std::int32_t offset = call->getArgumentOffset();
    const std::int32_t fn = call->getFnIndex();
    if (fn == pzFunction::kGridFrame || fn == pzFunction::kGridLocation)
        assignToPlanes(call, offset);
    else
        assignToAxes(call, offset);
    // Only the first grid in error is passed up. A selector error set by assignToAxes stays in
    // place when no grid has one of its own.
    for (std::int32_t i = 0; i < getNumOfGrids(); ++i)
        if (isGridError(i))
            return;
}

void pzGridManager::assignToPlanes(pzAssign* call, std::int32_t offset) {
    const std::int16_t plane = call->getShort(offset, static_cast<std::int16_t>(pzGridIds::kAllPlaneIndices));
    for (auto& grid : mGrids) {
        if (plane != pzGridIds::kAllPlaneIndices && grid->getPlaneIndex() != plane)
            continue;
        // Every grid reads the same arguments.
        call->setArgumentOffset(offset + 1);
        if (call->getFnIndex() == pzFunction::kGridFrame)
            grid->assignGridFrame(call);
        else
            grid->assignGridLocation(call);
    }
}

void pzGridManager::assignToAxes(pzAssign* call, std::int32_t offset) {
    const std::int16_t a = call->getShort(offset, static_cast<std::int16_t>(pzGridIds::kAllAxisIndices));
    const std::int16_t b = call->getShort(offset + 1, static_cast<std::int16_t>(pzGridIds::kAllAxisIndices));
    // A grid plane lies between two different axes, so naming the same axis twice is an error.
    // Leaving both open is allowed and reaches every route.
    if (a == b && a != pzGridIds::kAllAxisIndices) {
        setError(pzError::kInvalidAxisIndex, std::wstring(kClassName) + L"/assign/1");
        return;
    }
    // The axis the lines run along, the axis whose tick marks place them; grid; direction.
    struct Route {
        std::int16_t along, at;
        std::int32_t position;
        std::int16_t direction;
    };
    static constexpr Route kRoutes[] = {
        {1, 2, 0, pzGridIds::kDirection1}, {1, 3, 1, pzGridIds::kDirection1}, {2, 1, 0, pzGridIds::kDirection2},
        {2, 3, 2, pzGridIds::kDirection1}, {3, 1, 1, pzGridIds::kDirection2}, {3, 2, 2, pzGridIds::kDirection2},
    };
    auto matches = [](std::int16_t selector, std::int16_t axis) {
        return selector == pzGridIds::kAllAxisIndices || selector == axis;
    };
    // Selectors 2 and 1 match only the third route, direction 2 of the XY grid; 1 with the second
    // left open matches the first two routes, in the XY and XZ grids. An axis number in no route
    // changes nothing.
    for (const Route& r : kRoutes) {
        pzGrid* grid = getGrid(r.position);
        if (!grid || !matches(a, r.along) || !matches(b, r.at))
            continue;
        // The two selectors are skipped, and the offset is set again for each route so that all
        // matching grids read the same arguments.
        call->setArgumentOffset(offset + 2);
        grid->assign(r.direction, call);
    }
}

// Layers.

bool pzGridManager::movesToFront(const pzGrid& grid) const {
    if (grid.getPlaneIndex() == pzGridIds::kXYPlaneIndex)
        return grid.getGridLocation() == pzGrid::kFront;
    // The XZ and YZ grids also come forward when they ask to be relocated; the XY grid does so
    // only by its location.
    return grid.getGridLocation() == pzGrid::kFront || grid.doRelocateGrid();
}

void pzGridManager::reorderLayers(pzLayerManager* layers) {
    const std::int32_t object = layers->getCurrentObjectIndex();
    const std::int32_t count = layers->getNumOfLayers();
    for (const auto& grid : mGrids) {
        if (!movesToFront(*grid))
            continue;
        // Looked up anew for each grid, because moving an earlier layer shifts the indices of
        // others.
        const std::int32_t index = layers->findLayerIndexByID(object, pzLayer::kGrid, grid->getPlaneIndex());
        if (index == pzLayer::kUndefined)
            continue;
        // Over the axes and the series of this chart, under its series labels and under
        // every layer of a later object.
        bool moved = false;
        for (std::int32_t k = index + 1; k < count; ++k) {
            if (layers->getObjectIndex(k) != object || layers->getTypeID(k) == pzLayer::kSeriesLabels) {
                // Taking the layer out shifts those above it down by one, hence k - 1: from index
                // 2 with the first stop at 5 it goes to 4, just under that stop. A later grid
                // moved this way lands over an earlier one.
                layers->moveLayer(index, k - 1);
                moved = true;
                break;
            }
        }
        // With no series labels and no later object above, nothing limits the move.
        if (!moved)
            layers->bringLayerToFront(index);
    }
}

void pzGridManager::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzGridManager");
    pzLogFile::write("long numOfGrids: ", getNumOfGrids());
    for (const auto& grid : mGrids)
        grid->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
    if (getError())
        getError()->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}
