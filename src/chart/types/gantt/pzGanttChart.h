#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzBarChartItem;
class pzLayerManager;
class pzLine2DOLD;
class pzPath2DOLD;

// The Gantt chart ("ganttchart"): every chart series is one category holding periods, the
// pairs of items (2p, 2p + 1) of value series 1 as start and end; every valid period that
// reaches into the value range becomes one bar along the value axis from its smaller to its
// larger value. Categories lie down the chart by default (horizontal), one band each.
//
// The bars of category s live in slots s * half ... s * half + half - 1 (half the longest
// series' item count); period p takes slot s * half + order[p], order from sortPeriods.
class pzGanttChart : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzGanttChart";
    static constexpr float kDefaultCategoryGapPercent = 100.0f;
    static constexpr float kDefaultSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr bool kDefaultUseRelativeDepth = true;
    // Shadow, label and horizontal are kept; symbol, stacked, proportional and oval cleared.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, false, true, false, false, false};

    explicit pzGanttChart(pzAssign* call);
    explicit pzGanttChart(const pzGanttChart* other);   // keeps any error of the copy
    ~pzGanttChart() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* plotBounds) override;
    bool getUseRelativeDepth() const override { return useRelativeDepth; }
    void dump(std::int16_t level, const std::wstring& path) const override;

    // Turns the reference text of the options into the chart's reference value: "null" lies
    // below every value, otherwise a number or a date in the user's date order.
    virtual void setUpReferenceValue();
    virtual void set(const pzGanttChart* other);
    virtual bool getShowConnectingLines() const { return showConnectingLines; }
    virtual void setUseRelativeDepth(bool on) { useRelativeDepth = on; }
    virtual void setShowConnectingLines(bool on) { showConnectingLines = on; }
    // Dates without times of day: a period then covers its last day whole.
    virtual void setHasOnlyDateComponents(bool on) { hasOnlyDateComponents = on; }

    // Queries.
    bool isValidPeriod(std::int32_t s, std::int32_t p) const;
    bool isVisiblePeriod(std::int32_t s, std::int32_t p) const;
    // Periods in drawing order along the value axis; a pair swaps only when both of its
    // bounds are out of order, so nested periods keep their input order.
    void sortPeriods(std::int32_t s, std::vector<std::int32_t>& order) const;
    // Decided by the period's start against the reference value.
    std::int16_t getBarDirection(std::int32_t s, std::int32_t p) const;
    float getIntervalOffsetDC(std::int32_t category) const;
    std::int16_t calculateMetricsFlag() const;
    std::int16_t getDrawingFlag(std::int32_t s) const;
    std::int32_t getSlot(std::int32_t s, std::int32_t p) const;   // -1: no slot for the period

    float getCategoryGapPercent() const { return categoryGapPercent; }
    float getDepthPercent() const { return depthPercent; }
    float getBarWidthDC() const { return barWidthDC; }
    float getCategoryGapDC() const { return categoryGapDC; }
    float getSeriesGapDC() const { return seriesGapDC; }
    bool getHasOnlyDateComponents() const { return hasOnlyDateComponents; }
    const std::wstring& getReferenceArgument() const { return referenceArgument; }
    // A slot's item (none where no bar is drawn) and its four edges.
    const pzBarChartItem* getSlotItem(std::int32_t c) const;
    std::array<float, 4> getSlotRect(std::int32_t c) const;

    // Set-up steps.
    void setUpBarDimensions();
    void setUpBarVectors();
    void createBarVectors();
    void createItems();
    void deleteBarVectors();
    void deleteItems();

    // Layer steps: per category its bar shadows and symbol shadows, then the connecting
    // lines, the bars (one layer per category), their symbols, and the labels on top.
    void addBars(pzLayerManager* lm);
    // A symbol (or its shadow) at the middle of each drawn bar's end beyond the reference.
    void addBarSymbols(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addLabels(pzLayerManager* lm);
    // One layer of connecting lines (or their shadows): the base line, then per category from
    // the last to the first a line visiting its drawn bars in slot order.
    void addConnectingLines(pzLayerManager* lm, bool shadow);
    // A period's label text: its length, or with two format sections its start and end; for
    // dates of whole days the last day counts. A rejected format sets the chart's error.
    virtual std::wstring formatLabel(std::int16_t dataType, double lo, double hi, const std::wstring& format);

private:
    enum class Pass { kFlat, kSolid, kShadow };
    // One layer of category s's bar bodies (flat or solid) or bar shadows, in period order.
    void addSeriesBars(pzLayerManager* lm, std::int32_t s, Pass pass);
    // A bar's edges along the category axis, its value end and its base end.
    struct BarEnds {
        float nearEdge;
        float farEdge;
        float valueEnd;
        float baseEnd;
    };
    // The slots of category s's drawn periods, ascending; none when the last period is not
    // drawn and that is asked for.
    std::vector<std::int32_t> drawnSlots(std::int32_t s, bool needLastPeriod) const;
    BarEnds barEnds(std::int32_t c) const;
    bool buildConnectingPath(pzPath2DOLD& path, std::int32_t s) const;
    bool buildBaseLine(pzLine2DOLD& line) const;
    void resetFields();
    // Start and end of a period (date-time values as days).
    void periodValues(std::int32_t s, std::int32_t p, double& start, double& end) const;
    void placePeriod(std::int32_t s, std::int32_t p, std::int32_t c, const float* plot, float origin);
    std::int32_t half() const;

    std::vector<std::unique_ptr<pzBarChartItem>> barItems;
    float categoryGapPercent = kDefaultCategoryGapPercent;
    float seriesGapPercent = kDefaultSeriesGapPercent;
    float depthPercent = kDefaultDepthPercent;
    float barWidthDC = 0.0f;
    float categoryGapDC = 0.0f;
    float seriesGapDC = 0.0f;
    bool hasOnlyDateComponents = false;
    std::vector<float> barLeftDC;
    std::vector<float> barTopDC;
    std::vector<float> barRightDC;
    std::vector<float> barBottomDC;
    bool useRelativeDepth = kDefaultUseRelativeDepth;
    bool showConnectingLines = kDefaultShowConnectingLines;
    std::wstring referenceArgument;
};
