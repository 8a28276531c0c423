// Which factors the step and jump connecting lines of the scatter and bubble charts take: the
// category charts take the line shape's own, the x/y charts the path's defaults.
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/scatter/pzBubbleChart1D.h"
#include "chart/types/scatter/pzBubbleChart2D.h"
#include "chart/types/scatter/pzScatterChart1D.h"
#include "chart/types/scatter/pzScatterChart2D.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

// A line shape of the given type that asks for everything but the defaults: outdents of half
// an interval at both ends, the step a quarter of the way along, dashes half as long.
std::unique_ptr<pzLineShape> ownFactors(std::int16_t type) {
    auto shape = std::make_unique<pzLineShape>(type);
    shape->setStartOutdentFactor(0.5f);
    shape->setEndOutdentFactor(0.5f);
    shape->setShiftFactor(0.25f);
    shape->setLengthFactor(0.5f);
    return shape;
}

// The x coordinates of series 0's connecting line, drawn in the shape by a chart of the type
// over the data. Plot 0,0,500,300; x (or the categories) 0..5 across 0..500, so that the three
// points lie at x 100, 200 and 300; y 0..10 across 300..0.
template <class Chart>
std::vector<float> lineX(std::int32_t function, const std::wstring& chartData, std::int16_t shapeType) {
    pzUserSettings settings;
    Answers answers(&settings);
    const auto x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    const auto y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    answers.x = x.get();
    answers.y = y.get();
    answers.shape = ownFactors(shapeType);
    pzAssign call(&settings, function);
    call.addShort(0);
    Answering<Chart> chart(answers, &call);
    pzcharttest::DataChart data;
    EXPECT_EQ(data.read(chartData), L"");
    EXPECT_EQ(data.setUp(*chart.getBasicParameters()), L"");
    data.place(chart, 500, 300);
    chart.setShowConnectingLines(true);
    chart.setUp();
    pzLayerManager lm(&settings);
    EXPECT_FALSE(chart.setUpLayers(&lm)) << chart.getError()->getErrorCode();
    const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), pzLayer::kSeriesLines, 0);
    const auto* path = k < 0 ? nullptr : dynamic_cast<const pzPath2DOLD*>(lm.getNthLayer(k)->getNthShape(0));
    EXPECT_NE(path, nullptr);
    return path != nullptr ? path->getX() : std::vector<float>();
}

} // namespace

TEST(ScatterStepLines, CategoryChartsTakeTheShapesFactorsXYChartsTheDefaults) {
    using F = std::vector<float>;
    // The shape's own factors: the first piece starts half an interval early (50) and the last
    // ends half an interval late (350); a step changes level a quarter of the way on (125,
    // 225); a dash reaches 0.5 x 0.25 of the spacing ahead and 0.5 x 0.75 behind its point.
    const F ownJump{50, 112.5f, 162.5f, 212.5f, 262.5f, 350};
    const F ownStep{50, 125, 125, 225, 225, 350};
    // The defaults: no outdents, levels change halfway, dashes meet halfway.
    const F defaults{100, 150, 150, 250, 250, 300};
    struct Case {
        const char* name;
        std::vector<float> (*line)(std::int32_t, const std::wstring&, std::int16_t);
        std::int32_t function;
        const wchar_t* data;   // one series: values (and sizes), or x, y (and sizes)
        std::int16_t shape;
        F expected;
    };
    const Case cases[] = {
        {"scatter chart, jump", lineX<pzScatterChart1D>, pzFunction::kScatterChart1D, L"ChartData(2 4 6)",
         pzLineShape::kJump, ownJump},
        {"scatter chart, step", lineX<pzScatterChart1D>, pzFunction::kScatterChart1D, L"ChartData(2 4 6)",
         pzLineShape::kStep, ownStep},
        {"bubble chart, jump", lineX<pzBubbleChart1D>, pzFunction::kBubbleChart1D, L"ChartData(2 4 6;1 1 1)",
         pzLineShape::kJump, ownJump},
        {"bubble chart, step", lineX<pzBubbleChart1D>, pzFunction::kBubbleChart1D, L"ChartData(2 4 6;1 1 1)",
         pzLineShape::kStep, ownStep},
        {"x/y scatter chart, jump", lineX<pzScatterChart2D>, pzFunction::kScatterChart2D,
         L"ChartData(1 2 3;2 4 6)", pzLineShape::kJump, defaults},
        {"x/y scatter chart, step", lineX<pzScatterChart2D>, pzFunction::kScatterChart2D,
         L"ChartData(1 2 3;2 4 6)", pzLineShape::kStep, defaults},
        {"x/y bubble chart, jump", lineX<pzBubbleChart2D>, pzFunction::kBubbleChart2D,
         L"ChartData(1 2 3;2 4 6;1 1 1)", pzLineShape::kJump, defaults},
        {"x/y bubble chart, step", lineX<pzBubbleChart2D>, pzFunction::kBubbleChart2D,
         L"ChartData(1 2 3;2 4 6;1 1 1)", pzLineShape::kStep, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line(c.function, c.data, c.shape), c.expected);
    }
}
