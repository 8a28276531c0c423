/*
 * Checks how a chart's style queries travel from pzBaseChart to the style registry and back. One
 * test puts a recording registry behind a bare chart and compares the indices that arrive there
 * with the zero-based ones the caller passed, then shows that the chart's own shadow flag comes
 * first. The other uses a plain registry together with real chart data, so that label texts are
 * formatted from the values. In both, setReferences has to precede the queries because it hands
 * the chart its registry.
 */
#include "../pzChartTestData.h"

#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/pzBaseChartParameters.h"
#include "geometry/pzAlignment.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BareChart : public pzBaseChart {
public:
    std::int16_t getID() const override { return 0; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    void setUp() override {}
    bool setUpLayers(pzLayerManager*) override { return false; }
    void assignOptions(pzAssign*) override {}
};

// The registry with its default styles, noting the indices it is asked for.
class RecordingStyles : public pzStyleManager {
public:
    explicit RecordingStyles(const pzUserSettings* settings) : pzStyleManager(settings) {}
    const pzLineStyle* getLineStyle(std::int32_t s) const override {
        asked.push_back("line " + std::to_string(s));
        return pzStyleManager::getLineStyle(s);
    }
    const pzLineStyle* getLineStyle(std::int32_t s, std::int32_t i) const override {
        asked.push_back("line " + std::to_string(s) + "/" + std::to_string(i));
        return pzStyleManager::getLineStyle(s, i);
    }
    // Answers true without asking the base class, so a false result from the chart can only come
    // from the chart's own flag.
    bool hasShadows(std::int32_t s) const override {
        asked.push_back("shadows " + std::to_string(s));
        return true;
    }
    mutable std::vector<std::string> asked;
};

} // namespace

TEST(BaseChartStyles, SeriesAndItemsReachTheRegistryCountedFromOne) {
    pzUserSettings settings;
    RecordingStyles styles(&settings);
    BareChart chart;
    chart.setReferences(nullptr, nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);

    EXPECT_NE(chart.getLinePaint(0), nullptr);
    EXPECT_NE(chart.getLineStroke(2), nullptr);
    EXPECT_NE(chart.getLineStyle(0, 0), nullptr);
    // Paint and stroke both arrive as a request for the whole line style, so each leaves one
    // "line" entry: series 0 becomes 1, series 2 becomes 3, and series 0 with item 0 becomes 1/1.
    EXPECT_EQ(styles.asked, (std::vector<std::string>{"line 1", "line 3", "line 1/1"}));

    // Shadows and symbols need the chart's own flag whatever the registry holds.
    styles.asked.clear();
    EXPECT_FALSE(chart.hasShadows(0));
    EXPECT_FALSE(chart.hasLineShadows(0));
    EXPECT_TRUE(styles.asked.empty());
    EXPECT_FALSE(chart.hasSymbols(0));
    chart.setHasShadow(true);
    EXPECT_TRUE(chart.hasShadows(4));
    EXPECT_EQ(styles.asked, (std::vector<std::string>{"shadows 5"}));

    // The widest shadow offsets stay on their side of 0.
    float o[4] = {9, 9, -9, -9};
    // The array starts with values on the wrong side of 0, so a call that left it untouched would
    // fail the four checks.
    chart.getMaxShadowOffsets(o);
    EXPECT_LE(o[0], 0.0f);
    EXPECT_LE(o[1], 0.0f);
    EXPECT_GE(o[2], 0.0f);
    EXPECT_GE(o[3], 0.0f);
}

TEST(BaseChartStyles, DefaultLabelStyleFormatsEveryItem) {
    pzUserSettings settings;
    pzStyleManager styles(&settings);
    pzcharttest::DataChart data;
    ASSERT_EQ(data.read(L"ChartData(12.5 -3)"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    ASSERT_EQ(data.setUp(p), L"");
    BareChart chart;
    chart.setUserSettings(&settings);
    chart.setReferences(data.manager.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);

    ASSERT_NE(chart.getLabel(0, 1), nullptr);
    // Item 5 lies past the two items read above; the label text comes from the style and doesn't
    // depend on the item existing.
    EXPECT_EQ(chart.getLabelString(0, 5), L"DEFAULT_FORMAT");
    EXPECT_EQ(chart.evaluateLabelString(0, 0, {1}), L"12.5");
    EXPECT_EQ(chart.evaluateLabelString(0, 1, {1}), L"-3");
    EXPECT_FALSE(chart.isError());
    EXPECT_TRUE(chart.isValidLabel(0, 12.5));
    EXPECT_EQ(chart.getLabelLocation(0, 0), Trelvin::pzAlignment::kTopRight);
    // The default label style leaves the location to the chart, so changing the chart's default is
    // enough to move the label.
    chart.setDefaultLabelLocation(Trelvin::pzAlignment::kCenterCenter);
    EXPECT_EQ(chart.getLabelLocation(0, 0), Trelvin::pzAlignment::kCenterCenter);
    EXPECT_FALSE(chart.hasStackedLabelStyle());
    EXPECT_FALSE(chart.isStylesError());
}
