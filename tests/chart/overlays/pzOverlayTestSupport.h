#pragma once

// A chart's data and overlay managers driven by the real script reader: data calls reach the
// data manager, overlay calls the overlay managers, as the chart routes them.

#include "chart/data/pzDataManager.h"
#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/types/pzBaseChartParameters.h"

#include <memory>
#include <string>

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

    std::unique_ptr<pzUserSettings> settings;
    std::unique_ptr<pzDataManager> data;
    std::unique_ptr<pzCurveFittingManager> curveFittings;   // made on the first call of its group
    pzBaseChartParameters parameters;
};

} // namespace pzoverlaytest
