// Drop lines: the settings that the four script functions leave, the lines of each kind in
// device units against a linear mapping worked out here, the limits a reference would need,
// and the manager's choice of which series draw.

#include "pzOverlayTestSupport.h"

#include "chart/overlays/pzDropLines.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzGObjectOLD.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

using pzoverlaytest::OverlayChart;

namespace {

// x 0..10 over 100..500, y 0..10 over 350..50: device x = 100 + 40 x, device y = 350 - 30 y.
const std::array<float, 4> kPlot = {100.0f, 50.0f, 500.0f, 350.0f};
const std::array<double, 2> kRange = {0.0, 10.0};
// Series 1: (1, 2), (2, 4), (3, 6); series 2: (1, 5), (2, 1), (3, 8).
const wchar_t* kTwoSeries = L"ChartData(1 2 3;2 4 6;1 2 3;5 1 8)";

std::string lineDC(double x1, double y1, double x2, double y2) {
    const auto a = pzoverlaytest::mapLinear(kPlot, kRange, kRange, x1, y1);
    const auto b = pzoverlaytest::mapLinear(kPlot, kRange, kRange, x2, y2);
    char text[96];
    std::snprintf(text, sizeof text, "line %.1f %.1f %.1f %.1f", a[0], a[1], b[0], b[1]);
    return text;
}

std::string pointDC(double x, double y) {
    const auto a = pzoverlaytest::mapLinear(kPlot, kRange, kRange, x, y);
    char text[64];
    std::snprintf(text, sizeof text, "symbol %.1f %.1f", a[0], a[1]);
    return text;
}

struct Drawn {
    std::vector<std::int32_t> series;                // sub-type of each layer, in order
    std::vector<std::vector<std::string>> shapes;    // the shapes of each layer
    std::vector<std::string> looks;                  // the look of each layer's first shape
};

Drawn draw(OverlayChart& chart, bool horizontal = false, std::int32_t numOfSeries = 2) {
    pzLayerManager layers(chart.settings.get());
    for (std::int32_t s = numOfSeries - 1; s >= 0; --s)
        chart.dropLines->setUpLayer(&layers, s, horizontal);
    Drawn drawn;
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i) {
        const pzLayer& layer = *layers.getNthLayer(i);
        EXPECT_EQ(layer.getTypeID(), pzLayer::kSeriesDropLines);
        drawn.series.push_back(layer.getSubTypeID());
        drawn.shapes.push_back(pzoverlaytest::describe(layer));
        drawn.looks.push_back(pzoverlaytest::lookOf(layer, 0));
    }
    return drawn;
}

Drawn readAndDraw(const std::wstring& calls, bool horizontal = false) {
    OverlayChart chart;
    EXPECT_EQ(chart.read(kTwoSeries + calls), L"");
    EXPECT_EQ(chart.setUpXY(), L"");
    chart.setUpAxes(kPlot, kRange, kRange);
    if (!chart.dropLines)
        return {};
    Drawn drawn = draw(chart, horizontal);
    EXPECT_FALSE(chart.dropLines->isError());
    return drawn;
}

