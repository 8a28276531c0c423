// How a view makes its charts from the script: OpenChart and implicit charts, their
// numbering, their rectangles and the errors of chart calls that cannot be served.
#include "drawing/pzDrawingOLD.h"
#include "drawing/pzView.h"

#include "chart/pzChart.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs short chart scripts through a complete drawing and checks the objects, errors or layers
// they leave behind. Each test hands its calls to run, which replaces the fixture's drawing, and
// then looks at the result through the root view, the error or the layer manager. Pointers taken
// from the view belong to the current drawing, so they must be fetched again after every run.
class ViewChartTest : public testing::Test {
protected:
    // Statements in a script are separated by \r, so calls starts directly with its first
    // statement. The 200 by 100 drawing fixes the rectangle that the tests expect of a chart in
    // the root view.
    void run(const std::wstring& calls) {
        drawing = std::make_unique<pzDrawingOLD>(&settings);
        drawing->run(L"OpenDrawing(200;100)\r" + calls);
    }
    // An empty result means no error, so comparing with L"" both checks for success and prints the
    // error text on failure.
    std::wstring message() const { return drawing->isError() ? drawing->getErrorMessage(1, L"04") : L""; }
    const pzView& root() const { return *drawing->getView(); }
    // The ID is checked before the downcast, so a missing child or one of another kind gives
    // nullptr.
    const pzChart* chartAt(std::int32_t n) const {
        const pzGObjectOLD* child = root().getNthObject(n);
        return child && child->getID() == pzGObjectOLD::kChart ? static_cast<const pzChart*>(child) : nullptr;
    }

    // Declared before the drawing, which holds its address, so that it is destroyed after it.
    pzUserSettings settings;
    std::unique_ptr<pzDrawingOLD> drawing;
};

TEST_F(ViewChartTest, ChartsAreNumberedInScriptOrderAndFillTheirView) {
    run(L"OpenChart()\rChartData(1 2)\rCloseChart()\rOpenChart()\rCloseChart()\rChartData(3)");
    ASSERT_EQ(message(), L"");
    ASSERT_EQ(root().getNumOfObjects(), 3);
    for (std::int32_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const pzChart* chart = chartAt(n);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->getIndex(), n + 1);
        EXPECT_FALSE(chart->getHasFixedPlotArea());
        const float* b = chart->getChartBounds();
        // Copied into vectors to compare the four values, not the pointers.
        EXPECT_EQ((std::vector<float>{b[0], b[1], b[2], b[3]}), (std::vector<float>{0, 0, 200, 100}));
    }
    EXPECT_TRUE(root().hasActiveChart());   // the implicit chart stays open

    // A sub-view numbers its chart on from its own index and the chart covers the sub-view.
    run(L"OpenView(20;10;100;50)\rChartData(4)");
    ASSERT_EQ(message(), L"");
    const auto* view = static_cast<const pzView*>(root().getNthObject(0));
    ASSERT_EQ(view->getNumOfObjects(), 1);
    const auto* chart = static_cast<const pzChart*>(view->getNthObject(0));
    // The sub-view takes index 1, so its first chart gets 2.
    EXPECT_EQ(chart->getIndex(), 2);
    const float* b = chart->getChartBounds();
    // Bounds are edges, not sizes: left 20 plus width 100 gives right 120, and top 10 plus height
    // 50 gives bottom 60.
    EXPECT_EQ((std::vector<float>{b[0], b[1], b[2], b[3]}), (std::vector<float>{20, 10, 120, 60}));
}

TEST_F(ViewChartTest, ChartCallsThatCannotBeServedAnswerTheirError) {
    struct Case {
        const wchar_t* calls;
        std::int16_t code;
        const wchar_t* location;
    };
    // In the first case ChartData has opened an implicit chart that is still open when OpenChart
    // arrives.
    const Case cases[] = {
        {L"ChartData(1)\rOpenChart()", pzError::kChartOpenError, L""},
        {L"OpenChart()\rOpenView(0;0;10;10)", pzError::kViewOpenError, L""},
        {L"CloseChart()", pzError::kChartCloseError, L""},
        {L"OpenTableBeta()\rCloseTableBeta()\rOpenChart()", pzError::kChartOpenError, L""},
        {L"LineChartOptions()", pzError::kNoChartDefined, L"pzChart/assignChartOptions/1"},
        {L"RadarChart()\rChartData(1)", pzError::kNotEnoughData, L"pzChart/setUpAxisItems/1"},
        {L"GanttChart()\rGanttChartOptions(0;\"soon\")\rChartData(1 2)", pzError::kSyntaxError,
         L"pzGanttChart/setUpReferenceValue/1"},
        {L"PieChart()", pzError::kNotEnoughData, L""},   // a pie needs a positive value
        // Charts that cannot be laid out stop the drawing with their error.
        {L"LineChart()", pzError::kNotEnoughData, L""},
        {L"OpenView(0;0;20;20)\rLineChart()\rChartData(1 2)", pzError::kChartTooSmall, L"pzChart/isGraphAreaTooSmall/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        run(c.calls);
        // Must hold before getError is dereferenced below; a failure here also ends the remaining
        // cases.
        ASSERT_TRUE(drawing->isError());
        EXPECT_EQ(drawing->getError()->getErrorCode(), c.code);
        EXPECT_EQ(drawing->getError()->getLocation(), c.location);
    }
}

TEST_F(ViewChartTest, AChartWithoutChartTypeLeavesNoTraceInThePicture) {
    run(L"OpenChart()\rChartData(1 2 3)\rTitleText(\"Sales\")\rCloseChart()");
    ASSERT_EQ(message(), L"");
    const pzLayerManager& layers = *drawing->getLayerManager();
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers.getTypeID(i), pzLayer::kAdditions);   // only the view's drawn-shapes layers
        // Index 1 is the number the root view's first chart gets.
        EXPECT_NE(layers.getObjectIndex(i), 1);
    }
}

} // namespace
