/*
 * Exercises the geometry, value lookup, label formatting and copying that chart types inherit from
 * pzBaseChart. A minimal subclass is wrapped in Answering, and an Answers object supplies the
 * scalings, widths, symbol sizes and label texts that a test wants the chart to see. Each test
 * fills in the answers, builds the chart, sets its flags and rectangles, and then calls one
 * calculation and compares the result with numbers worked out by hand. Tests that read values also
 * attach a DataChart through its manager, which must have read its text and been set up first.
 * Rectangles are left, top, right, bottom, with y growing downwards.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"
#include "values/pzFormatNumber.h"

#include <gtest/gtest.h>

#include <array>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;
using Trelvin::pzAlignment;

namespace {

// The smallest chart type: the base with its pure operations filled in.
class BareChart : public pzBaseChart {
public:
    std::int16_t getID() const override { return 0; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    // Components are set up only if the basics left no error, so the first error is the one a test
    // sees.
    void setUp() override {
        setUpBasics();
        if (!isError())
            setUpComponents();
    }
    // True means failure here: the result is the chart's error state, not a sign that layers were
    // added.
    bool setUpLayers(pzLayerManager*) override { return isError(); }
    void assignOptions(pzAssign*) override {}
};

using Chart = Answering<BareChart>;
using Rect = std::array<float, 4>;

// Reads four floats from the pointer, so the caller must pass a full rectangle. The checks don't
// stop at the first mismatch, and the edge index in the message tells which side is off.
void expectRect(const float* actual, const Rect& expected) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(actual[k], expected[k]) << "edge " << k;
}

} // namespace

TEST(BaseChart, ShadowClipRectShiftsOrWidensByTheShadowOffsets) {
    struct Case {
        const char* name;
        bool shadowFlag;
        Rect offsets;   // smallest x, smallest y, largest x, largest y
        Rect view;
        Rect expected;
    };
    const Rect plot{100, 100, 200, 200};
    // One distance serves both axes: the offset that reaches furthest. With 3 and 5 the rectangle
    // moves by 5 in x and y, and with -2 and -4 it moves by -4. When offsets point both ways, as
    // with -2 and 5, a shift would lose one side, so all four edges move outwards by 5. The view
    // is applied last and cuts the right edge from 205 to 202.
    const Case cases[] = {
        {"no shadow flag", false, {0, 0, 3, 5}, {0, 0, 400, 400}, {100, 100, 200, 200}},
        {"only positive", true, {0, 0, 3, 5}, {0, 0, 400, 400}, {105, 105, 205, 205}},
        {"only negative", true, {-2, -4, 0, 0}, {0, 0, 400, 400}, {96, 96, 196, 196}},
        {"mixed widens", true, {-2, 0, 0, 5}, {0, 0, 400, 400}, {95, 95, 205, 205}},
        {"cut by the view", true, {0, 0, 3, 5}, {0, 0, 202, 400}, {105, 105, 202, 205}},
    };
    Answers answers(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.maxShadowOffsets = c.offsets;
        Chart chart(answers);
        chart.setHasShadow(c.shadowFlag);
        chart.setPlotClipRect(plot.data());
        chart.setViewClipRect(c.view.data());
        chart.setUpShadowClipRect();
        expectRect(chart.getShadowClipRect(), c.expected);
    }
}

TEST(BaseChart, PlotClipRectMakesRoomForLinesSymbolsAndDepth) {
    Answers answers(nullptr);
    answers.maxLineWidth = 4;
    answers.maxBorderWidth = 6;
    answers.maxSymbolSize = 10;
    const Rect plot{100, 100, 200, 200};
    const Rect view{0, 0, 400, 400};
    {
        SCOPED_TRACE("flat, symbols off: half the widest border");
        Chart chart(answers);
        chart.setPlotClipRect(plot.data());
        chart.setViewClipRect(view.data());
        chart.setUpPlotClipRect();
        // The margin is half the widest border plus 1: 6 / 2 + 1 = 4 on each side. The line width
        // of 4 is smaller than the border and has no effect.
        expectRect(chart.getPlotClipRect(), {96, 96, 204, 204});
        chart.setUpPlotClipRect();   // starts from the current rect: widens again
        expectRect(chart.getPlotClipRect(), {92, 92, 208, 208});
    }
    {
        SCOPED_TRACE("3-D with symbols: half the symbol, the depth to the left and below");
        Chart chart(answers);
        chart.setHasSymbol(true);
        chart.setDepth(10, 10);
        chart.setPlotClipRect(plot.data());
        chart.setViewClipRect(view.data());
        chart.setUpPlotClipRect();
        // Half the symbol plus 1 gives 10 / 2 + 1 = 6 on each side, and the depth of 10 is added
        // on the left and at the bottom only: 100 - 6 - 10 = 84 and 200 + 6 + 10 = 216, while top
        // and right stay at 94 and 206.
        expectRect(chart.getPlotClipRect(), {84, 94, 206, 216});
    }
    {
        SCOPED_TRACE("disjoint from the view");
        Chart chart(answers);
        const Rect away{500, 500, 600, 600};
        chart.setPlotClipRect(plot.data());
        chart.setViewClipRect(away.data());
        chart.setUpPlotClipRect();
        // With no overlap the result is the zero rectangle, not one with its edges crossed.
        expectRect(chart.getPlotClipRect(), {0, 0, 0, 0});
    }
    Chart chart(answers);
    chart.setViewClipRect(view.data());
    // The label rectangle takes over the whole view; no plot rectangle has been set on this chart.
    chart.setUpLabelClipRect();
    expectRect(chart.getLabelClipRect(), view);
}

TEST(BaseChart, ReferenceValueMovesIntoTheRangeOfNonLinearValueAxes) {
    struct Case {
        const char* name;
        std::int16_t type;
        double minUC, maxUC, base;
        bool hasReference;
        double reference;
        bool horizontal;
        double expected;
    };
    // A reference of 0 has no place on a logarithmic axis, so it moves to the lower limit if that
    // is positive, here 0.5. If the lower limit is 0, it becomes 1, unless the upper limit is
    // below 1; then it is the upper limit divided by the base, 0.5 / 10 = 0.05. Linear and percent
    // axes can show 0 and keep it, and so does a chart whose reference flag is off.
    const Case cases[] = {
        {"log from 0.5", pzAxisScaling::kLogarithmic, 0.5, 1000, 10, true, 0.0, false, 0.5},
        {"log from 0 to 100", pzAxisScaling::kLogarithmic, 0, 100, 10, true, 0.0, false, 1.0},
        {"log below 1", pzAxisScaling::kLogarithmic, 0, 0.5, 10, true, 0.0, false, 0.05},
        {"log, horizontal", pzAxisScaling::kLogarithmic, 0.5, 1000, 10, true, 0.0, true, 0.5},
        {"linear keeps 0", pzAxisScaling::kLinear, 0.5, 1000, 10, true, 0.0, false, 0.0},
        {"percent keeps 0", pzAxisScaling::kPercent, 0.5, 1000, 10, true, 0.0, false, 0.0},
        {"positive reference stays", pzAxisScaling::kLogarithmic, 0.5, 1000, 10, true, 5.0, false, 5.0},
        {"no reference value", pzAxisScaling::kLogarithmic, 0.5, 1000, 10, false, 0.0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = fixedScaling(c.type, c.minUC, c.maxUC, 300, 0, c.base);
        auto category = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 300);
        Answers answers(nullptr);
        // A horizontal chart reads its values along x, so the two scalings trade places and the
        // logarithmic one must still be the one consulted.
        answers.x = c.horizontal ? value.get() : category.get();
        answers.y = c.horizontal ? category.get() : value.get();
        Chart chart(answers);
        chart.setIsHorizontal(c.horizontal);
        chart.setHasReferenceValue(c.hasReference);
        chart.setReferenceValue(c.reference);
        // The reference value is adjusted during setup, so the flag, the value and the orientation
        // have to be set before this call.
        chart.setUp();
        EXPECT_FALSE(chart.isError());
        EXPECT_NEAR(chart.getReferenceValue(), c.expected, 1e-12);
    }
}

TEST(BaseChart, RunsOfValidItems) {
    pzcharttest::DataChart data;
    ASSERT_EQ(data.read(L"ChartData(1 2 3 4 null 6 7 8 9 10)"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    ASSERT_EQ(data.setUp(p), L"");
    Answers answers(nullptr);
    Chart chart(answers);
    chart.setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(chart.getNumOfItems(0), 10);
    ASSERT_FALSE(chart.isValidItem(0, 4));
    // Pairs of start item and expected run length. A run counts the start item itself and ends
    // before the null at index 4, so item 0 gives 4 and item 3 gives 1. Starting on the null gives
    // 0, as do the indices -1 and 10 outside the ten items.
    const std::int32_t expected[][2] = {{0, 4}, {3, 1}, {4, 0}, {5, 5}, {9, 1}, {10, 0}, {-1, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e[0]);
        EXPECT_EQ(chart.getNumOfContinuousItems(0, e[0]), e[1]);
        EXPECT_EQ(chart.getNumOfContinuousPoints(0, e[0]), e[1]);
    }
    EXPECT_EQ(chart.getNumOfContinuousItems(3, 0), 0);   // no such series
    EXPECT_EQ(chart.getValue(7, 1, 0), 0.0);
}

TEST(BaseChart, DevicePointsAndIntervalWidths) {
    pzcharttest::DataChart data;
    ASSERT_EQ(data.read(L"ChartData(10 20 30)"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    ASSERT_EQ(data.setUp(p), L"");
    // Categories 1, 2, 3 on x (0..10 over 0..100), values on y (0..100 over 300..100).
    auto x = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 100);
    // The device limits run from 300 down to 100, so larger values sit higher and one unit of
    // value covers 2 device units.
    auto y = fixedScaling(pzAxisScaling::kLinear, 0, 100, 300, 100);
    Answers answers(nullptr);
    answers.x = x.get();
    answers.y = y.get();
    Chart chart(answers);
    chart.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    chart.setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const Rect plot{0, 100, 100, 300};
    chart.setPlotBounds(plot.data());

    float point[2];
    // Item 1 is category 2 with value 20: x is 2 * 10 = 20 and y is 300 - 20 * 2 = 260.
    chart.getPointDC(0, 1, point);
    EXPECT_FLOAT_EQ(point[0], 20.0f);
    EXPECT_FLOAT_EQ(point[1], 260.0f);
    chart.getPointDC(5, 1, 1, point);   // no such series: the mapped position of 0 for both
    EXPECT_FLOAT_EQ(point[0], 0.0f);
    EXPECT_FLOAT_EQ(point[1], 300.0f);
    // One category step on x: 100 device units shared by 10 user units.
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 10.0f);
    EXPECT_EQ(chart.getIntervalScaling(), x.get());
    EXPECT_EQ(chart.getValueScaling(), y.get());
    EXPECT_FLOAT_EQ(chart.getIntervalAxisLengthDC(), 100.0f);
    // The upper limit itself still counts as visible.
    EXPECT_TRUE(chart.isVisibleValue(100.0));
    EXPECT_FALSE(chart.isVisibleValue(100.5));
    // 10.5 would fit the value axis, which ends at 100; it is rejected because the x axis ends at
    // 10.
    EXPECT_FALSE(chart.isVisibleValue(0, 10.5));

    // Horizontal: the category goes through the y scaling, the value through the x scaling.
    chart.setIsHorizontal(true);
    // The same item with the scalings swapped: the value gives x = 20 * 10 = 200 and the category
    // gives y = 300 - 2 * 2 = 296. The x lies beyond the plot's right edge at 100, so points are
    // mapped without being clamped.
    chart.getPointDC(0, 1, point);
    EXPECT_FLOAT_EQ(point[0], 200.0f);
    EXPECT_FLOAT_EQ(point[1], 296.0f);
    EXPECT_EQ(chart.getIntervalScaling(), y.get());
    EXPECT_EQ(chart.getValueScaling(), x.get());
    EXPECT_FLOAT_EQ(chart.getIntervalAxisLengthDC(), 200.0f);

    // A single item, and one series per interval with a single series: the whole axis.
    pzcharttest::DataChart single;
    ASSERT_EQ(single.read(L"ChartData(10)"), L"");
    ASSERT_EQ(single.setUp(p), L"");
    Chart one(answers);
    one.setReferences(single.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    one.setPlotBounds(plot.data());
    EXPECT_FLOAT_EQ(one.getIntervalWidthDC(), 100.0f);
    chart.setIsHorizontal(false);
    chart.setDoShowOneSeriesPerInterval(true);
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 100.0f);
}

TEST(BaseChart, LabelTextsFormatTheLabelledValue) {
    pzUserSettings settings;
    pzcharttest::DataChart data;
    ASSERT_EQ(data.read(L"ChartData(12.5 3)"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    ASSERT_EQ(data.setUp(p), L"");

    struct Case {
        const char* name;
        std::wstring text;
        std::vector<std::int32_t> indices;
        std::int16_t code;
        std::wstring location;
    };
    // A text with a single separator is a malformed format, and the number at the end of the error
    // location tells the labelled values apart: 1 for index 0, 2 for index 1. Index 7 has no type,
    // so the same malformed text is never parsed as a format and raises no error.
    const Case cases[] = {
        {"one separator", L"Sales |", {1}, pzError::kInvalidNumberFormat, L"pzBaseChart/evaluateLabelString/2"},
        {"category value", L"|", {0}, pzError::kInvalidNumberFormat, L"pzBaseChart/evaluateLabelString/1"},
        {"empty text", L"", {1}, pzError::kNoError, L""},
        {"default format", L"DEFAULT_FORMAT", {1}, pzError::kNoError, L""},
        {"no known type", L"|", {7}, pzError::kNoError, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers answers(&settings);
        answers.labelText = c.text;
        // A new chart for each case keeps an error raised by one case out of the next.
        Chart chart(answers);
        chart.setUserSettings(&settings);
        chart.setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const std::wstring text = chart.evaluateLabelString(0, 0, c.indices);
        EXPECT_EQ(chart.getError()->getErrorCode(), c.code);
        EXPECT_EQ(chart.getError()->getLocation(), c.location);
        if (c.code != pzError::kNoError) {
            EXPECT_EQ(text, L"");
        }
    }

    Answers answers(&settings);
    answers.labelText = L"DEFAULT_FORMAT";
    Chart chart(answers);
    chart.setUserSettings(&settings);
    chart.setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(chart.evaluateLabelString(0, 0, {1}), L"12.5");
    EXPECT_EQ(chart.evaluateLabelString(0, 0, {7}), L"DEFAULT_FORMAT");   // untyped: the text itself
    EXPECT_EQ(chart.formatLabelString(Trelvin::pzDataConstants::kNumber, 3.25, L"DEFAULT_FORMAT"), L"3.25");
    EXPECT_EQ(chart.formatLabelString(Trelvin::pzDataConstants::kNumber, 3.25, L""), L"");
    // An undefined type returns the text as it stands, separator included, and leaves the error
    // state alone.
    EXPECT_EQ(chart.formatLabelString(Trelvin::pzDataConstants::kUndefined, 3.25, L"x|y"), L"x|y");
    EXPECT_FALSE(chart.isError());
    // This call raises an error on purpose, so it has to follow the check that the earlier calls
    // left none.
    EXPECT_EQ(chart.formatLabelString(Trelvin::pzDataConstants::kDateTime, 2455000.5, L"|"), L"");
    EXPECT_EQ(chart.getError()->getErrorCode(), pzError::kInvalidDateTimeFormat);
    EXPECT_EQ(chart.getError()->getLocation(), L"pzBaseChart/formatLabelString/3");
}

TEST(BaseChart, LabelAnchorsClearTheSymbol) {
    struct Case {
        std::int16_t location;
        float dx, dy;
    };
    // Symbol 8 x 6: half sizes 4 and 3; y grows downwards.
    const Case cases[] = {
        {pzAlignment::kTopLeft, -4, -3},   {pzAlignment::kTopCenter, 0, -3},   {pzAlignment::kTopRight, 4, -3},
        {pzAlignment::kCenterLeft, -4, 0}, {pzAlignment::kCenterCenter, 0, 0}, {pzAlignment::kCenterRight, 4, 0},
        {pzAlignment::kBottomLeft, -4, 3}, {pzAlignment::kBottomCenter, 0, 3}, {pzAlignment::kBottomRight, 4, 3},
        {pzAlignment::kUserDefined, 0, 0}, {pzAlignment::kUndefined, 0, 0},
    };
    Answers answers(nullptr);
    answers.symbolWidth = 8;
    answers.symbolHeight = 6;
    Chart chart(answers);
    chart.setHasSymbol(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        float point[2] = {50, 60};
        // The point is changed in place, which is why each case starts from a fresh (50, 60). For
        // the top left location it moves by half the symbol size to (46, 57); centred,
        // user-defined and undefined locations leave it where it is.
        chart.fineTuneLabelPosition(0, 0, c.location, point);
        EXPECT_FLOAT_EQ(point[0], 50 + c.dx);
        EXPECT_FLOAT_EQ(point[1], 60 + c.dy);
    }
    // The symbol size is still 8 x 6, but with the flag off it no longer moves the label.
    chart.setHasSymbol(false);
    float point[2] = {50, 60};
    chart.fineTuneLabelPosition(0, 0, pzAlignment::kTopLeft, point);
    EXPECT_FLOAT_EQ(point[0], 50);
    EXPECT_FLOAT_EQ(point[1], 60);
    EXPECT_EQ(chart.getLabelLocation(0, 0), pzAlignment::kTopRight);   // the chart type's default
}

TEST(BaseChart, CurveFittingsClipJustPastThePlotsRightAndBottom) {
    Answers answers(nullptr);
    Chart chart(answers);
    const Rect plot{10, 20, 110, 220};
    chart.setPlotBounds(plot.data());
    const Rect view{0, 0, 400, 400};
    chart.setViewClipRect(view.data());
    float clip[4];
    chart.getCurveFittingClipRect(clip);
    // Only the right and bottom edges grow, by 1.01; left and top stay on the plot. The expected
    // edges are summed in double and then narrowed, so they are rounded once.
    expectRect(clip, {10, 20, static_cast<float>(110 + 1.01), static_cast<float>(220 + 1.01)});
    const Rect narrow{0, 0, 50, 400};
    chart.setViewClipRect(narrow.data());
    chart.getCurveFittingClipRect(clip);
    // The extended rectangle is still cut by the view: the right edge drops to 50, while the
    // bottom edge at 221.01 lies inside the view's 400 and stays.
    expectRect(clip, {10, 20, 50, static_cast<float>(220 + 1.01)});

    // Without a curve-fitting manager nothing happens, the layer manager's clip included.
    pzLayerManager lm(static_cast<const pzUserSettings*>(nullptr));
    const Rect current{1, 2, 3, 4};
    // A recognisable clip rectangle is set first, so that a call below which replaced it without
    // restoring it would show up in the comparison.
    lm.setCurrentClipRect(current.data());
    chart.setUpComponents();
    chart.addCurveFittings(&lm, 0);
    chart.addDropLines(&lm);
    chart.addDropLineShadows(&lm);
    chart.addErrorBars(&lm, 0);
    chart.addMovingAverages(&lm, 0);
    expectRect(lm.getCurrentClipRect(), current);
    EXPECT_EQ(lm.getNumOfLayers(), 0);
    EXPECT_FALSE(chart.isError());
}

TEST(BaseChart, DefaultsAndCopies) {
    Answers answers(nullptr);
    Chart source(answers);
    const Rect plot{1, 2, 3, 4};
    const Rect view{0, 0, 9, 9};
    source.setPlotBounds(plot.data());
    source.setViewClipRect(view.data());
    source.setGridShape(pzBaseChart::kGridShapeRect);
    source.setDefaultLabelLocation(pzAlignment::kCenterCenter);
    source.setDefaultLegendMarkerType(pzBaseChart::kMarkerTypeLine);
    source.setIsStacked(true);

    Chart copy(answers);
    EXPECT_EQ(copy.getGridShape(), pzBaseChart::kGridShapeUndefined);
    EXPECT_EQ(copy.getDefaultLabelLocation(), pzAlignment::kTopRight);
    EXPECT_EQ(copy.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeArea);
    // Copies the rectangles and the chart type's defaults from the source, but not the flag saying
    // that plot bounds were set. The receiver therefore holds the bounds 1, 2, 3, 4 while
    // getHasPlotBounds still returns false.
    copy.setBase(&source);
    expectRect(copy.getPlotBounds(), plot);
    expectRect(copy.getViewClipRect(), view);
    EXPECT_FALSE(copy.getHasPlotBounds());   // the flags stay the receiver's
    EXPECT_FALSE(copy.getIsStacked());       // and so do the parameters
    EXPECT_EQ(copy.getGridShape(), pzBaseChart::kGridShapeRect);
    EXPECT_EQ(copy.getDefaultLabelLocation(), pzAlignment::kCenterCenter);
    EXPECT_EQ(copy.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeLine);

    EXPECT_TRUE(source.getHasPlotBounds());
    // A null source resets the base instead of being ignored: the bounds go to zero, their flag is
    // cleared and the grid shape becomes undefined again.
    source.setBase(nullptr);
    EXPECT_FALSE(source.getHasPlotBounds());
    expectRect(source.getPlotBounds(), {0, 0, 0, 0});
    EXPECT_EQ(source.getGridShape(), pzBaseChart::kGridShapeUndefined);
    EXPECT_TRUE(source.getIsStacked());   // the parameters are not defaults of the base
}
