#pragma once

// A chart's data and overlay managers driven by the real script reader: data calls reach the
// data manager, overlay calls the overlay managers, as the chart routes them.

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataManager.h"
#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/overlays/pzDropLineManager.h"
#include "chart/overlays/pzErrorBarManager.h"
#include "chart/overlays/pzMovingAverageManager.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class pzLayer;
class pzUserSettings;

namespace pzoverlaytest {

class OverlayChart {
public:
    OverlayChart();
    ~OverlayChart();

    // Reads the calls; answers the host's error message, empty when all went well.
    std::wstring read(const std::wstring& calls);
    // The data set-up of an x/y chart (values 0 and 1 of each series), then the managers'.
    std::wstring setUpXY();
    // Cartesian axes over the plot {left, top, right, bottom}: x from xRange[0] to xRange[1]
    // left to right, y from yRange[0] to yRange[1] bottom to top; then the managers' set-up
    // again with them. The x axis' data type may be other than a number.
    void setUpAxes(std::array<float, 4> plot, std::array<double, 2> xRange, std::array<double, 2> yRange,
                   std::int16_t xType = 2);

    void setUpManagers();

    std::unique_ptr<pzUserSettings> settings;
    std::unique_ptr<pzDataManager> data;
    std::unique_ptr<pzCurveFittingManager> curveFittings;   // made on the first call of its group
    std::unique_ptr<pzDropLineManager> dropLines;
    std::unique_ptr<pzErrorBarManager> errorBars;
    std::unique_ptr<pzMovingAverageManager> movingAverages;
    std::unique_ptr<pzAxisManager> axes;                    // made by setUpAxes
    pzBaseChartDepthInfo depth;
    pzBaseChartParameters parameters;
};

// The shapes of a layer, one text each, coordinates to one decimal:
// "line x1 y1 x2 y2", "symbol x y", "path <verbs as letters m l c z> x0 y0 ... ".
std::vector<std::string> describe(const pzLayer& layer);
// "r g b a width": the border paint and stroke of a shape of the layer.
std::string lookOf(const pzLayer& layer, std::int32_t shape);

// The device point of a data point through the linear mapping of setUpAxes.
std::array<float, 2> mapLinear(const std::array<float, 4>& plot, const std::array<double, 2>& xRange,
                               const std::array<double, 2>& yRange, double x, double y);

} // namespace pzoverlaytest
