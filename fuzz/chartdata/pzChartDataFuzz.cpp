// Feeds arbitrary bytes as a chart data file through ChartDataRead into chart series, in
// both layouts and both scan directions, and asks for the statistics. Every input must end
// in chart series or in an error with a message; the file is removed after each input.
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path inputPath() {
    return std::filesystem::temp_directory_path() / ("pzChartDataFuzz-" + std::to_string(::getpid()) + ".txt");
}

void runOnce(pzUserSettings& settings, const std::filesystem::path& path, std::uint8_t choice) {
    pzAssign read(&settings, pzFunction::kChartDataRead);
    read.addString(L"Disk" + path.wstring());
    read.addShort(static_cast<std::int16_t>(choice & 1));
    read.addVoid();
    read.addVoid();
    pzDataManager manager(&settings);
    if ((choice & 2) != 0) {
        pzAssign options(&settings, pzFunction::kChartDataOptions);
        options.addShort(2);
        manager.assign(&options);
    }
    manager.assign(&read);
    pzBaseChartParameters p;
    p.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    p.setNumOfDimensions(1 + (choice >> 2 & 1));
    p.setNumOfIntervalAxes(1 - (choice >> 2 & 1));
    p.setMinNumOfDataSeries(1 + (choice >> 2 & 1));
    p.setNumOfSubValues(1);
    p.setIsStacked((choice & 8) != 0);
    if (!manager.isError())
        manager.setUpRawInput(&p);
    if (!manager.isError())
        manager.setUpChartSeries(&p);
    if (!manager.isError())
        manager.setUp(&p);
    if (manager.isError()) {
        if (manager.getError()->getErrorMessage(1, L"03").empty() || manager.getError()->getErrorMessage(2, L"03").empty())
            std::abort();   // every failure has a message
        return;
    }
    double sink = 0.0;
    for (std::int32_t s = 0; s < manager.getNumOfChartSeries(); ++s)
        for (std::int32_t v = 0; v < manager.getNumOfValueSeries(); ++v)
            sink += manager.getMean(s, v) + manager.getMedian(s, v) + manager.getPercentile(s, v, 37.0) +
                    manager.getStandardDeviation(s, v) + manager.getMinDifference(s, v);
    if (sink != sink && manager.getNumOfChartSeries() < 0)
        std::abort();   // keeps the statistics from being optimised away
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 65536)
        return 0;
    const std::filesystem::path path = inputPath();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    static pzUserSettings settings;
    settings.setDefaults();
    runOnce(settings, path, data[0]);
    std::filesystem::remove(path);
    return 0;
}
