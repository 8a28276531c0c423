#pragma once

// Drives a chart's data manager the way a chart does: data calls read by the real script
// reader, then the set-up steps in the chart's order.

#include "chart/data/pzDataManager.h"
#include "chart/types/pzBaseChartParameters.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class pzBaseChart;
class pzError;
class pzScriptView;
class pzUserSettings;

namespace pzcharttest {

// The error message as the host gets it (lines ended by CR), empty without an error.
std::wstring hostMessage(const pzError* error);

// Reads the calls (without OpenDrawing/OpenChart) with the real script reader, handing every
// chart call to the view; nothing is output and every file name passes the reader's checks.
// Answers the reader's message as the host gets it, empty when all went well.
std::wstring readCalls(pzUserSettings* settings, pzScriptView& view, const std::wstring& calls);

// What the debug log holds after the dump ran with debugging on. The log is kept in a scratch
// folder of its own and debugging is off again afterwards.
std::string debugDumpOf(const std::function<void()>& dump);

// The chart's data set-up in its order, stopping at the first error; answers the manager's
// message or empty.
std::wstring setUpData(pzDataManager& manager, const pzBaseChartParameters& p);

// The parameters of a chart type with one interval axis (a line chart) or of an x/y chart.
void makeLineChart(pzBaseChartParameters& p);
void makeXYChart(pzBaseChartParameters& p);

// The internal form of a file-system path, which a script gives as well: a name that begins
// with "/" lies in the request's folder, and the test charts' folder is empty, so "/tmp/x"
// names /tmp/x.
std::wstring internalPath(const std::filesystem::path& path);
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

class DataChart {
public:
    DataChart();
    ~DataChart();

    // Reads the calls (without OpenDrawing/OpenChart) and hands the data calls to the
    // manager; answers the error message as the host gets it, empty when all went well.
    std::wstring read(const std::wstring& calls);
    // The chart's data set-up in its order; the manager's error message or empty.
    std::wstring setUp(const pzBaseChartParameters& p);
    std::wstring message() const;
    // Gives the chart this data and a plot of the size at the origin, clipped to it.
    void place(pzBaseChart& chart, float width, float height) const;

    std::unique_ptr<pzUserSettings> settings;
    std::unique_ptr<pzDataManager> manager;
};

} // namespace pzcharttest
