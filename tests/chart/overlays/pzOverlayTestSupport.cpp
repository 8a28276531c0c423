/*
 * Drives a chart's data and overlay managers from script text and turns the layers they draw into
 * strings that tests can compare. A read passes each call through a short-lived view to the
 * manager of its group, and the managers keep their state between reads. The data set-up comes
 * next and hands data and axes to the managers; setting up the axes repeats that hand-over, since
 * it replaces the axis manager. The text helpers round to one decimal, so expected coordinates
 * must be written the same way.
 */
#include "pzOverlayTestSupport.h"

#include "../pzChartTestData.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "text/pzBasicSymbol.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <algorithm>
#include <cstdio>

namespace pzoverlaytest {

namespace {

// Lives for one read and owns nothing: the chart it points to holds the managers and outlives it.
class OverlayView : public pzScriptView {
public:
    explicit OverlayView(OverlayChart* chart) : mChart(chart) {}
    pzScriptView* assign(pzAssign* call) override {
        switch (call->getGroupIndex()) {
        case pzFunction::kGroupData: mChart->data->assign(call); break;
        case pzFunction::kGroupCurveFittings: route(mChart->curveFittings, call); break;
        case pzFunction::kGroupDropLines: route(mChart->dropLines, call); break;
        case pzFunction::kGroupErrorBars: route(mChart->errorBars, call); break;
        case pzFunction::kGroupMovingAverages: route(mChart->movingAverages, call); break;
        default: break;
        }
        return this;
    }
    // Reports on the overlay manager that took the latest call, and no error before any overlay
    // call has been routed.
    bool isError() const override { return mLast != nullptr && mLast->isError(); }
    const pzError* getError() const override { return mLast != nullptr ? mLast->getError() : nullptr; }

private:
    // Makes the group's manager on its first call, as the chart does, and hands it the call.
    template <class Manager>
    void route(std::unique_ptr<Manager>& manager, pzAssign* call) {
        // A manager stays null until its group is called, so a null pointer tells the rest of the
        // chart that the script had no such call.
        if (!manager)
            manager = std::make_unique<Manager>(mChart->settings.get());
        manager->assign(call);
        mLast = manager.get();
    }

    OverlayChart* mChart;
    const pzErrorOwner* mLast = nullptr;
};

} // namespace

// Relies on settings being declared before data in the class: members are built in that order, so
// the data manager gets a valid settings pointer.
OverlayChart::OverlayChart()
    : settings(std::make_unique<pzUserSettings>()), data(std::make_unique<pzDataManager>(settings.get())) {
    pzcharttest::makeXYChart(parameters);
}

// Defined here because the header only forward-declares pzUserSettings, and destroying its
// unique_ptr needs the complete type.
OverlayChart::~OverlayChart() = default;

std::wstring OverlayChart::read(const std::wstring& calls) {
    OverlayView view(this);
    return pzcharttest::readCalls(settings.get(), view, calls);
}

std::wstring OverlayChart::setUpXY() {
    const std::wstring message = pzcharttest::setUpData(*data, parameters);
    // Managers are set up only on data that was accepted; otherwise the message goes back and they
    // stay as they were.
    if (message.empty())
        setUpManagers();
    return message;
}

// The axes pointer is null until setUpAxes has run, so the first pass after the data set-up gives
// the managers no axes.
void OverlayChart::setUpManagers() {
    if (curveFittings)
        curveFittings->setUp(data.get(), axes.get());
    if (dropLines)
        dropLines->setUp(data.get(), axes.get());
    if (errorBars)
        errorBars->setUp(data.get(), axes.get());
    if (movingAverages)
        movingAverages->setUp(data.get(), axes.get());
}

void OverlayChart::setUpAxes(std::array<float, 4> plot, std::array<double, 2> xRange, std::array<double, 2> yRange,
                             std::int16_t xType) {
    // Replacing the axis manager destroys the former one, so the managers must be set up again
    // below before they are used.
    axes = std::make_unique<pzAxisManager>(settings.get());
    axes->setUpCartesianAxes(2);
    axes->setDepthInfo(&depth);
    // The braced pairs hold x first, then y. Only the x type can be chosen; y stays a number.
    axes->setUpCartesianScalings(plot.data(), {xRange[0], yRange[0]}, {xRange[1], yRange[1]}, {xType, 2}, {0, 0},
                                 {0, 0}, false, 8);
    axes->setUpCartesianAxisLines(plot.data());
    setUpManagers();
}

// Device y grows downwards, so y is subtracted from the bottom edge. With the plot {100, 50, 500,
// 350} and ranges 0 to 10, (3, 2) gives 100 + 0.3 * 400 = 220 and 350 - 0.2 * 300 = 290. The ends
// of each range must differ, as their distance is the divisor.
std::array<float, 2> mapLinear(const std::array<float, 4>& plot, const std::array<double, 2>& xRange,
                               const std::array<double, 2>& yRange, double x, double y) {
    const double px = plot[0] + (x - xRange[0]) / (xRange[1] - xRange[0]) * (plot[2] - plot[0]);
    const double py = plot[3] - (y - yRange[0]) / (yRange[1] - yRange[0]) * (plot[3] - plot[1]);
    return {static_cast<float>(px), static_cast<float>(py)};
}

} // namespace pzoverlaytest

