#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzCurveFittingData;
class pzCurveFittingItem;
class pzDataManager;
class pzLayerManager;
class pzUserSettings;

// The curve fittings of one chart. Item 0 is the all-series template (series 0); further
// items belong to one series each (counted from 1) and start as a copy of the template when
// a call first names their series and fit type. The chart owns the manager; the chart type
// borrows it and asks for the fits of one series at a time.
class pzCurveFittingManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingManager";

    explicit pzCurveFittingManager(const pzUserSettings* settings);   // throws without memory
    ~pzCurveFittingManager() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    // Draws the fits of one series (counted from 0) into the layer manager.
    virtual void setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual bool hasCurveFittings() const { return !mItems.empty(); }
    // Appends one record per per-series fit, all under the table's next chart index.
    virtual void collectData(pzCurveFittingData* table) const;
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;

    void addCurveFitting(std::int32_t series, std::int16_t type);
    pzCurveFittingItem* getCurveFitting(std::int32_t series, std::int16_t type) const;
    bool hasCurveFitting(std::int32_t series, std::int16_t type) const;
    std::int32_t getNumOfCurveFittings() const { return static_cast<std::int32_t>(mItems.size()); }
    pzCurveFittingItem* getNthCurveFitting(std::int32_t i) const;
    // Takes over the error of the item at that position; false when it has none.
    bool isError(std::int32_t position);
    using pzErrorOwner::isError;

private:
    std::unique_ptr<pzCurveFittingItem> createItem(std::int32_t series, std::int16_t type) const;
    void assignAllSeries(pzAssign* call, std::int16_t type);
    void assignOneSeries(pzAssign* call, std::int32_t series, std::int16_t type);

    const pzUserSettings* mUserSettings = nullptr;
    std::vector<std::unique_ptr<pzCurveFittingItem>> mItems;
};