TEST(DropLinesTest, ScriptCallsLeaveTheirSettings) {
    OverlayChart chart;
    ASSERT_EQ(chart.read(L"\rDropLineStyle(0;3)"), L"");
    pzDropLines* all = chart.dropLines->getDropLines(0);
    // The z axis names nothing: no style, and drop lines to the axes.
    EXPECT_EQ(all->getXDropLine(), nullptr);
    EXPECT_EQ(all->getYDropLine(), nullptr);
    EXPECT_EQ(all->getKind(), pzGObjectOLD::kDropLinesToAxis);

    // Without arguments both lines take the default: grey, width 1, flat ends.
    ASSERT_EQ(chart.read(L"\rDropLineStyle()"), L"");
    for (const pzLine2DOLD* line : {all->getXDropLine(), all->getYDropLine()}) {
        ASSERT_NE(line, nullptr);
        const auto* paint = dynamic_cast<const pzBasicPaint*>(line->getBorderPaint());
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ((std::array<int, 4>{paint->getRed(), paint->getGreen(), paint->getBlue(), paint->getAlpha()}),
                  (std::array<int, 4>{136, 136, 136, 255}));
        EXPECT_EQ(line->getBorderStroke()->getLineWidth(), 1.0f);
        EXPECT_EQ(line->getBorderStroke()->getLineCap(), pzStrokeOLD::kCapFlat);
    }

    // A second call for x starts from the default again: the width of the first is lost,
    // while y keeps what it had.
    ASSERT_EQ(chart.read(L"\rDropLineStyle(0;1;4;255 0 0)\rDropLineStyle(0;1;;0 0 255)"), L"");
    EXPECT_EQ(all->getXDropLine()->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_EQ(dynamic_cast<const pzBasicPaint*>(all->getXDropLine()->getBorderPaint())->getBlue(), 255);
    EXPECT_EQ(dynamic_cast<const pzBasicPaint*>(all->getYDropLine()->getBorderPaint())->getRed(), 136);

    // A reference point without its look: a bullet of size 9 at the values given.
    ASSERT_EQ(chart.read(L"\rDropLineReferencePoint(0;3.5;1e39)"), L"");
    ASSERT_NE(all->getReferencePoint(), nullptr);
    EXPECT_EQ(all->getReferencePoint()->getType(), pzBasicSymbol::kBullet);
    EXPECT_EQ(all->getReferencePoint()->getSize(), 9.0f);
    EXPECT_EQ(all->getReferencePointUC()[0], 3.5);
    EXPECT_EQ(all->getReferencePointUC()[1], 1e39);   // beyond a float, kept as given
    EXPECT_EQ(all->getKind(), pzGObjectOLD::kDropLinesToPoint);

    // Series lists are replaced, not appended to; a point still wins over them.
    ASSERT_EQ(chart.read(L"\rDropLineReferenceSeries(0;2;5)\rDropLineReferenceSeries(0;3)"), L"");
    EXPECT_EQ(all->getSeriesIndices(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(all->getKind(), pzGObjectOLD::kDropLinesToPoint);

    // A copy takes everything, its series index included; a null source restores defaults.
    pzDropLines copy(all);
    EXPECT_EQ(copy.getSeriesIndex(), 0);
    EXPECT_EQ(copy.getSeriesIndices(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(copy.getReferencePointUC()[1], 1e39);
    ASSERT_NE(copy.getXDropLine(), nullptr);
    copy.setSeriesIndex(4);
    copy.set(nullptr);
    EXPECT_EQ(copy.getSeriesIndex(), 0);
    EXPECT_EQ(copy.getXDropLine(), nullptr);
    EXPECT_EQ(copy.getKind(), pzGObjectOLD::kDropLinesToAxis);
}

// Malformed calls are refused by the reader with their message and change nothing.
TEST(DropLinesTest, BadArgumentsAreRefused) {
    struct Case {
        const wchar_t* calls;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"\rDropLineReferencePoint(0;3)", L""},   // the y of the point is required
        {L"\rDropLineStyle(0;4)", L"Value out of range."},
        {L"\rDropLineReferenceSeries(0;-1)", L"Value out of range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.calls, c.calls + std::wcslen(c.calls)));
        OverlayChart chart;
        const std::wstring message = chart.read(std::wstring(L"\rDropLineStyle(0;3)") + c.calls);
        EXPECT_NE(message, L"");
        EXPECT_NE(message.find(c.message), std::wstring::npos) << message;
        const pzDropLines* all = chart.dropLines->getDropLines(0);
        EXPECT_EQ(all->getReferencePoint(), nullptr);
        EXPECT_EQ(all->getXDropLine(), nullptr);
        EXPECT_TRUE(all->getSeriesIndices().empty());
    }
}

TEST(DropLinesTest, EachKindDrawsItsLines) {
    struct Case {
        const char* name;
        std::wstring calls;
        bool horizontal;
        std::vector<std::int32_t> series;
        std::vector<std::vector<std::string>> shapes;
    };
    const Case cases[] = {
        {"x drop lines of every series, last series first",
         L"\rDropLineStyle(0;1)", false, {2, 1},
         {{lineDC(1, 5, 1, 0), lineDC(2, 1, 2, 0), lineDC(3, 8, 3, 0)},
          {lineDC(1, 2, 1, 0), lineDC(2, 4, 2, 0), lineDC(3, 6, 3, 0)}}},
        {"x and y drop lines in two layers of their own",
         L"\rDropLineStyle(1)", false, {1, 1},
         {{lineDC(1, 2, 1, 0), lineDC(2, 4, 2, 0), lineDC(3, 6, 3, 0)},
          {lineDC(1, 2, 0, 2), lineDC(2, 4, 0, 4), lineDC(3, 6, 0, 6)}}},
        {"a horizontal chart exchanges each point's values",
         L"\rDropLineStyle(1;1)", true, {1},
         {{lineDC(2, 1, 2, 0), lineDC(4, 2, 4, 0), lineDC(6, 3, 6, 0)}}},
        {"lines fan out from the reference point, its marker on top",
         L"\rDropLineReferencePoint(1;5;9)", false, {1},
         {{lineDC(5, 9, 1, 2), lineDC(5, 9, 2, 4), lineDC(5, 9, 3, 6), pointDC(5, 9)}}},
        {"a y style has no effect with a reference point",
         L"\rDropLineStyle(1;2;5)\rDropLineReferencePoint(1;5;9)", false, {1},
         {{lineDC(5, 9, 1, 2), lineDC(5, 9, 2, 4), lineDC(5, 9, 3, 6), pointDC(5, 9)}}},
        // y = x + 1 reached straight up or down from each point, and beyond its ends.
        {"drops to a slanted reference line reach its extension",
         L"\rDropLineReferenceLine(1;0;1;1;2)", false, {1},
         {{lineDC(1, 2, 1, 2), lineDC(2, 4, 2, 3), lineDC(3, 6, 3, 4), lineDC(0, 1, 1, 2)}}},
        {"a vertical reference line takes y drop lines only",
         L"\rDropLineStyle(1;2)\rDropLineReferenceLine(1;7;0;7;10)", false, {1},
         {{lineDC(1, 2, 7, 2), lineDC(2, 4, 7, 4), lineDC(3, 6, 7, 6), lineDC(7, 0, 7, 10)}}},
        {"reference series: self, none, missing and too large ones are skipped",
         L"\rDropLineReferenceSeries(1;1;2;0;9)", false, {1},
         {{lineDC(1, 2, 1, 5), lineDC(2, 4, 2, 1), lineDC(3, 6, 3, 8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = readAndDraw(c.calls, c.horizontal);
        EXPECT_EQ(drawn.series, c.series);
        EXPECT_EQ(drawn.shapes, c.shapes);
        for (const std::string& look : drawn.looks)
            EXPECT_EQ(look, "136 136 136 255 1.0");
    }
}

// The device y of the x axis start lies at the plot's bottom: drops to the axes end there.
TEST(DropLinesTest, AxesStartWhereTheAxisLinesStart) {
    OverlayChart chart;
    ASSERT_EQ(chart.read(std::wstring(kTwoSeries) + L"\rDropLineStyle(1)"), L"");
    ASSERT_EQ(chart.setUpXY(), L"");
    chart.setUpAxes(kPlot, {-5.0, 5.0}, {-10.0, 10.0});
    float xStart[2];
    float yStart[2];
    chart.axes->getAxisStartPointDC(0, xStart);
    chart.axes->getAxisStartPointDC(1, yStart);
    const Drawn drawn = draw(chart, false, 1);
    ASSERT_EQ(drawn.shapes.size(), 2u);
    const auto p = pzoverlaytest::mapLinear(kPlot, {-5.0, 5.0}, {-10.0, 10.0}, 1.0, 2.0);
    char x[96];
    std::snprintf(x, sizeof x, "line %.1f %.1f %.1f %.1f", p[0], p[1], p[0], xStart[1]);
    char y[96];
    std::snprintf(y, sizeof y, "line %.1f %.1f %.1f %.1f", p[0], p[1], yStart[0], p[1]);
    EXPECT_EQ(drawn.shapes[0][0], x);
    EXPECT_EQ(drawn.shapes[1][0], y);
}

TEST(DropLinesTest, ReferencesWidenLimits) {
    struct Case {
        const char* name;
        std::wstring calls;
        std::array<double, 2> x;
        std::array<double, 2> y;
    };
    const Case cases[] = {
        {"a point right of the range", L"\rDropLineReferencePoint(0;7;3)", {2, 7}, {1, 5}},
        {"a line on both sides", L"\rDropLineReferenceLine(0;-1;0;3;9)", {-1, 5}, {0, 9}},
        {"a point wins over a line", L"\rDropLineReferenceLine(0;-1;0;3;9)\rDropLineReferencePoint(0;4;6)",
         {2, 5}, {1, 6}},
        {"styles and series widen nothing", L"\rDropLineStyle()\rDropLineReferenceSeries(0;2)", {2, 5}, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(c.calls), L"");
        double x[2] = {2, 5};
        double y[2] = {1, 5};
        chart.dropLines->getXLimits(x);
        chart.dropLines->getYLimits(y);
        EXPECT_EQ((std::array<double, 2>{x[0], x[1]}), c.x);
        EXPECT_EQ((std::array<double, 2>{y[0], y[1]}), c.y);
    }
}

TEST(DropLineManagerTest, NamedSeriesReplaceTheTemplate) {
    struct Case {
        const char* name;
        std::wstring calls;
        std::vector<std::int32_t> series;       // layers in drawing order
        std::vector<std::size_t> lines;         // their numbers of lines
    };
    const Case cases[] = {
        {"the template serves every series", L"\rDropLineStyle(0;1)", {2, 1}, {3, 3}},
        {"a named series starts from the template, the others lose it",
         L"\rDropLineStyle(0;1)\rDropLineStyle(2;2)", {2, 2}, {3, 3}},
        {"an all-series call reaches the sets that exist",
         L"\rDropLineStyle(2;2)\rDropLineStyle(0;1)", {2, 2}, {3, 3}},
        {"two calls for one series make one set with both styles", L"\rDropLineStyle(1;1)\rDropLineStyle(1;2)",
         {1, 1}, {3, 3}},
        {"a series that is not there draws nothing, nor does the template",
         L"\rDropLineStyle(0;1)\rDropLineStyle(5;1)", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = readAndDraw(c.calls);
        EXPECT_EQ(drawn.series, c.series);
        std::vector<std::size_t> lines;
        for (const auto& shapes : drawn.shapes)
            lines.push_back(shapes.size());
        EXPECT_EQ(lines, c.lines);
    }
    OverlayChart chart;
    ASSERT_EQ(chart.read(L"\rDropLineStyle(2;2)\rDropLineStyle(2;1)"), L"");
    EXPECT_EQ(chart.dropLines->getNumOfDropLines(), 2);
    EXPECT_TRUE(chart.dropLines->hasDropLines(2));
    EXPECT_EQ(chart.dropLines->getDropLines(3), chart.dropLines->getDropLines(0));   // the template
    // The series' set has both styles: y from the first call, x from the second.
    EXPECT_NE(chart.dropLines->getDropLines(2)->getXDropLine(), nullptr);
    EXPECT_NE(chart.dropLines->getDropLines(2)->getYDropLine(), nullptr);

    // A copied manager holds nothing, not even a template, and draws nothing.
    pzDropLineManager copy(chart.dropLines.get());
    EXPECT_FALSE(copy.hasDropLines());
    pzLayerManager layers(chart.settings.get());
    copy.setUpLayer(&layers, 0, false);
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

} // namespace
