#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/styles/pzLabelStyle.h"
#include "chart/types/bar/pzBarChart1D.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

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

// A stacked-label style whose location the test picks.
class PlacedTotals : public pzLabelStyle {
public:
    PlacedTotals(const pzUserSettings* settings, std::int16_t where) : pzLabelStyle(settings, -1), mWhere(where) {}
    std::int16_t getLocation() const override { return mWhere; }

private:
    std::int16_t mWhere;
};

// A bar chart whose registry may hold a stacked-label style.
class LabelledBars : public Answering<pzBarChart1D> {
public:
    LabelledBars(const Answers& answers, pzAssign* call, const pzLabelStyle* totals)
        : Answering<pzBarChart1D>(answers, call), mTotals(totals) {}
    const pzLabelStyle* getStackedLabelStyle() const override { return mTotals; }
    bool hasStackedLabelStyle() const override { return mTotals != nullptr; }

private:
    const pzLabelStyle* mTotals;
};

struct Placed {
    std::wstring text;
    std::int32_t series;   // the layer's sub-type: -1 for totals
    std::array<float, 4> bounds;
};

// Vertical bars over two categories (x 0..2 on 0..200), values -10..10 on 0..300 so that a
// growing value moves to a growing device y; flags as the chart call takes them.
struct LabelFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 2, 0, 200);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, -10, 10, 0, 300);
    pzcharttest::DataChart data;
    std::unique_ptr<LabelledBars> chart;
    pzLayerManager lm{&settings};

    LabelFixture(const std::wstring& chartData, std::int16_t flags, const std::wstring& text,
                 const pzLabelStyle* totals = nullptr) {
        answers.x = x.get();
        answers.y = y.get();
        answers.labelText = text;
        answers.label->setString(text);
        pzAssign call(&settings, pzFunction::kBarChart1D);
        call.addShort(flags);
        chart = std::make_unique<LabelledBars>(answers, &call, totals);
        chart->setUserSettings(&settings);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 200, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
        chart->setUp();
        EXPECT_FALSE(chart->isError());
    }

    std::vector<Placed> labels() const {
        std::vector<Placed> out;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k) {
            const pzLayer* layer = lm.getNthLayer(k);
            if (layer->getTypeID() != pzLayer::kSeriesLabels) continue;
            for (std::int32_t n = 0; n < layer->getNumOfShapes(); ++n) {
                // Bounds are measured lazily, so reading them needs a non-const label.
                auto* label = const_cast<pzLabelOLD*>(dynamic_cast<const pzLabelOLD*>(layer->getNthShape(n)));
                EXPECT_NE(label, nullptr);
                if (label == nullptr) continue;
                Placed p{label->getText()->getInputString(), layer->getSubTypeID(), {}};
                label->getBounds(p.bounds.data());
                out.push_back(p);
            }
        }
        return out;
    }
    static std::vector<std::wstring> texts(const std::vector<Placed>& placed) {
        std::vector<std::wstring> out;
        for (const Placed& p : placed) out.push_back(p.text);
        return out;
    }
};

constexpr std::int16_t kLabel = 2;
constexpr std::int16_t kStacked = 16;

TEST(BarLabels, SecondFieldShowsTheShareOfTheStackOnlyWhenStacked) {
    // Series 0: 2, 1; series 1: 6, 3. Stacks 8 and 4; shares 25 % and 75 %.
    const std::wstring text = L"|i0| of |i0|%";
    LabelFixture stacked(L"ChartData(2 1;6 3)", kLabel + kStacked, text);
    EXPECT_FALSE(stacked.chart->setUpLayers(&stacked.lm));
    // Layers come from the last series to the first, above every bar layer.
    EXPECT_EQ(LabelFixture::texts(stacked.labels()),
              (std::vector<std::wstring>{L"6 of 75%", L"3 of 75%", L"2 of 25%", L"1 of 25%"}));
    EXPECT_EQ(stacked.lm.getTypeID(stacked.lm.getNumOfLayers() - 1), pzLayer::kSeriesLabels);

    LabelFixture sideBySide(L"ChartData(2 1;6 3)", kLabel, text);
    EXPECT_FALSE(sideBySide.chart->setUpLayers(&sideBySide.lm));
    EXPECT_EQ(LabelFixture::texts(sideBySide.labels()),
              (std::vector<std::wstring>{L"6 of |i0|%", L"3 of |i0|%", L"2 of |i0|%", L"1 of |i0|%"}));

    LabelFixture off(L"ChartData(2 1;6 3)", kStacked, text);
    EXPECT_FALSE(off.chart->setUpLayers(&off.lm));
    EXPECT_TRUE(off.labels().empty());
}

