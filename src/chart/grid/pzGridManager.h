#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzGrid;
class pzLayerManager;
class pzUserSettings;

// The grids of one chart, one per plane (XY, XZ, YZ in this order). The manager reads the
// plane or axis selectors of the grid script calls and hands each call to the grids and
// directions it names, sets the grids up once the axes exist, adds their layers and moves
// the layers of front grids over the series (under the series labels).
class pzGridManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGridManager";

    explicit pzGridManager(const pzUserSettings* settings);   // with the three grids
    explicit pzGridManager(const pzGridManager* other);       // the settings only, no grids
    ~pzGridManager() override;
    pzGridManager(const pzGridManager&) = delete;
    pzGridManager& operator=(const pzGridManager&) = delete;

    virtual void setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager);
    // Adds the layers of the grids of a plane (0: every plane); the first grid in error
    // ends the call.
    virtual void setUpLayer(pzLayerManager* layers, std::int16_t plane);
    virtual void reorderLayers(pzLayerManager* layers);
    virtual void setDefaults();
    virtual void set(const pzGridManager* other);
    virtual void assign(pzAssign* call);
    virtual void setGridShape(std::int16_t plane, std::int16_t shape);
    virtual std::int16_t getGridShape(std::int16_t plane) const;

    void createGrids();
    void deleteGrids();
    pzGrid* getXYGrid() const { return getGrid(0); }
    pzGrid* getXZGrid() const { return getGrid(1); }
    pzGrid* getYZGrid() const { return getGrid(2); }
    pzGrid* getGrid(std::int32_t position) const;
    std::int32_t getNumOfGrids() const { return static_cast<std::int32_t>(mGrids.size()); }
    bool isGridError(std::int32_t position);

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

protected:
    // How the manager makes the grid of a plane; a plot under test may hand out its own.
    virtual std::unique_ptr<pzGrid> makeGrid(std::int32_t plane) const;

private:
    void assignToPlanes(pzAssign* call, std::int32_t offset);
    void assignToAxes(pzAssign* call, std::int32_t offset);
    bool movesToFront(const pzGrid& grid) const;

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    std::vector<std::unique_ptr<pzGrid>> mGrids;
};
