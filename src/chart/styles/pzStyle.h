#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

class pzUserSettings;

// Base of the series style records (bar, symbol, line, border, fill, picture, arrow, shadow
// and label): the series a record belongs to, the items it is restricted to (none: the
// whole series) and its error. Series and item indices count from 1; series 0 stands for
// all series and -1 for the stacked totals. Construction fails by throwing; the creator
// catches and records kOutOfMemory under its own location.
class pzStyle : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzStyle";
    static constexpr std::int32_t kDefaultSeriesIndex = 1;
    // The chart's special series indices, as the registry and the records read them.
    static constexpr std::int32_t kAllSeriesIndices = 0;
    static constexpr std::int32_t kStackedSeriesIndex = -1;
    // The sixteen series colours (red, green, blue, alpha) that the line, fill and symbol
    // defaults cycle through.
    static constexpr std::int16_t kNumOfSeriesColors = 16;
    static constexpr std::int16_t kSeriesColors[16][4] = {
        {255, 49, 0, 255},  {0, 0, 222, 255}, {255, 255, 0, 255},   {206, 156, 0, 255},
        {82, 82, 82, 255},  {0, 0, 82, 255},  {156, 255, 255, 255}, {0, 239, 0, 255},
        {156, 0, 206, 255}, {0, 0, 0, 255},   {255, 255, 206, 255}, {255, 156, 99, 255},
        {0, 156, 255, 255}, {0, 99, 0, 255},  {255, 255, 153, 255}, {255, 102, 255, 255}};

    ~pzStyle() override;
    pzStyle(const pzStyle&) = delete;
    pzStyle& operator=(const pzStyle&) = delete;

    virtual const pzUserSettings* getUserSettings() const { return userSettings; }
    virtual std::int32_t getSeriesIndex() const { return seriesIndex; }
    virtual std::vector<std::int32_t> getItemIndices() const { return itemIndices; }
    virtual bool isItemStyle() const { return !itemIndices.empty(); }
    virtual bool doMatchItemIndex(std::int32_t item) const;
    virtual void setUserSettings(const pzUserSettings* settings) { userSettings = settings; }
    virtual void setSeriesIndex(std::int32_t index) { seriesIndex = index; }
    virtual void setItemIndices(const std::vector<std::int32_t>& items); // kept as given
    virtual void removeItemIndex(std::int32_t item);                     // every occurrence
    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // The 0-based slot that a series takes in a cycle of count defaults: (s - 1) mod count
    // for s >= 1. Series 0 and below (all series, stacked totals) take the slot of series 1,
    // never a position before the table.
    static std::int32_t defaultSlot(std::int32_t series, std::int32_t count);

protected:
    pzStyle(); // throws when the error object could not be made
    void deleteItemIndices() { itemIndices.clear(); }

private:
    std::wstring className;
    const pzUserSettings* userSettings = nullptr; // not owned: the request's settings
    std::int32_t seriesIndex = kDefaultSeriesIndex;
    std::vector<std::int32_t> itemIndices;
};