namespace pzoverlaytest {

namespace {
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    // A tiny negative such as -0.04 prints as "-0.0"; dropping the sign keeps it equal to a true
    // zero in comparisons.
    return std::string(text) == "-0.0" ? "0.0" : text;
}
} // namespace

std::vector<std::string> describe(const pzLayer& layer) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < layer.getNumOfShapes(); ++i) {
        const pzGObjectOLD* shape = layer.getNthShape(i);
        if (const auto* line = dynamic_cast<const pzLine2DOLD*>(shape)) {
            out.push_back("line " + number(line->getX1()) + " " + number(line->getY1()) + " " +
                          number(line->getX2()) + " " + number(line->getY2()));
        } else if (const auto* symbol = dynamic_cast<const pzBasicSymbol*>(shape)) {
            out.push_back("symbol " + number(symbol->getXCenter()) + " " + number(symbol->getYCenter()));
        } else if (const auto* path = dynamic_cast<const pzPath2DOLD*>(shape)) {
            std::string verbs;
            std::string points;
            for (std::int16_t v : path->getVerbs())
                verbs += v == pzPath2DOLD::kVerbMoveTo ? "m" : v == pzPath2DOLD::kVerbLineTo ? "l"
                         : v == pzPath2DOLD::kVerbCubicTo ? "c" : v == pzPath2DOLD::kVerbClose ? "z" : "?";
            for (std::int32_t k = 0; k < path->getNumOfPoints(); ++k)
                points += " " + number(path->getNthX(k)) + " " + number(path->getNthY(k));
            out.push_back("path " + verbs + points);
        } else {
            // An unrecognised shape still adds an entry, so positions in the result match shape
            // indices in the layer.
            out.push_back("other");
        }
    }
    return out;
}

std::string lookOf(const pzLayer& layer, std::int32_t shape) {
    const pzGObjectOLD* object = layer.getNthShape(shape);
    if (object == nullptr)
        return "none";
    // The cast gives null for a missing paint and for one that is not a pzBasicPaint, such as a
    // gradient, so both answer "none", as does a missing stroke.
    const auto* paint = dynamic_cast<const pzBasicPaint*>(object->getBorderPaint());
    const pzStrokeOLD* stroke = object->getBorderStroke();
    if (paint == nullptr || stroke == nullptr)
        return "none";
    return std::to_string(paint->getRed()) + " " + std::to_string(paint->getGreen()) + " " +
           std::to_string(paint->getBlue()) + " " + std::to_string(paint->getAlpha()) + " " +
           number(stroke->getLineWidth());
}

} // namespace pzoverlaytest
