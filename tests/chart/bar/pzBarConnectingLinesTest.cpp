/*
 * Sets up a whole bar chart with connecting lines and checks the paths that end up in its lines
 * layer. LinesFixture feeds the chart fixed scalings, a line shape and parsed data, then runs its
 * setup down to the layers; the tests vary data, shape and tension through the constructor. With
 * fixed scalings every coordinate can be worked out by hand: one value unit is 30 high, so 3 lies
 * at y 90 and 6 at y 180. lines() finds the layer, and trace turns a path into text for
 * comparison.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/bar/pzBarChart1D.h"
#include "graphics/pzLine2DOLD.h"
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

// One series of m items over x 0..m across 100 m units, values 0..10 across 0..300,
// connecting lines on.
struct LinesFixture {
    // Settings and answers come first because later members and the chart are built from them. The
    // fixture owns both scalings, while answers gets plain pointers to them.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 300);
    pzcharttest::DataChart data;
    std::unique_ptr<Answering<pzBarChart1D>> chart;
    pzLayerManager lm{&settings};

    // The order matters: the scalings and the line shape are in place before the chart is created,
    // the data is set up with the chart's own parameters, and references and bounds are given
    // before setUp, which setUpLayers follows.
    LinesFixture(const std::wstring& chartData, double items, std::int16_t shape, float tension) {
        x = fixedScaling(pzAxisScaling::kLinear, 0, items, 0, static_cast<float>(100 * items));
        answers.x = x.get();
        answers.y = y.get();
        answers.shape->setType(shape);
        answers.shape->setTensionFactor(tension);
        pzAssign call(&settings, pzFunction::kBarChart1D);
        call.addShort(0);
        chart = std::make_unique<Answering<pzBarChart1D>>(answers, &call);
        pzAssign options(&settings, pzFunction::kBarChartOptions);
        options.addShort(1);
        chart->assignOptions(&options);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, static_cast<float>(100 * items), 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
        chart->setUp();
        EXPECT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }
    // Returns the first layer of that type, or null when the chart made none, so callers check
    // before using it.
    const pzLayer* lines() const {
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            if (lm.getTypeID(k) == pzLayer::kSeriesLines) return lm.getNthLayer(k);
        return nullptr;
    }
};

// Lists all points first and all verbs after them, control points included: a move, a line, a
// cubic and a line make 1 + 1 + 3 + 1 = 6 points but four verbs. Coordinates are cut to whole
// numbers, not rounded.
std::string trace(const pzPath2DOLD& path) {
    std::string out;
    const std::vector<std::int16_t> verbs = path.getVerbs();
    const std::vector<float> xs = path.getX();
    const std::vector<float> ys = path.getY();
    for (std::size_t k = 0; k < xs.size(); ++k)
        out += "(" + std::to_string(static_cast<int>(xs[k])) + "," + std::to_string(static_cast<int>(ys[k])) + ")";
    out += " verbs";
    for (std::int16_t v : verbs)
        out += " " + std::to_string(v);
    return out;
}

TEST(BarConnectingLines, PathsRunAlongTheValueEndsOfPaintedBarsOnly) {
    using P = pzPath2DOLD;
    // The expected texts take the verb numbers from the path class, so they do not depend on the
    // values of these constants.
    const std::string M = std::to_string(P::kVerbMoveTo);
    const std::string L = std::to_string(P::kVerbLineTo);
    const std::string C = std::to_string(P::kVerbCubicTo);
    struct Case {
        const char* name;
        const wchar_t* data;
        double items;
        std::int16_t shape;
        float tension;
        std::string want;
    };
    // Bars are 50 wide with 50 between them: item i spans 100 i + 25 .. 100 i + 75.
    const std::vector<Case> cases = {
        {"one item: across its bar", L"ChartData(3)", 1, pzLineShape::kPoly, 0.5f, "(25,90)(75,90) verbs " + M + " " + L},
        {"smooth, tension 0: controls on the ends", L"ChartData(3 6)", 2, pzLineShape::kSmooth, 0.0f,
         "(25,90)(75,90)(75,90)(125,180)(125,180)(175,180) verbs " + M + " " + L + " " + C + " " + L},
        {"a zero between: on at the reference level", L"ChartData(3 0 6)", 3, pzLineShape::kPoly, 0.5f,
         "(25,90)(75,90)(125,0)(275,0) verbs " + M + " " + L + " " + L + " " + L},
        {"a missing value between: on to the next valid bar", L"ChartData(3 null 6)", 3, pzLineShape::kPoly, 0.5f,
         "(25,90)(75,90)(225,180)(275,180) verbs " + M + " " + L + " " + L + " " + L},
        {"step", L"ChartData(3 6)", 2, pzLineShape::kStep, 0.5f,
         "(25,90)(75,90)(100,90)(100,180)(125,180)(175,180) verbs " + M + " " + L + " " + L + " " + L + " " + L +
             " " + L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Data, shape and tension enter through the constructor, so every case needs a fixture of
        // its own.
        LinesFixture f(c.data, c.items, c.shape, c.tension);
        const pzLayer* layer = f.lines();
        ASSERT_NE(layer, nullptr);
        // The base line first (along the reference side), then the series' path.
        ASSERT_EQ(layer->getNumOfShapes(), 2);
        const auto* base = dynamic_cast<const pzLine2DOLD*>(layer->getNthShape(0));
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->getX1(), 25);
        EXPECT_FLOAT_EQ(base->getY1(), 0);
        const auto* path = dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(1));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(trace(*path), c.want);
        EXPECT_EQ(f.lm.getTypeID(0), pzLayer::kSeriesLines);   // under the bars
    }
}

TEST(BarConnectingLines, ALastBarWithoutValueDrawsOnlyTheBaseLine) {
    // A zero and a missing value in last place are treated alike: the series path is left out,
    // although the first bar has a value, and the chart reports no error.
    for (const wchar_t* data : {L"ChartData(3 0)", L"ChartData(3 null)"}) {
        LinesFixture f(data, 2, pzLineShape::kPoly, 0.5f);
        const pzLayer* layer = f.lines();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getNumOfShapes(), 1);
        EXPECT_NE(dynamic_cast<const pzLine2DOLD*>(layer->getNthShape(0)), nullptr);
        EXPECT_FALSE(f.chart->isError());
    }
}

}  // namespace
