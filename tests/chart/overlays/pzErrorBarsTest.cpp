// Error bars: what the four script functions leave, the error values against numpy and
// worked values, bars, caps and 2-D shapes in device units against a linear mapping worked
// out here, and the manager's choice of which series draw.

#include "pzOverlayTestSupport.h"

#include "chart/overlays/pzErrorBars.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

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

std::array<float, 2> dc(double x, double y) { return pzoverlaytest::mapLinear(kPlot, kRange, kRange, x, y); }

std::string line(std::array<float, 2> a, std::array<float, 2> b) {
    char text[96];
    std::snprintf(text, sizeof text, "line %.1f %.1f %.1f %.1f", a[0], a[1], b[0], b[1]);
    return text;
}

// A bar between two data points; a cap of half length h across the end (x, y).
std::string bar(double x1, double y1, double x2, double y2) { return line(dc(x1, y1), dc(x2, y2)); }
std::string vCap(double x, double y, float h) {   // across a horizontal bar
    const auto p = dc(x, y);
    return line({p[0], p[1] - h}, {p[0], p[1] + h});
}
std::string hCap(double x, double y, float h) {   // across a vertical bar
    const auto p = dc(x, y);
    return line({p[0] - h, p[1]}, {p[0] + h, p[1]});
}

struct Drawn {
    std::vector<std::int32_t> series;
    std::vector<std::vector<std::string>> shapes;
};

Drawn draw(OverlayChart& chart, bool horizontal, std::int32_t numOfSeries, const std::vector<float>& offsets) {
    pzLayerManager layers(chart.settings.get());
    for (std::int32_t s = numOfSeries - 1; s >= 0; --s)
        chart.errorBars->setUpLayer(&layers, s, horizontal, offsets);
    Drawn drawn;
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i) {
        const pzLayer& layer = *layers.getNthLayer(i);
        EXPECT_EQ(layer.getTypeID(), pzLayer::kSeriesErrorBars);
        drawn.series.push_back(layer.getSubTypeID());
        drawn.shapes.push_back(pzoverlaytest::describe(layer));
    }
    return drawn;
}

Drawn readAndDraw(const std::wstring& data, const std::wstring& calls, bool horizontal = false,
                  std::int32_t numOfSeries = 2, const std::vector<float>& offsets = {},
                  std::int16_t xType = 2) {
    OverlayChart chart;
    EXPECT_EQ(chart.read(data + calls), L"");
    EXPECT_EQ(chart.setUpXY(), L"");
    chart.setUpAxes(kPlot, kRange, kRange, xType);
    if (!chart.errorBars)
        return {};
    Drawn drawn = draw(chart, horizontal, numOfSeries, offsets);
    EXPECT_FALSE(chart.errorBars->isError());
    return drawn;
}

