#include "pzChartObjectSupport.h"

#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <algorithm>

namespace pzcharttest {

namespace {

// Every call but the layout ones goes to the chart, as the view's active chart gets them.
class ChartView : public pzScriptView {
public:
    explicit ChartView(pzChart* chart) : mChart(chart) {}
    pzScriptView* assign(pzAssign* call) override {
        // Layout calls are dropped here, yet the view still returns itself, so the calls after
        // them reach the same chart.
        if (call->getGroupIndex() != pzFunction::kGroupLayout)
            mChart->assign(call);
        return this;
    }
    bool isError() const override { return mChart->isError(); }
    const pzError* getError() const override { return mChart->getError(); }

private:
    pzChart* mChart;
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

// Fonts, files, pictures and gradients all pass, so a script's result does not depend on what the
// test machine has installed. Only the clipboard counts as empty.
class AnyResource : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring&) const override { return true; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
};

} // namespace

StubChartType::StubChartType(const pzUserSettings* settings, std::int16_t kind, std::int32_t intervalAxes,
                             std::int32_t dimensions)
    : mKind(kind) {
    setUserSettings(settings);
    setChartID(kind);
    setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    setNumOfDimensions(dimensions);
    setNumOfIntervalAxes(intervalAxes);
    // Two-dimensional kinds need a second series, as x and y values come from separate ones.
    setMinNumOfDataSeries(dimensions == 2 ? 2 : 1);
    setNumOfSubValues(1);
}

bool StubChartType::setUpLayers(pzLayerManager*) {
    ++layerCalls;
    return true;
}

void RecordingAxes::setUpCartesianScalings(const float* plot, const std::vector<double>& minValues,
                                           const std::vector<double>& maxValues,
                                           const std::vector<std::int16_t>& dataTypes, const std::vector<std::int16_t>&,
                                           const std::vector<std::int16_t>&, bool isBarLike, std::int16_t) {
    // Plot areas pile up, one per layout pass, so tests can count the passes; the values below
    // keep just the last pass.
    plots.push_back(rectOf(plot));
    mins = minValues;
    maxs = maxValues;
    types = dataTypes;
    barLike = isBarLike;
}

// Grows the latest plot area by fixed amounts: with 30, 5, 10 and 20, the plot 100, 50, 300, 250
// gives 70, 45, 310, 270. With no plot recorded, back() is undefined.
void RecordingAxes::getBounds(float* out) {
    const Rect& p = plots.back();
    out[0] = p[0] - mOut[0];
    out[1] = p[1] - mOut[1];
    out[2] = p[2] + mOut[2];
    out[3] = p[3] + mOut[3];
}

void RecordingAxes::setUpLayer(pzLayerManager* manager) {
    pzLayer marker(pzLayer::kAxis, plots.back().data());
    const pzLine2DOLD line(mUserSettings);
    marker.addLine(line);
    manager->addLayer(marker);
}

StubChartType& TestChart::stubType(std::int16_t kind, std::int32_t intervalAxes, std::int32_t dimensions) {
    auto type = std::make_unique<StubChartType>(getUserSettings(), kind, intervalAxes, dimensions);
    // Taken before the move, which empties the pointer but leaves the object in place; the chart
    // owns it afterwards.
    StubChartType& stub = *type;
    adoptChart(std::move(type));
    return stub;
}

std::wstring readCalls(pzUserSettings& settings, pzChart& chart, const std::wstring& calls) {
    ChartView view(&chart);
    NoOutput output;
    NoSpecs specs;
    AnyResource checks;
    pzScript script(&settings, &specs, &view, &output, &checks);
    script.tokenize(L"OpenDrawing(400;300)\rOpenChart()\r" + calls);
    const pzError* error = script.getError();
    if (!error || !error->isError())
        return L"";
    std::wstring text = error->getErrorMessage(1, L"03");
    // Line breaks become bars, so a failed comparison prints on one line.
    std::replace(text.begin(), text.end(), L'\n', L'|');
    return text;
}

// Joins code and location, as in "1170 pzChart/setUpAxisItems/1"; empty means no error.
std::wstring errorOf(const pzChart& chart) {
    const pzError* error = chart.getError();
    if (!error || !error->isError())
        return L"";
    return std::to_wstring(error->getErrorCode()) + L" " + error->getLocation();
}

} // namespace pzcharttest
