#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzBackground;
class pzBaseChart;
class pzLayerManager;
class pzUserSettings;

// The six walls of one chart, at positions 0 to 5 for the planes XY, XZ, YZ and the
// opposite XY, XZ and YZ. Script calls change the first three; at set-up a wall moves to its
// opposite plane when the chart's axis sits on the far side.
//
// The chart object creates it on the first call of the chart background group and drives
// it: setUp(chart type, plane) per plane it draws (XY alone for pie, polar and radar charts
// and for charts without depth; otherwise XY, then XZ or the opposite XZ, then YZ or the
// opposite YZ), setUpLayer with the same planes before the grids, the axes and the chart
// type add theirs, and reorderLayers after the axes have reordered theirs.
class pzBackgroundManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzBackgroundManager";
    static constexpr std::int32_t kNumOfBackgrounds = 6;

    // Both throw when the error object or the walls cannot be made.
    explicit pzBackgroundManager(const pzUserSettings* settings);
    explicit pzBackgroundManager(const pzBackgroundManager* other);   // the settings only, no walls
    ~pzBackgroundManager() override;
    pzBackgroundManager(const pzBackgroundManager&) = delete;
    pzBackgroundManager& operator=(const pzBackgroundManager&) = delete;

    virtual void setUp(const pzBaseChart* chart, std::int16_t plane);
    virtual void setUpLayer(pzLayerManager* layerManager, std::int16_t plane);
    // Walls moved to an opposite plane are drawn over the chart's other layers.
    virtual void reorderLayers(pzLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const pzBackgroundManager* other);
    // The first argument is the plane (none: XY, XZ and YZ alike).
    virtual void assign(pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createBackgrounds();
    void deleteBackgrounds();
    bool isBackgroundError(std::int32_t p);
    std::int32_t getNumOfBackgrounds() const { return static_cast<std::int32_t>(mBackgrounds.size()); }
    // None when the list is shorter.
    pzBackground* getXYBackground() const { return at(0); }
    pzBackground* getXZBackground() const { return at(1); }
    pzBackground* getYZBackground() const { return at(2); }
    pzBackground* getOppositeXYBackground() const { return at(3); }
    pzBackground* getOppositeXZBackground() const { return at(4); }
    pzBackground* getOppositeYZBackground() const { return at(5); }

private:
    pzBackground* at(std::size_t p) const;
    static bool isNamed(const pzBackground& wall, std::int16_t plane);

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::vector<std::unique_ptr<pzBackground>> mBackgrounds;
};
