#pragma once

// Drives a chart object the way a view does: chart calls read by the real script reader,
// a chart type that draws nothing but records what the chart asks of it, and access to
// the seams through which a test hands the chart parts of its own.

#include "chart/pzChart.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzUserSettings;

namespace pzcharttest {

// A chart type of any kind with one interval axis and one dimension (a category chart)
// unless told otherwise; its set-up and layers only count their calls.
class StubChartType : public pzBaseChart {
public:
    explicit StubChartType(const pzUserSettings* settings, std::int16_t kind, std::int32_t intervalAxes = 1,
                           std::int32_t dimensions = 1);

    std::int16_t getID() const override { return mKind; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    void setUp() override { ++setUps; }
    bool setUpLayers(pzLayerManager*) override;
    void assignOptions(pzAssign*) override { ++optionCalls; }

    int setUps = 0;
    int layerCalls = 0;
    int optionCalls = 0;

private:
    std::int16_t mKind;
};

using Rect = std::vector<float>;
inline Rect rectOf(const float* r) { return {r[0], r[1], r[2], r[3]}; }

// Axes whose labels stick out of the plot area by fixed amounts on each side: they record
// the plot rectangle and the axis limits of every pass in which the chart sets them up,
// and add one marker layer. Everything else (script calls, axis items and their scalings)
// is the real manager's.
class RecordingAxes : public pzAxisManager {
public:
    explicit RecordingAxes(const pzUserSettings* settings, std::array<float, 4> out = {30, 5, 10, 20})
        : pzAxisManager(settings), mUserSettings(settings), mOut(out) {}

    void setUpCartesianScalings(const float* plot, const std::vector<double>& mins, const std::vector<double>& maxs,
                                const std::vector<std::int16_t>& types, const std::vector<std::int16_t>&,
                                const std::vector<std::int16_t>&, bool barLike, std::int16_t) override;
    void setUpCartesianAxisLines(const float*) override {}
    void setUpCartesianTickMarks(const pzBaseChartParameters*) override {}
    void setUpCartesianAxisLabels(const float*) override {}
    void getBounds(float* out) override;
    void setUpLayer(pzLayerManager* manager) override;
    void reorderLayers(pzLayerManager*) override {}

    std::vector<Rect> plots;   // the plot rectangle of each pass
    std::vector<double> mins, maxs;
    std::vector<std::int16_t> types;
    bool barLike = false;

private:
    const pzUserSettings* mUserSettings;   // not owned: the test's
    std::array<float, 4> mOut;
};

// A chart whose chart type and axis manager a test may hand in.
class TestChart : public pzChart {
public:
    using pzChart::pzChart;
    using pzChart::adoptAxisManager;
    using pzChart::adoptChart;
    // Hands in a stub chart type of the kind and answers it (owned by the chart).
    StubChartType& stubType(std::int16_t kind, std::int32_t intervalAxes = 1, std::int32_t dimensions = 1);
};

// Reads the calls (without OpenDrawing and OpenChart) and hands every chart call to the
// chart; answers the error text as the host shows it ("" when all went well).
std::wstring readCalls(pzUserSettings& settings, pzChart& chart, const std::wstring& calls);

// The chart's error as code and location, for tables of cases.
std::wstring errorOf(const pzChart& chart);

} // namespace pzcharttest
