/*
 * Checks how pzBarChart2D sizes and places bars on a numeric or date x axis, and what it reports
 * when the axis has no slot or debugging is on. XYBarFixture wires two axis scalings, parsed data
 * and a chart together, and the test calls setUp before it reads geometry or the error. The first
 * data row gives the x values and the second the only chart series, so series 0 stands for the row
 * 4 5 6. The date flag of the x scaling shifts the bars and changes how slots are counted.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "pzBarLogLines.h"

#include "base/pzLogFile.h"
#include "chart/types/bar/pzBarChart2D.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;
using pzbartest::inOrder;
using pzbartest::lineIndex;
using pzbartest::loggedValue;

namespace {

using XYBars = Answering<pzBarChart2D>;

// An XY bar chart with the x axis 0..xMax across 0..300 and values 0..10 across 0..300.
struct XYBarFixture {
    // Declaration order matters: the chart is destroyed first, then the data, scalings, answers
    // and settings it was set up with.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 300);
    pzcharttest::DataChart data;
    std::unique_ptr<XYBars> chart;

    XYBarFixture(const std::wstring& chartData, double xMax, bool dates) {
        x = fixedScaling(pzAxisScaling::kLinear, 0, xMax, 0, 300);
        // Has to be set before the chart's set-up, where the flag decides on which side of its x
        // value a bar stands and how many slots there are.
        x->setHasDateComponents(dates);
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kBarChart2D);
        // Only the appearance is passed, so the gaps keep their defaults of 100 % and 0.
        call.addShort(0);
        chart = std::make_unique<XYBars>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 300, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
    }
};

TEST(BarChart2D, BarsFillTheUnitEndingAtANumberOrStartingAtADate) {
    struct Case {
        const char* name;
        bool dates;
        float first[2];
        float last[2];
    };
    // A unit is 300 / 3 = 100 wide and a bar 50, centred in it. For x = 1 the unit is 0..100 on a
    // number axis, giving 25..75, and 100..200 on a date axis, giving 125..175. The last date bar,
    // 325..375, lies past the plot's right edge at 300, as getBarRect does not clip.
    for (const Case& c : {Case{"numbers", false, {25, 75}, {225, 275}}, Case{"dates", true, {125, 175}, {325, 375}}}) {
        SCOPED_TRACE(c.name);
        XYBarFixture f(L"ChartData(1 2 3;4 5 6)", 3, c.dates);
        f.chart->setUp();
        ASSERT_FALSE(f.chart->isError());
        EXPECT_EQ(f.chart->getID(), pzChartKind::kBarChart2D);
        EXPECT_DOUBLE_EQ(f.chart->getMinIntervalValueUC(), 1);
        EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 50);
        EXPECT_FLOAT_EQ(f.chart->getIntervalWidthAtSetUpDC(), 100);
        EXPECT_FLOAT_EQ(f.chart->getBarRect(0, 0)[0], c.first[0]);
        EXPECT_FLOAT_EQ(f.chart->getBarRect(0, 0)[2], c.first[1]);
        EXPECT_FLOAT_EQ(f.chart->getBarRect(0, 2)[0], c.last[0]);
        EXPECT_FLOAT_EQ(f.chart->getBarRect(0, 2)[2], c.last[1]);
    }
}

TEST(BarChart2D, DateAxisCountsItsWholeUnits) {
    // A date axis over 10.5 units has 10 slots: f = 10 / 10.5, units = 20.
    XYBarFixture f(L"ChartData(1 2 3;4 5 6)", 10.5, true);
    f.chart->setUp();
    ASSERT_FALSE(f.chart->isError());
    // One series with a gap of 100 % takes 2 units per slot, so 10 slots make 20 units. The factor
    // 10 / 10.5 accounts for the half unit without a slot, giving about 14.29 instead of 15.
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), static_cast<float>(10.0 / 10.5 * 300 / 20));
}

TEST(BarChart2D, ZeroUnitsFailAtTheirOwnLocation) {
    // A date axis of less than one unit has no slot.
    XYBarFixture f(L"ChartData(1 2 3;4 5 6)", 0.5, true);
    f.chart->setUp();
    // The span of 0.5 holds 0 whole units, which makes the unit count 0; set-up then ends with an
    // error stored on the chart.
    ASSERT_TRUE(f.chart->isError());
    EXPECT_EQ(f.chart->getError()->getErrorCode(), pzError::kDivisionByZero);
    EXPECT_EQ(f.chart->getError()->getLocation(), L"pzBarChart2D/setUpBarDimensions/2");
}

TEST(BarChart2D, DebugLogShowsTheBarDimensionStepsAndTheFields) {
    // Declared outside the loop, so one folder serves both cases and outlives their fixtures.
    const pzbartest::LogFolder log(pztest::scratchDir("xybarlog"));
    struct Case {
        const char* name;
        bool dates;
        double xMax;
        double categories;
        double units;
        double barWidth;
    };
    // Numbers: c = 3 items, 6 units of 50. Dates over 10.5 units: 10 whole units, 20 units
    // of (10 / 10.5) x 300 / 20; the date axis also shows its span.
    const Case cases[] = {{"numbers", false, 3, 3, 6, 50}, {"dates", true, 10.5, 10, 20, 10.0 / 10.5 * 300 / 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XYBarFixture f(L"ChartData(1 2 3;4 5 6)", c.xMax, c.dates);
        // Logging covers set-up and the dump, and goes off before the checks so that a failing
        // ASSERT cannot leave it on.
        pzLogFile::initDebugging(true);
        f.chart->setUp();
        f.chart->dump(1, L"chart");
        pzLogFile::initDebugging(false);
        ASSERT_FALSE(f.chart->isError());
        const std::vector<std::string> lines = log.lines();
        EXPECT_DOUBLE_EQ(loggedValue(lines, "mMinIntervalValueUC: "), 1);
        const std::size_t limits = lineIndex(lines, "minValueUC,maxValueUC: ");
        // An index of lines.size() means the label was not found, so this guards the element
        // access that follows.
        ASSERT_LT(limits, lines.size());
        std::istringstream both(lines[limits].substr(std::string("minValueUC,maxValueUC: ").size()));
        // The expected lower limit is 0, so a start value of 0 would hide an empty entry. If
        // nothing follows the label, the extraction leaves -1 in place and the check fails.
        double lo = -1.0;
        double hi = -1.0;
        both >> lo >> hi;
        EXPECT_DOUBLE_EQ(lo, 0);
        EXPECT_DOUBLE_EQ(hi, c.xMax);
        // The span is logged for a date axis only, so the label's presence has to equal the flag.
        EXPECT_EQ(lineIndex(lines, "dUC: ") != lines.size(), c.dates);
        EXPECT_DOUBLE_EQ(loggedValue(lines, "numOfChartSeries: "), 1);
        EXPECT_DOUBLE_EQ(loggedValue(lines, "numOfCategories: "), c.categories);
        EXPECT_DOUBLE_EQ(loggedValue(lines, "sumOfCategoryGaps: "), c.categories);   // gap of 100 %
        EXPECT_DOUBLE_EQ(loggedValue(lines, "sumOfSeriesGaps: "), 0);
        // Units are categories x series + category gaps + series gaps: 3 + 3 + 0 = 6 for numbers
        // and 10 + 10 + 0 = 20 for dates.
        EXPECT_DOUBLE_EQ(loggedValue(lines, "c: "), c.units);
        EXPECT_DOUBLE_EQ(loggedValue(lines, "getIntervalAxisLengthDC(): "), 300);
        // The width of one x unit is 100 for numbers and 300 / 10.5, about 28.57, for dates. The
        // value comes back from printed text, hence the tolerance.
        EXPECT_NEAR(loggedValue(lines, "getIntervalWidthDC(): "), 300 / c.xMax, 1e-4);
        EXPECT_NEAR(loggedValue(lines, "barWidthDC: "), c.barWidth, 1e-4);
        // A gap of 100 % is as wide as the bar itself.
        EXPECT_NEAR(loggedValue(lines, "categoryGapDC: "), c.barWidth, 1e-4);
        // The dump: the bar fields in declaration order, the x unit after the depth and the
        // smallest x value last, then the base chart's.
        std::string missing;
        EXPECT_TRUE(inOrder(lines,
                            {"float categoryGapPercent: ", "float seriesGapPercent: ", "float depthPercent: ",
                             "float mIntervalWidthDC: ", "float barWidthDC: ", "float categoryGapDC: ",
                             "float seriesGapDC: ", "barLeftDC: ", "barTopDC: ", "barRightDC: ", "barBottomDC: ",
                             "bool doForceIntegerBarWidth: ", "bool useRelativeDepth: ", "bool showConnectingLines: ",
                             "bool doSplitColors: ", "double mMinIntervalValueUC: ", "short defaultLabelLocation:"},
                            &missing))
            << missing;
        // The dumped field has to agree with the unit width logged during set-up.
        EXPECT_NEAR(loggedValue(lines, "float mIntervalWidthDC: "), 300 / c.xMax, 1e-4);
        EXPECT_DOUBLE_EQ(loggedValue(lines, "double mMinIntervalValueUC: "), 1);
    }
}

}  // namespace
