/*
 * Tests a Gantt chart on fixed axes, so that expected positions follow from plain arithmetic: with
 * values 0 to 10 on 300 units, a value of 1 is 30 units long. The fixture reads chart data in
 * which consecutive pairs of values are the two ends of a period, and places it in the plot.
 * Drawing tests then set flags, options or labels, call setUp for the bars and setUpLayers for the
 * layers, where index 0 lies at the bottom. Visibility, sorting and label texts are asked for
 * directly, without setUp.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "../bar/pzBarLogLines.h"

#include "chart/types/bar/pzBarChartItem.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/gantt/pzGanttChart.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"
#include "text/pzLabelOLD.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzFormatDateTime.h"
#include "chart/data/pzDataConstants.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;
using Trelvin::pzAlignment;

namespace {

using Gantt = Answering<pzGanttChart>;

// A horizontal Gantt chart: categories down y (0..n on 0..300), values along x (value range
// on 0..300 device units), plot 300 x 300.
struct GanttFixture {
    // Members are destroyed in reverse order, so the chart goes first and the settings, axes and
    // data it was built with outlive it. The settings also have to stand before the answers, whose
    // initializer takes their address.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y;
    pzcharttest::DataChart data;
    std::unique_ptr<Gantt> chart;

    // The scalings go into the answers before the chart is built from them. The data is set up
    // with the chart's own basic parameters, so the chart has to exist before data.setUp and
    // data.place. The checks are EXPECT because GoogleTest's ASSERT macros return from the
    // function and do not compile in a constructor.
    GanttFixture(const std::wstring& chartData, double categories, double minValue, double maxValue,
                 std::int16_t appearance = 0) {
        x = fixedScaling(pzAxisScaling::kLinear, minValue, maxValue, 0, 300);
        // One category covers 300 / categories units: 100 with three categories, 300 with one.
        y = fixedScaling(pzAxisScaling::kLinear, 0, categories, 0, 300);
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kGanttChart);
        call.addShort(appearance);
        chart = std::make_unique<Gantt>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        data.place(*chart, 300, 300);
    }
};

// The appearance argument is a sum of flags. 8 + 16 = 24 carries two of them, of which the first
// changes the direction while getIsStacked stays false.
TEST(GanttChart, CallMakesAHorizontalChartUnlessAskedForUprightBars) {
    GanttFixture lying(L"ChartData(1 2)", 1, 0, 10);
    EXPECT_EQ(lying.chart->getID(), pzChartKind::kGanttChart);
    EXPECT_TRUE(lying.chart->getIsHorizontal());
    EXPECT_FALSE(lying.chart->getIsStacked());
    EXPECT_EQ(lying.chart->getDefaultLabelLocation(), pzAlignment::kBarSmartCenter);
    // "horizontal" (8) turns it upright; "stacked" (16) is filtered out.
    GanttFixture upright(L"ChartData(1 2)", 1, 0, 10, 8 + 16);
    EXPECT_FALSE(upright.chart->getIsHorizontal());
    EXPECT_FALSE(upright.chart->getIsStacked());
    // The copy takes the answers as well as the source chart. Its category gap of 100 percent is
    // the rule on which the bar widths in the tests below rest.
    Gantt copy(lying.answers, lying.chart.get());
    EXPECT_FALSE(copy.isError());
    EXPECT_FLOAT_EQ(copy.getCategoryGapPercent(), 100.0f);
}

// A band is 300 / 3 = 100 units. The gap is 100 percent of the bar width, so bar and gap share the
// band as 50 + 50, and the centred bar of the first band runs from 25 to 75. The series gap of -50
// cancels the bar width, so further periods of a category do not step aside but stay in the same
// row.
TEST(GanttChart, BandsPerCategoryAndBarsFromLowToHigh) {
    // Three categories with one period each; the third runs backwards.
    GanttFixture f(L"ChartData(1 3;4 9;20 12)", 3, 0, 30);
    f.chart->setUp();
    ASSERT_FALSE(f.chart->isError());
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 50.0f);
    EXPECT_FLOAT_EQ(f.chart->getCategoryGapDC(), 50.0f);
    EXPECT_FLOAT_EQ(f.chart->getSeriesGapDC(), -50.0f);
    // One period per category: half = 1, slot = category.
    const std::array<std::array<float, 4>, 3> expected{{{10, 25, 30, 75}, {40, 125, 90, 175}, {120, 225, 200, 275}}};
    for (std::int32_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // A value of 1 is 300 / 30 = 10 units long, so (1, 3) runs from 10 to 30. The backward
        // period (20, 12) comes out as 120 to 200: left stays below right although the data names
        // the later end first.
        EXPECT_EQ(f.chart->getSlotRect(c), expected[static_cast<std::size_t>(c)]);
        EXPECT_NE(f.chart->getSlotItem(c), nullptr);
    }
    EXPECT_EQ(f.chart->getBarDirection(0, 0), pzAlignment::kBarDirectionRight);

    pzLayerManager lm(&f.settings);
    EXPECT_FALSE(f.chart->setUpLayers(&lm));
    ASSERT_EQ(lm.getNumOfLayers(), 3);
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(lm.getTypeID(k), pzLayer::kSeriesBars);
        // The subtype of a bar layer is its category: k = 0 holds category 2 and k = 2 holds
        // category 0, which is therefore drawn over the others.
        EXPECT_EQ(lm.getNthLayer(k)->getSubTypeID(), 2 - k);   // last category lowest
    }
}

// Period p takes the values 2p and 2p + 1, so the 14 values make periods 0 to 6. Whether a period
// is visible and whether it is valid are separate questions, and (5, 5) is put to both.
TEST(GanttChart, OnlyPeriodsReachingIntoTheRangeAreDrawn) {
    // Range 10..20: (2,8) and (22,30) lie outside; (2,12) and (15,25) reach in; (8,10) and
    // (20,22) only touch a limit; (5,5) has no length (visible only decides by place).
    const std::wstring data = L"ChartData(2 8 22 30 2 12 15 25 8 10 20 22 5 5)";
    struct Case {
        const char* name;
        bool datesOnly;
        std::vector<bool> visible;
    };
    const Case cases[] = {
        {"numbers", false, {false, false, true, true, false, false, false}},
        {"whole days", true, {false, false, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttFixture f(data, 1, 10, 20);
        // The whole-day rule is switched on through the x scaling here, with the chart's own flag
        // left alone. (8, 10) then ends at 11 and reaches into the range, and (20, 22) starts on
        // the last day shown. (2, 8) ends at 9, which is still below 10.
        f.x->setHasDateComponents(c.datesOnly);
        for (std::int32_t p = 0; p < 7; ++p)
            EXPECT_EQ(f.chart->isVisiblePeriod(0, p), c.visible[static_cast<std::size_t>(p)]) << "period " << p;
    }
    GanttFixture f(data, 1, 10, 20);
    EXPECT_FALSE(f.chart->isValidPeriod(0, 6));
    // Validity follows the chart's own flag, unlike the visibility check above. As numbers (5, 5)
    // has the length 0; as dates it covers 5 to 6.
    f.chart->setHasOnlyDateComponents(true);
    EXPECT_TRUE(f.chart->isValidPeriod(0, 6));   // one whole day
}

// sortPeriods fills order with period indices. Two periods change places when start and end are
// both out of order: (5, 6), (1, 2), (3, 4) gives 1, 2, 0. For (1, 10), (2, 3) the starts are in
// order and just the ends are not, so nothing moves.
TEST(GanttChart, PeriodOrderSwapsOnlyWhenBothBoundsAreOutOfOrder) {
    struct Case {
        const char* name;
        std::wstring data;
        std::int16_t appearance;   // with reversed x below when set
        bool reverseX;
        std::vector<std::int32_t> order;
    };
    const Case cases[] = {
        {"ascending", L"ChartData(5 6 1 2 3 4)", 0, false, {1, 2, 0}},
        {"nested keeps input order", L"ChartData(1 10 2 3)", 0, false, {0, 1}},
        {"reversed x descends", L"ChartData(1 2 5 6 3 4)", 0, true, {1, 2, 0}},
        {"odd last value ignored", L"ChartData(3 4 1 2 9)", 0, false, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttFixture f(c.data, 1, 0, 10, c.appearance);
        // The direction is read from the axis when sortPeriods runs, so it can still be set after
        // the chart was built. On a reversed axis (1, 2), (5, 6), (3, 4) is put in falling order,
        // with starts 5, 3, 1, and that is 1, 2, 0 again.
        f.x->setDoReverseScaling(c.reverseX);
        std::vector<std::int32_t> order;
        // Five values make two periods. The trailing 9 in the last case has no partner, so no
        // index 2 may appear.
        f.chart->sortPeriods(0, order);
        EXPECT_EQ(order, c.order);
    }
}

TEST(GanttChart, WholeDaysAndReferenceTexts) {
    // Dates only: the larger value grows by one day, so d .. d + 2 spans three days.
    GanttFixture days(L"ChartData(2 4)", 1, 0, 10);
    // The flag has to be set before setUp so that the bar is laid out with it. At 30 units a day,
    // 2 to 4 becomes 2 to 5 and is 90 wide; as plain numbers it would be 60.
    days.chart->setHasOnlyDateComponents(true);
    days.chart->setUp();
    ASSERT_FALSE(days.chart->isError());
    const std::array<float, 4> r = days.chart->getSlotRect(0);
    EXPECT_FLOAT_EQ(r[2] - r[0], 3 * 30.0f);

    struct Case {
        std::wstring text;
        bool has;
        double value;
        std::int16_t code;
    };
    const Case cases[] = {
        // Below every value: the base then reports no reference value of its own.
        {L"null", false, 0.0, pzError::kNoError},
        {L"7.5", true, 7.5, pzError::kNoError},
        {L"not a date", false, 0.0, pzError::kSyntaxError},
    };
    for (const Case& c : cases) {
        // Copying wide characters one by one into a narrow string loses nothing here, because the
        // texts are plain ASCII.
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        GanttFixture f(L"ChartData(1 2)", 1, 0, 10);
        pzAssign options(&f.settings, pzFunction::kGanttChartOptions);
        options.addShort(1);
        options.addString(c.text);
        f.chart->assignOptions(&options);
        EXPECT_TRUE(f.chart->getShowConnectingLines());
        // assignOptions stores the reference as text, and setUpReferenceValue turns it into a
        // number. The value is noted between the two calls, so that a text that cannot be read can
        // be shown to leave it as it was.
        const double before = f.chart->getReferenceValue();
        f.chart->setUpReferenceValue();
        EXPECT_EQ(f.chart->getError()->getErrorCode(), c.code);
        if (c.code != pzError::kNoError) {
            EXPECT_EQ(f.chart->getError()->getLocation(), L"pzGanttChart/setUpReferenceValue/1");
            EXPECT_EQ(f.chart->getReferenceValue(), before);
        } else {
            EXPECT_EQ(f.chart->getHasReferenceValue(), c.has);
            if (c.has) {
                // An exact comparison works because 7.5 has an exact binary form.
                EXPECT_EQ(f.chart->getReferenceValue(), c.value);
            }
        }
        // An empty reference leaves the stored one.
        pzAssign again(&f.settings, pzFunction::kGanttChartOptions);
        again.addShort(0);
        again.addString(L"");
        f.chart->assignOptions(&again);
        EXPECT_EQ(f.chart->getReferenceArgument(), c.text);
    }
}

// With one section between bars the label shows the length, 7.5 - 2 = 5.5; with two it shows the
// ends themselves. An empty format and a rejected one both give an empty text and differ in the
// error code alone, so text and code are checked together.
TEST(GanttChart, PeriodLabelsShowLengthOrStartAndEnd) {
    using Trelvin::pzDataConstants;
    GanttFixture f(L"ChartData(2 7.5)", 1, 0, 10);
    struct Case {
        const char* name;
        std::wstring format;
        std::wstring text;
        std::int16_t code;
    };
    const Case cases[] = {
        {"default", L"DEFAULT_FORMAT", L"5.5", pzError::kNoError},
        {"one section: the length", L"|u| h", L"5.5 h", pzError::kNoError},
        {"two sections: start and end", L"from |u| to |u|", L"from 2 to 7.5", pzError::kNoError},
        {"empty", L"", L"", pzError::kNoError},
        {"rejected", L"|u", L"", pzError::kInvalidNumberFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One chart serves all the cases, so an error left by one case would show up in the next.
        // The rejected format has to stay last, because its error is read for the location after
        // the loop.
        f.chart->resetError();
        EXPECT_EQ(f.chart->formatLabel(pzDataConstants::kNumber, 2, 7.5, c.format), c.text);
        EXPECT_EQ(f.chart->getError()->getErrorCode(), c.code);
    }
    EXPECT_EQ(f.chart->getError()->getLocation(), L"pzGanttChart/formatLabel/1");
    f.chart->resetError();
    EXPECT_EQ(f.chart->formatLabel(7, 2, 7.5, L"as is"), L"as is");

    // Whole days: d .. d + 2 is a span of three days; with a time of day the exact span, the
    // chart's quarter of a day being six hours.
    const double d = 2460000.5 - 0.5;
    pzFormatDateTime dates(f.settings.getFormatSettings());
    const std::wstring threeDays = dates.diffToString(d, d + 3.0);
    // The two texts must differ, or the next check would also pass with the extra day left out.
    EXPECT_NE(threeDays, dates.diffToString(d, d + 2.0));
    EXPECT_EQ(f.chart->formatLabel(pzDataConstants::kDateTime, d, d + 2.0, L"DEFAULT_FORMAT"), threeDays);
    // The quarter of a day marks the end as a time and not a whole day, so no day is added: 2.25 *
    // 24 = 54 hours.
    EXPECT_EQ(f.chart->formatLabel(pzDataConstants::kDateTime, d, d + 2.25, L"DEFAULT_FORMAT"), L"54:00");

    // Drawn as the top layer of a labelled chart.
    GanttFixture drawn(L"ChartData(2 7.5 8 8)", 1, 0, 10, 2);
    // Appearance 2 turns the labels on, and their format comes from the answers, so it is set
    // before setUp and setUpLayers.
    drawn.answers.label->setString(L"DEFAULT_FORMAT");
    drawn.chart->setUp();
    pzLayerManager lm(&drawn.settings);
    EXPECT_FALSE(drawn.chart->setUpLayers(&lm));
    ASSERT_GE(lm.getNumOfLayers(), 2);
    // The highest index is drawn last and so lies on top. Of the two periods, (2, 7.5) is the one
    // with a length, and its label shows 5.5.
    const pzLayer* top = lm.getNthLayer(lm.getNumOfLayers() - 1);
    ASSERT_EQ(top->getTypeID(), pzLayer::kSeriesLabels);
    ASSERT_EQ(top->getNumOfShapes(), 1);   // (8, 8) has no length and no bar
    const auto* label = dynamic_cast<const pzLabelOLD*>(top->getNthShape(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText()->getInputString(), L"5.5");
}

TEST(GanttChart, ConnectingLineRunsAcrossTheBandAlongEachValueEnd) {
    // One category (band 75..225), x 0..10 on 0..300: periods (1, 3) and (5, 9) end at 90, 270.
    struct Case {
        const char* name;
        std::int16_t shape;
        std::vector<std::array<float, 2>> points;
    };
    const Case cases[] = {
        {"straight", pzLineShape::kPoly, {{90, 75}, {90, 225}, {270, 75}, {270, 225}}},
        {"steps", pzLineShape::kStep, {{90, 75}, {90, 225}, {90, 150}, {270, 150}, {270, 75}, {270, 225}}},
    };
    // With kPoly the line leaves the first period at (90, 225) and goes straight to (270, 75),
    // across the band. With kStep it returns to the middle of the band at 150, crosses there from
    // 90 to 270, and then runs along the second end from 75 to 225.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttFixture f(L"ChartData(1 3 5 9)", 1, 0, 10);
        f.answers.shape->setType(c.shape);
        pzAssign options(&f.settings, pzFunction::kGanttChartOptions);
        // One argument is enough to turn the connecting lines on; the reference text that may
        // follow is left out.
        options.addShort(1);
        f.chart->assignOptions(&options);
        f.chart->setUp();
        pzLayerManager lm(&f.settings);
        EXPECT_FALSE(f.chart->setUpLayers(&lm));
        ASSERT_GE(lm.getNumOfLayers(), 1);
        const pzLayer* lines = lm.getNthLayer(0);   // under the bars
        ASSERT_EQ(lines->getTypeID(), pzLayer::kSeriesLines);
        const pzPath2DOLD* path = nullptr;
        const pzLine2DOLD* base = nullptr;
        // The layer mixes two classes of shape, so the path and the base line are picked out by
        // class and not by position. If a class occurred twice, the last one would be kept.
        for (std::int32_t k = 0; k < lines->getNumOfShapes(); ++k) {
            if (auto* p = dynamic_cast<const pzPath2DOLD*>(lines->getNthShape(k))) path = p;
            if (auto* l = dynamic_cast<const pzLine2DOLD*>(lines->getNthShape(k))) base = l;
        }
        ASSERT_NE(path, nullptr);
        const std::vector<float> xs = path->getX();
        const std::vector<float> ys = path->getY();
        // The sizes are asserted first, because the loop runs to the length of the path and
        // indexes c.points with it.
        ASSERT_EQ(xs.size(), c.points.size());
        for (std::size_t k = 0; k < xs.size(); ++k) {
            EXPECT_FLOAT_EQ(xs[k], c.points[k][0]) << k;
            EXPECT_FLOAT_EQ(ys[k], c.points[k][1]) << k;
        }
        // The base line stands on the start side of the first bar (x of 1) across the band.
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->getX1(), 30);
        EXPECT_FLOAT_EQ(base->getX2(), 30);
        EXPECT_FLOAT_EQ(base->getY1(), 75);
        EXPECT_FLOAT_EQ(base->getY2(), 225);
    }
}

// The shadows of both categories come before the first body, so a shadow cannot fall on a
// neighbour's bar. Within each group category 1 comes before category 0. The labels share one
// layer, with the subtype -1 in place of a category.
TEST(GanttChart, ShadowsUnderBodiesLastCategoryFirstLabelsOnTop) {
    // Shadow (1) and label (2); every category has a shadow style.
    GanttFixture f(L"ChartData(1 3;4 9)", 2, 0, 10, 1 + 2);
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.answers.label->setString(L"DEFAULT_FORMAT");
    // Overriding getShadow lets the test decide which shadow the bars get. The fixture's own chart
    // is not drawn here; it served to read and set up the data.
    struct Shadowed : Gantt {
        using Gantt::Gantt;
        const pzShadowOLD* getShadow(std::int32_t, std::int32_t) const override { return shadow; }
        const pzShadowOLD* shadow = nullptr;
    };
    // The chart holds a bare pointer to the shadow, so the shadow is declared before the chart and
    // destroyed after it.
    const pzShadowOLD shadow(f.answers.fallback.shadowPaint.get(), 3, 4);
    pzAssign call(&f.settings, pzFunction::kGanttChart);
    call.addShort(1 + 2);
    Shadowed chart(f.answers, &call);
    chart.shadow = &shadow;
    // The data was read and set up in the fixture, so this second chart needs no more than the
    // placing before setUp.
    f.data.place(chart, 300, 300);
    chart.setUp();
    ASSERT_FALSE(chart.isError());
    pzLayerManager lm(&f.settings);
    EXPECT_FALSE(chart.setUpLayers(&lm));
    std::vector<std::pair<std::int32_t, std::int32_t>> ids;
    for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
        ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
    using L = pzLayer;
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesBarShadows, 1}, {L::kSeriesBarShadows, 0}, {L::kSeriesBars, 1},
        {L::kSeriesBars, 0},       {L::kSeriesLabels, -1}};
    EXPECT_EQ(ids, expected);
}

TEST(GanttChart, DumpWritesItsFieldsItsBarsOneLevelLowerAndTheBaseChart) {
    const pzbartest::LogFolder log(pztest::scratchDir("ganttlog"));
    GanttFixture f(L"ChartData(1 3;4 9;12 20)", 3, 0, 30);
    f.chart->setUp();
    ASSERT_FALSE(f.chart->isError());
    // Level 1 runs first, so that its expected count of zero bars cannot be upset by lines written
    // at level 2.
    for (const std::int16_t level : {std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE(level);
        // Logging is on just around the dump, and the lines are read once it is off again.
        pzLogFile::initDebugging(true);
        f.chart->dump(level, L"chart");
        pzLogFile::initDebugging(false);
        const std::vector<std::string> lines = log.lines();
        std::string missing;
        EXPECT_TRUE(pzbartest::inOrder(
            lines,
            {"float categoryGapPercent: ", "float seriesGapPercent: ", "float depthPercent: ", "float barWidthDC: ",
             "float categoryGapDC: ", "float seriesGapDC: ", "barLeftDC: ", "barTopDC: ", "barRightDC: ",
             "barBottomDC: ", "bool useRelativeDepth: ", "bool showConnectingLines: ", "bool hasOnlyDateComponents: ",
             "std::wstring referenceArgument: ", "short defaultLabelLocation:"},
            &missing))
            << missing;
        // Three bands of 100 units, half bar and half gap, give the 50 here.
        EXPECT_DOUBLE_EQ(pzbartest::loggedValue(lines, "float barWidthDC: "), 50);
        // Level 2 dumps each of the three bars at level 1: its corners and its direction
        // (towards the right: 4); level 1 leaves them out.
        const std::size_t bars = level == 2 ? 3 : 0;
        EXPECT_EQ(pzbartest::lineCount(lines, "float xDC[4],yDC[4]: "), bars);
        EXPECT_EQ(pzbartest::lineCount(lines, "short barDirection: 4"), bars);
        if (bars > 0) {
            // The bars have to be written before this entry, which follows the chart's own fields.
            EXPECT_LT(pzbartest::lineIndex(lines, "short barDirection: "),
                      pzbartest::lineIndex(lines, "short defaultLabelLocation:"));
        }
    }
}

} // namespace
