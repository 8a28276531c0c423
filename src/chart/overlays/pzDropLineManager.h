#pragma once

#include "chart/overlays/pzDropLines.h"
#include "chart/overlays/pzSeriesOverlayList.h"

#include <cstdint>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayerManager;
class pzUserSettings;

// The drop lines of one chart: the all-series template at position 0 and one set per series
// that a script call named. The chart owns the manager; the chart type borrows it and asks
// for the drop lines of one series at a time, last series first.
class pzDropLineManager : public pzSeriesOverlayList<pzDropLines> {
public:
    static constexpr const wchar_t* kClassName = L"pzDropLineManager";

    explicit pzDropLineManager(const pzUserSettings* settings);   // throws without memory
    // A copied chart starts without drop-line settings, not even a template.
    explicit pzDropLineManager(const pzDropLineManager* other);
    ~pzDropLineManager() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    // Draws the drop lines of one series (counted from 0).
    virtual void setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual bool hasDropLines() const { return hasItems(); }
    bool hasDropLines(std::int32_t seriesIndex) const { return hasItem(seriesIndex); }
    pzDropLines* getDropLines(std::int32_t seriesIndex) const { return getItem(seriesIndex); }
    void addDropLines(std::int32_t seriesIndex) { addItem(seriesIndex); }
    std::int32_t getNumOfDropLines() const { return getNumOfItems(); }
    // Widen {minimum, maximum} by every set's references; no chart asks for it today.
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
};
