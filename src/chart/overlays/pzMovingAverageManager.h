#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayerManager;
class pzMovingAverageItem;
class pzUserSettings;

// The moving averages of one chart. Item 0 is the all-series template (a 2-item mean until a
// call for all series asks for another kind or window); further items are keyed by series
// (counted from 1), method and number of intervals together, so one series can carry several
// curves. The chart owns the manager; the chart type borrows it and asks for the curves of
// one series at a time.
class pzMovingAverageManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageManager";

    explicit pzMovingAverageManager(const pzUserSettings* settings);   // throws without memory
    // A copied chart starts without moving averages, not even a template.
    explicit pzMovingAverageManager(const pzMovingAverageManager* other);
    ~pzMovingAverageManager() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    // Draws the curves of one series (counted from 0), in the order the script named them.
    virtual void setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual bool hasMovingAverages() const { return !mItems.empty(); }
    // Widen {minimum, maximum}; no chart asks for them: moving averages do not widen axes.
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;

    // The item of the triple; the template when none has it (none in an empty list).
    pzMovingAverageItem* getMovingAverage(std::int32_t series, std::int16_t method, std::int32_t intervals) const;
    bool hasMovingAverage(std::int32_t series, std::int16_t method, std::int32_t intervals) const;
    void addMovingAverage(std::int32_t series, std::int16_t method, std::int32_t intervals);
    std::int32_t getNumOfMovingAverages() const { return static_cast<std::int32_t>(mItems.size()); }
    pzMovingAverageItem* getNthMovingAverage(std::int32_t i) const;
    // Takes over the error of the item at that position; false when it has none.
    bool isError(std::int32_t position);
    using pzErrorOwner::isError;

private:
    pzMovingAverageItem* find(std::int32_t series, std::int16_t method, std::int32_t intervals) const;
    void assignAllSeries(pzAssign* call, std::int16_t method, std::int32_t intervals);

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    std::vector<std::unique_ptr<pzMovingAverageItem>> mItems;
};
