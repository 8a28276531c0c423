#pragma once

#include "chart/overlays/pzErrorBars.h"
#include "chart/overlays/pzSeriesOverlayList.h"

#include <cstdint>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayerManager;
class pzUserSettings;

// The error bars of one chart: the all-series template at position 0 and one set per series
// that a script call named. The chart owns the manager; the chart type borrows it and asks
// for the error bars of one series at a time, bar charts with one offset per item that moves
// each point onto the middle of its bar.
class pzErrorBarManager : public pzSeriesOverlayList<pzErrorBars> {
public:
    static constexpr const wchar_t* kClassName = L"pzErrorBarManager";

    explicit pzErrorBarManager(const pzUserSettings* settings);   // throws without memory
    // A copied chart starts without error-bar settings, not even a template.
    explicit pzErrorBarManager(const pzErrorBarManager* other);
    ~pzErrorBarManager() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    // Draws the error bars of one series (counted from 0); offsets: none, or one device
    // offset per item along the category axis.
    virtual void setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal,
                            const std::vector<float>& offsets);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual bool hasErrorBars() const { return hasItems(); }
    bool hasErrorBars(std::int32_t seriesIndex) const { return hasItem(seriesIndex); }
    pzErrorBars* getErrorBars(std::int32_t seriesIndex) const { return getItem(seriesIndex); }
    void addErrorBars(std::int32_t seriesIndex) { addItem(seriesIndex); }
    std::int32_t getNumOfErrorBars() const { return getNumOfItems(); }
    // Not asked for by any chart: error bars do not widen axes.
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
};