TEST(ErrorBarsTest, ScriptCallsLeaveTheirSettings) {
    using EB = pzErrorBars;
    struct Case {
        const char* name;
        std::wstring calls;
        std::array<std::int16_t, 4> types;
        std::array<double, 4> percent;
        std::array<double, 4> constant;
    };
    const Case cases[] = {
        {"a new set draws nothing", L"\rErrorBarStyle()", {0, 0, 0, 0}, {}, {}},
        {"no arguments: standard errors everywhere, no factor", L"\rErrorBars()", {1, 1, 1, 1}, {}, {}},
        {"percent on x with two factors", L"\rErrorBars(0;1;3;3;10;20)", {3, 3, 0, 0}, {10, 20, 0, 0}, {}},
        {"minus directions constant, factors by default", L"\rErrorBars(0;0;2;4)", {0, 4, 0, 4}, {}, {0, 1, 0, 1}},
        {"selector 0 switches the y directions off", L"\rErrorBars()\rErrorBars(0;2;0)", {1, 1, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(c.calls), L"");
        const EB& set = *chart.errorBars->getErrorBars(0);
        for (std::int16_t d = 0; d < 4; ++d) {
            EXPECT_EQ(set.getErrorType(d), c.types[static_cast<std::size_t>(d)]) << d;
            EXPECT_EQ(set.getPercentFactor(d), c.percent[static_cast<std::size_t>(d)]) << d;
            EXPECT_EQ(set.getConstantFactor(d), c.constant[static_cast<std::size_t>(d)]) << d;
        }
        EXPECT_EQ(set.getErrorType(4), 0);   // no such direction
        EXPECT_EQ(set.getShape2D(), EB::kNoneShape2D);
    }

    OverlayChart chart;
    ASSERT_EQ(chart.read(L"\rErrorBarData(0;1 2;;3)\rErrorBarData(0;4 5 6)\rErrorBarStyle(0;1;;8)"
                         L"\rErrorBarStyle(0;2;1 0;8 2)"),
              L"");
    const EB& set = *chart.errorBars->getErrorBars(0);
    // Values are appended per direction; items past the list's end have no error.
    EXPECT_EQ(set.getNumOfUserDefinedValues(EB::kPlusXError), 5);
    EXPECT_EQ(set.getUserDefinedValue(4, EB::kPlusXError), 6.0);
    EXPECT_EQ(set.getUserDefinedValue(5, EB::kPlusXError), 0.0);
    EXPECT_EQ(set.getUserDefinedValue(0, EB::kPlusYError), 3.0);
    EXPECT_EQ(set.getNumOfUserDefinedValues(EB::kMinusXError), 0);
    // One cap length serves both directions; two give plus and minus their own.
    EXPECT_EQ((std::array<float, 4>{set.getCapsLengthDC(0), set.getCapsLengthDC(1), set.getCapsLengthDC(2),
                                    set.getCapsLengthDC(3)}),
              (std::array<float, 4>{8, 8, 8, 2}));
    EXPECT_EQ((std::array<bool, 4>{set.getShowCapsOnly(0), set.getShowCapsOnly(1), set.getShowCapsOnly(2),
                                   set.getShowCapsOnly(3)}),
              (std::array<bool, 4>{false, false, true, false}));

    // The 2-D style without arguments: an oval, filled grey but transparent.
    ASSERT_EQ(chart.read(L"\rErrorBarStyle2D()"), L"");
    EXPECT_EQ(set.getShape2D(), EB::kOvalShape2D);
    const auto* fill = dynamic_cast<const pzBasicPaint*>(set.getErrorShape2D()->getFillPaint());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getRed(), 136);
    EXPECT_EQ(fill->getPatternIndex(), pzBasicPaint::kTransparentPattern);

    // A copy keeps every direction's values in its own direction.
    pzErrorBars copy(&set);
    EXPECT_EQ(copy.getUserDefinedValue(4, EB::kPlusXError), 6.0);
    EXPECT_EQ(copy.getUserDefinedValue(0, EB::kPlusYError), 3.0);
    EXPECT_EQ(copy.getCapsLengthDC(3), 2.0f);
}

// Out-of-range arguments are refused by the reader before they reach a set.
TEST(ErrorBarsTest, BadArgumentsAreRefused) {
    for (const wchar_t* calls : {L"\rErrorBars(0;0;3;6)", L"\rErrorBarStyle2D(0;3)", L"\rErrorBars(0;4)"}) {
        SCOPED_TRACE(std::string(calls, calls + std::wcslen(calls)));
        OverlayChart chart;
        const std::wstring message = chart.read(calls);
        EXPECT_NE(message.find(L"Value out of range."), std::wstring::npos) << message;
        if (chart.errorBars) {
            EXPECT_EQ(chart.errorBars->getErrorBars(0)->getErrorType(0), 0);
        }
    }
}