TEST(BarLabels, DefaultLocationCentresStackedLabelsAndPutsOthersBeyondTheValueEnd) {
    // One bar of 6 in category 0: from the reference (150) to 240 in device y.
    LabelFixture stacked(L"ChartData(6)", kLabel + kStacked, L"|i0|");
    EXPECT_FALSE(stacked.chart->setUpLayers(&stacked.lm));
    std::vector<Placed> placed = stacked.labels();
    ASSERT_EQ(placed.size(), 1u);
    const std::array<float, 4> bar = stacked.chart->getBarRect(0, 0);
    const float barMidX = (bar[0] + bar[2]) / 2;
    const float barMidY = (bar[1] + bar[3]) / 2;
    EXPECT_NEAR((placed[0].bounds[0] + placed[0].bounds[2]) / 2, barMidX, 1.0);
    EXPECT_NEAR((placed[0].bounds[1] + placed[0].bounds[3]) / 2, barMidY, 1.0);

    LabelFixture plain(L"ChartData(6)", kLabel, L"|i0|");
    EXPECT_FALSE(plain.chart->setUpLayers(&plain.lm));
    placed = plain.labels();
    ASSERT_EQ(placed.size(), 1u);
    // Beyond the value end, which lies at the larger y here (direction "bottom").
    EXPECT_EQ(plain.chart->getBarDirection(0, 0), pzAlignment::kBarDirectionBottom);
    EXPECT_GE(placed[0].bounds[1], 240.0f - 0.5f);
}

TEST(BarLabels, SkippedValuesAndFormatErrors) {
    // A zero and a missing value have no label; an empty text gives none and no error.
    LabelFixture gaps(L"ChartData(0 4)", kLabel, L"|i0|");
    EXPECT_FALSE(gaps.chart->setUpLayers(&gaps.lm));
    EXPECT_EQ(LabelFixture::texts(gaps.labels()), (std::vector<std::wstring>{L"4"}));

    LabelFixture empty(L"ChartData(3 4)", kLabel, L"");
    EXPECT_FALSE(empty.chart->setUpLayers(&empty.lm));
    EXPECT_TRUE(empty.labels().empty());

    // A single separator left for the share fails with the formatter's error and ends the step.
    LabelFixture broken(L"ChartData(3 4;1 1)", kLabel + kStacked, L"|i0| of |");
    EXPECT_TRUE(broken.chart->setUpLayers(&broken.lm));
    EXPECT_EQ(broken.chart->getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    EXPECT_TRUE(broken.labels().empty());
}

TEST(BarLabels, TotalsAndRunningTotalsAtTheStacksEnds) {
    // Item 0: 3, -4, 2 (positive stack 5 ends with series 2, negative -4 with series 1);
    // item 1: -2, 5, -1 (positive 5 ends with series 1, negative -3 with series 2).
    const std::wstring data = L"ChartData(3 -2;-4 5;2 -1)";
    struct Case {
        const char* name;
        std::int16_t where;
        std::vector<std::wstring> texts;
    };
    const pzUserSettings styleSettings;
    const Case cases[] = {
        {"totals out", pzAlignment::kTotalsOut, {L"-4", L"5", L"5", L"-3"}},
        {"totals on the edge", pzAlignment::kTotalsEdge, {L"-4", L"5", L"5", L"-3"}},
        {"running totals", pzAlignment::kRunningTotalsOut, {L"3", L"-4", L"5", L"-2", L"5", L"-3"}},
        {"no totals", 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedTotals totals(&styleSettings, c.where);
        // Segment labels are off (empty text); only the totals' layer carries labels.
        LabelFixture f(data, kLabel + kStacked, L"", &totals);
        f.chart->setDefaultLabelLocation(pzAlignment::kBarCenter);
        EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
        const std::vector<Placed> placed = f.labels();
        EXPECT_EQ(LabelFixture::texts(placed), c.texts);
        for (const Placed& p : placed) EXPECT_EQ(p.series, -1);
    }

    // Totals outside the stacks: the positive one beyond y(5) = 225, the negative one before
    // y(-4) = 90.
    PlacedTotals totals(&styleSettings, pzAlignment::kTotalsOut);
    LabelFixture f(data, kLabel + kStacked, L"", &totals);
    EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
    const std::vector<Placed> placed = f.labels();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_LE(placed[0].bounds[3], 90.0f + 0.5f);    // -4, item 0
    EXPECT_GE(placed[1].bounds[1], 225.0f - 0.5f);   // 5, item 0
    EXPECT_GE(placed[2].bounds[0], 100.0f);          // item 1 lies in the second category
}

} // namespace
