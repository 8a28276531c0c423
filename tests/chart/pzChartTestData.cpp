#include "pzChartTestData.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzBaseChart.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace pzcharttest {

namespace {

// Hands every call of the data group to the manager; the rest is ignored.
class DataView : public pzScriptView {
public:
    explicit DataView(pzDataManager* manager) : mManager(manager) {}
    pzScriptView* assign(pzAssign* call) override {
        if (call->getGroupIndex() == pzFunction::kGroupData)
            mManager->assign(call);
        return this;
    }
    // The manager's error is shown as the view's own, so the reader sees a failed data call.
    bool isError() const override { return mManager->isError(); }
    const pzError* getError() const override { return mManager->getError(); }

private:
    pzDataManager* mManager;
};

class NoOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }
    pzError mError;
};

class NoSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

class FileChecks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    // Every name passes, so the data file reader meets missing files itself.
    bool doesFileExist(const std::wstring&) const override { return true; }
    // Unlike doesFileExist this looks at the disk: it tells an existing file, a missing file in an
    // existing folder and a missing folder apart. A bare name without a folder has an empty parent
    // path and so counts as the last.
    std::int32_t verifyFileName(const std::wstring& path) const override {
        const std::filesystem::path p(path);
        if (std::filesystem::exists(p))
            return kFileExists;
        return std::filesystem::exists(p.parent_path()) ? kFileNotFoundInFolder : -120;
    }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
};

} // namespace

std::wstring hostMessage(const pzError* error) {
    // No error object and an object without an error both give an empty text, so callers can
    // compare with L"" in either case.
    if (error == nullptr || !error->isError())
        return std::wstring();
    std::wstring text = error->getErrorMessage(1, L"03");
    std::replace(text.begin(), text.end(), L'\n', L'\r');
    return text;
}

std::wstring readCalls(pzUserSettings* settings, pzScriptView& view, const std::wstring& calls) {
    NoOutput output;
    NoSpecs specs;
    FileChecks checks;
    // The script gets the addresses of the locals above; being declared last, it is destroyed
    // before them.
    pzScript script(settings, &specs, &view, &output, &checks);
    script.tokenize(L"OpenDrawing(100;100)\rOpenChart()" + calls);
    return hostMessage(script.getError());
}

std::string debugDumpOf(const std::function<void()>& dump) {
    const std::filesystem::path folder = pztest::scratchDir("debug-log");
    const char* old = std::getenv("XDG_STATE_HOME");
    // Copied at once, because the setenv below may invalidate the pointer that getenv gave.
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    pzLogFile::initDebugging(true);
    pzLogFile::clear();
    dump();
    pzLogFile::initDebugging(false);
    // Read after debugging is off and before the folder is removed.
    const std::string log = readBytes(folder / pzLogFile::kFileName);
    // A variable that was not set before is unset again, not left as an empty string. The
    // environment belongs to the whole process, so later tests would see the difference.
    if (old != nullptr)
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    std::filesystem::remove_all(folder);
    return log;
}

std::wstring setUpData(pzDataManager& manager, const pzBaseChartParameters& p) {
    // The first step runs unguarded; each later one needs a manager without an error, as it builds
    // on what the steps before it left.
    manager.setUpRawInput(&p);
    if (!manager.isError())
        manager.writeRawData(&p);
    if (!manager.isError())
        manager.setUpChartSeries(&p);
    if (!manager.isError())
        manager.setUp(&p);
    if (!manager.isError())
        manager.writeChartData(&p);
    return hostMessage(manager.getError());
}

// With one interval axis, dimension 0 holds the generated values 1, 2, 3 and dimension 1 the
// numbers from the script, so one raw series makes one chart series.
void makeLineChart(pzBaseChartParameters& p) {
    p.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    p.setNumOfDimensions(1);
    p.setNumOfIntervalAxes(1);
    p.setMinNumOfDataSeries(1);
    p.setNumOfSubValues(1);
}

// Without an interval axis both dimensions come from the data, so a chart series takes two raw
// series, x and y.
void makeXYChart(pzBaseChartParameters& p) {
    p.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    p.setNumOfDimensions(2);
    p.setNumOfIntervalAxes(0);
    p.setMinNumOfDataSeries(2);
    p.setNumOfSubValues(1);
}

std::wstring internalPath(const std::filesystem::path& path) {
    return path.wstring();
}

// Binary mode keeps CR and LF as they are. A file that can't be opened gives an empty string, the
// same as an empty file.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a reader opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The manager is handed the raw settings pointer, so settings must stay declared before manager:
// it is built first and destroyed last.
DataChart::DataChart()
    : settings(std::make_unique<pzUserSettings>()), manager(std::make_unique<pzDataManager>(settings.get())) {}

// Defined here, where pzUserSettings is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
DataChart::~DataChart() = default;

std::wstring DataChart::read(const std::wstring& calls) {
    // The view lives for this one call, while the manager keeps its data, so several reads can
    // follow one another.
    DataView view(manager.get());
    return readCalls(settings.get(), view, calls);
}

std::wstring DataChart::setUp(const pzBaseChartParameters& p) {
    return setUpData(*manager, p);
}

std::wstring DataChart::message() const {
    return hostMessage(manager->getError());
}

void DataChart::place(pzBaseChart& chart, float width, float height) const {
    // The chart is handed the manager's raw pointer and nothing else, so this DataChart must
    // outlive its use of the data.
    chart.setReferences(manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const float plot[4] = {0, 0, width, height};
    chart.setPlotBounds(plot);
    chart.setPlotClipRect(plot);
    chart.setViewClipRect(plot);
}

} // namespace pzcharttest