TEST(ErrorBarsTest, ErrorValuesOfEveryType) {
    struct Case {
        const char* name;
        std::wstring calls;
        std::array<double, 4> item1;   // errors of item 1 (2, 4): plus x, minus x, plus y, minus y
    };
    // numpy: std([2, 4, 6]) = 1.632993161855452, its standard error 0.9428090415820635;
    // std([1, 2, 3]) = 0.816496580927726, its standard error 0.47140452079103173.
    const Case cases[] = {
        {"standard errors", L"\rErrorBars(1)", {0.47140452079103173, 0.47140452079103173, 0.9428090415820635,
                                                0.9428090415820635}},
        {"standard deviations with factors", L"\rErrorBars(1;0;3;2;2;1;3;1)",
         {2 * 0.816496580927726, 0.816496580927726, 3 * 1.632993161855452, 1.632993161855452}},
        {"percentages of the item's values", L"\rErrorBars(1;0;3;3;10;50;25;100)", {0.2, 1.0, 1.0, 4.0}},
        {"constants", L"\rErrorBars(1;0;1;4;0.5;;2)", {0.5, 0, 2, 0}},
        {"user values by item", L"\rErrorBars(1;0;3;5)\rErrorBarData(1;7 8 9;;1 2)", {8, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(kTwoSeries + c.calls), L"");
        ASSERT_EQ(chart.setUpXY(), L"");
        double e[4];
        chart.errorBars->getErrorBars(1)->setUpErrorValues(1, e);
        for (std::size_t d = 0; d < 4; ++d)
            EXPECT_NEAR(e[d], c.item1[d], 1e-12) << d;
    }
    // Percentages keep the value's sign: 10 % of -50 is -5.
    OverlayChart chart;
    ASSERT_EQ(chart.read(L"ChartData(1;-50)\rErrorBars(0;2;1;3;;;10)"), L"");
    ASSERT_EQ(chart.setUpXY(), L"");
    pzErrorBars& set = *chart.errorBars->getErrorBars(0);
    set.setSeriesIndex(1);
    EXPECT_DOUBLE_EQ(set.getErrorValue(0, pzErrorBars::kPlusYError), -5.0);
}

TEST(ErrorBarsTest, BarsCapsAndShapes) {
    const float h = 2.5f;   // half the default cap length
    struct Case {
        const char* name;
        std::wstring calls;
        std::vector<std::string> shapes;   // of the point (2, 4)
    };
    const Case cases[] = {
        {"constant y errors: plus cap, minus cap, bar", L"\rErrorBars(1;2;3;4;;;1.5;0.5)",
         {hCap(2, 5.5, h), hCap(2, 3.5, h), bar(2, 3.5, 2, 5.5)}},
        {"x errors: caps across, bar along", L"\rErrorBars(1;1;3;4;1;2)",
         {vCap(3, 4, h), vCap(0, 4, h), bar(0, 4, 3, 4)}},
        {"a bar past the maximum ends there without its cap", L"\rErrorBars(1;2;3;4;;;7;1)",
         {hCap(2, 3, h), bar(2, 3, 2, 10)}},
        {"a bar past the minimum likewise", L"\rErrorBars(1;1;3;4;1;2.5)", {vCap(3, 4, h), bar(0, 4, 3, 4)}},
        {"an end exactly on the limit keeps its cap", L"\rErrorBars(1;2;3;4;;;6;1)",
         {hCap(2, 10, h), hCap(2, 3, h), bar(2, 3, 2, 10)}},
        {"caps only on both sides: no bar", L"\rErrorBars(1;2;3;4;;;1;1)\rErrorBarStyle(1;2;1)",
         {hCap(2, 5, h), hCap(2, 3, h)}},
        {"caps only on the plus side: the bar runs from the centre",
         L"\rErrorBars(1;2;3;4;;;1;1)\rErrorBarStyle(1;2;1 0)", {hCap(2, 5, h), hCap(2, 3, h), bar(2, 3, 2, 4)}},
        {"no caps", L"\rErrorBars(1;2;3;4;;;1;1)\rErrorBarStyle(1;2;;0)", {bar(2, 3, 2, 5)}},
        {"a zero error: a cap at the point and a bar of no length", L"\rErrorBars(1;2;1;4;;;0)",
         {hCap(2, 4, h), bar(2, 4, 2, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = readAndDraw(L"ChartData(2;4)", c.calls, false, 1);
        ASSERT_EQ(drawn.shapes.size(), 1u);
        EXPECT_EQ(drawn.shapes[0], c.shapes);
    }
    // A standard-deviation bar is centred on the series' mean (4), not on its point:
    // numpy std([2, 4, 6]) = 1.632993161855452.
    const Drawn drawn = readAndDraw(kTwoSeries, L"\rErrorBars(1;2;1;2;;;1)", false, 1);
    ASSERT_EQ(drawn.shapes.size(), 1u);
    ASSERT_EQ(drawn.shapes[0].size(), 6u);
    EXPECT_EQ(drawn.shapes[0][0], hCap(1, 4 + 1.632993161855452, h));
    EXPECT_EQ(drawn.shapes[0][1], bar(1, 4, 1, 4 + 1.632993161855452));
}

std::string path(const std::string& verbs, const std::vector<std::array<double, 2>>& points) {
    std::string out = "path " + verbs;
    for (const auto& p : points) {
        char text[48];
        const auto d = dc(p[0], p[1]);
        std::snprintf(text, sizeof text, " %.1f %.1f", d[0], d[1]);
        out += text;
    }
    return out;
}

TEST(ErrorBarsTest, TwoDimensionalShapes) {
    const double k = static_cast<double>(0.552285f);
    struct Case {
        const char* name;
        std::wstring calls;
        std::string shape;
    };
    // Point (5, 5) with plus x 2, minus x 1, plus y 3, minus y 1.
    const Case cases[] = {
        {"plus x and minus y: a rectangle quarter closed through the centre",
         L"\rErrorBars(1;1;1;4;2)\rErrorBars(1;2;2;4;;;;1)\rErrorBarStyle2D(1;1)",
         path("mlllz", {{5, 4}, {7, 4}, {7, 5}, {5, 5}})},
        {"all four: an ellipse of four quarters", L"\rErrorBars(1;0;3;4;2;1;3;1)\rErrorBarStyle2D(1;2)",
         path("mcccc", {{7, 5}, {7, 5 + 3 * k}, {5 + 2 * k, 8}, {5, 8}, {5 - k, 8}, {4, 5 + 3 * k}, {4, 5},
                        {4, 5 - k}, {5 - k, 4}, {5, 4}, {5 + 2 * k, 4}, {7, 5 - k}, {7, 5}})},
        {"upper half as rectangles", L"\rErrorBars(1;1;3;4;2;1)\rErrorBars(1;2;1;4;;;3)\rErrorBarStyle2D(1;1)",
         path("mllllz", {{7, 5}, {7, 8}, {5, 8}, {4, 8}, {4, 5}})},
        {"no error: an empty path", L"\rErrorBarStyle2D(1;2)", path("", {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = readAndDraw(L"ChartData(5;5)", c.calls, false, 1);
        ASSERT_EQ(drawn.shapes.size(), 1u);
        ASSERT_FALSE(drawn.shapes[0].empty());
        EXPECT_EQ(drawn.shapes[0][0], c.shape);
    }
}

TEST(ErrorBarsTest, OffsetsAxesAndDirections) {
    const float h = 2.5f;
    // A bar chart's offsets move each point along the category axis.
    Drawn drawn = readAndDraw(kTwoSeries, L"\rErrorBars(1;2;1;4;;;1)", false, 1, {10, 20, 30});
    ASSERT_EQ(drawn.shapes.size(), 1u);
    auto p = dc(2, 5);
    auto q = dc(2, 4);
    EXPECT_EQ(drawn.shapes[0][2], line({p[0] + 20 - h, p[1]}, {p[0] + 20 + h, p[1]}));
    EXPECT_EQ(drawn.shapes[0][3], line({q[0] + 20, q[1]}, {p[0] + 20, p[1]}));

    // On a horizontal chart the point's values change places, and its value errors travel
    // with the value along the horizontal axis; offsets move it vertically.
    drawn = readAndDraw(kTwoSeries, L"\rErrorBars(1;2;1;4;;;1)", true, 1, {10, 20, 30});
    ASSERT_EQ(drawn.shapes.size(), 1u);
    p = dc(5, 2);
    q = dc(4, 2);
    EXPECT_EQ(drawn.shapes[0][2], line({p[0], p[1] + 20 - h}, {p[0], p[1] + 20 + h}));
    EXPECT_EQ(drawn.shapes[0][3], line({q[0], q[1] + 20}, {p[0], p[1] + 20}));

    // Along an axis that is not numeric there are no errors: only the y bars remain.
    drawn = readAndDraw(kTwoSeries, L"\rErrorBars(1;0;1;4;1;1;1)", false, 1, {}, 1);
    ASSERT_EQ(drawn.shapes.size(), 1u);
    EXPECT_EQ(drawn.shapes[0].size(), 3u * 2u);   // plus cap and bar of each point
}

TEST(ErrorBarManagerTest, NamedSeriesReplaceTheTemplate) {
    const wchar_t* threeSeries = L"ChartData(1 2 3;2 4 6;1 2 3;5 1 8;1 2 3;3 3 3)";
    struct Case {
        const char* name;
        std::wstring calls;
        std::vector<std::int32_t> series;
        std::vector<std::size_t> shapes;
    };
    const Case cases[] = {
        // Standard errors in all four directions: two caps and a bar per axis and point.
        // Series 2's point (2, 1) loses its minus-y cap: 1 less its standard error is below 0.
        {"the template serves every series, the last first", L"\rErrorBars()", {3, 2, 1}, {18, 17, 18}},
        {"a named series keeps the template's types", L"\rErrorBars()\rErrorBarStyle(2;0;;0)", {2}, {6}},
        {"an all-series call reaches the sets that exist", L"\rErrorBars(2;1)\rErrorBars(0;2)", {2}, {17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = readAndDraw(threeSeries, c.calls, false, 3);
        EXPECT_EQ(drawn.series, c.series);
        std::vector<std::size_t> shapes;
        for (const auto& s : drawn.shapes)
            shapes.push_back(s.size());
        EXPECT_EQ(shapes, c.shapes);
    }
    // Data for all series reaches every set that exists.
    OverlayChart chart;
    ASSERT_EQ(chart.read(L"\rErrorBars(1)\rErrorBars(2)\rErrorBarData(0;1 2)"), L"");
    for (std::int32_t s : {0, 1, 2})
        EXPECT_EQ(chart.errorBars->getErrorBars(s)->getNumOfUserDefinedValues(0), 2) << s;
    // A copied manager holds nothing and draws nothing.
    pzErrorBarManager copy(chart.errorBars.get());
    EXPECT_FALSE(copy.hasErrorBars());
}

} // namespace
