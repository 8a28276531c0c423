#include "pzOverlayTestSupport.h"

#include "../pzChartTestData.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <algorithm>

namespace pzoverlaytest {

namespace {

class OverlayView : public pzScriptView {
public:
    explicit OverlayView(OverlayChart* chart) : mChart(chart) {}
    pzScriptView* assign(pzAssign* call) override {
        switch (call->getGroupIndex()) {
        case pzFunction::kGroupData: mChart->data->assign(call); break;
        case pzFunction::kGroupCurveFittings:
            if (!mChart->curveFittings)
                mChart->curveFittings = std::make_unique<pzCurveFittingManager>(mChart->settings.get());
            mChart->curveFittings->assign(call);
            mLast = mChart->curveFittings.get();
            break;
        default: break;
        }
        return this;
    }
    bool isError() const override { return mLast != nullptr && mLast->isError(); }
    const pzError* getError() const override { return mLast != nullptr ? mLast->getError() : nullptr; }

private:
    OverlayChart* mChart;
    const pzErrorOwner* mLast = nullptr;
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

class AllPass : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring&) const override { return true; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
};

std::wstring message(const pzError* error) {
    if (error == nullptr || !error->isError())
        return std::wstring();
    return error->getErrorMessage(1, L"03");
}

} // namespace

OverlayChart::OverlayChart()
    : settings(std::make_unique<pzUserSettings>()), data(std::make_unique<pzDataManager>(settings.get())) {
    pzcharttest::makeXYChart(parameters);
}

OverlayChart::~OverlayChart() = default;

std::wstring OverlayChart::read(const std::wstring& calls) {
    OverlayView view(this);
    NoOutput output;
    NoSpecs specs;
    AllPass checks;
    pzScript script(settings.get(), &specs, &view, &output, &checks);
    script.tokenize(L"OpenDrawing(100;100)\rOpenChart()" + calls);
    return message(script.getError());
}

std::wstring OverlayChart::setUpXY() {
    data->setUpRawInput(&parameters);
    if (!data->isError())
        data->writeRawData(&parameters);
    if (!data->isError())
        data->setUpChartSeries(&parameters);
    if (!data->isError())
        data->setUp(&parameters);
    if (data->isError())
        return message(data->getError());
    if (curveFittings)
        curveFittings->setUp(data.get(), nullptr);
    return std::wstring();
}

} // namespace pzoverlaytest
