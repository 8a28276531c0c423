#include "chart/styles/pzLabelStyle.h"
#include "chart/types/pie/pzPieChartLabels.h"
#include "errors/pzError.h"
#include "graphics/pzAuxiliaryLine2D.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

namespace {

// A label style whose values between lower and upper get labels.
void limit(pzUserSettings& settings, pzLabelStyle& style, double lower, double upper) {
    pzAssign call(&settings, pzFunction::kLabelOptions);
    call.addVoid();
    call.addVoid();
    call.addVoid();
    call.addDouble(lower);
    call.addDouble(upper);
    style.assignOptions(&call);
}

std::vector<std::int32_t> iota(std::size_t n) {
    std::vector<std::int32_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::int32_t>(i);
    return v;
}

std::wstring textOf(const pzLabelOLD* label) {
    return label != nullptr && label->getText() != nullptr ? label->getText()->getInputString() : L"<none>";
}

} // namespace

TEST(PieLabels, TextsTakeTheValueThenThePercentageAndCycle) {
    pzUserSettings settings;
    pzLabelStyle style(&settings, 0);
    {
        // Two inner texts on five slices alternate by data item.
        pzPieChartLabels labels(&settings);
        pzAssign call(&settings, pzFunction::kPieChartInnerLabelTexts);
        call.addString(L"A");
        call.addString(L"B");
        labels.assignInnerLabelTexts(&call);
        const std::vector<double> values = {1, 2, 3, 4, 5};
        labels.setUpLabelFlags(values, &style, 15);
        labels.setUpInnerLabels(values, iota(5), 15);
        ASSERT_FALSE(labels.isError());
        const wchar_t* expected[] = {L"A", L"B", L"A", L"B", L"A"};
        for (std::int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(textOf(labels.getNthInnerLabel(i)), expected[i]) << i;
    }
    {
        // The first placeholder shows the value, the second the share of the total.
        pzPieChartLabels labels(&settings);
        pzAssign call(&settings, pzFunction::kPieChartInnerLabelTexts);
        call.addString(L"|u| of |u|");
        labels.assignInnerLabelTexts(&call);
        const std::vector<double> values = {25, 175};
        labels.setUpLabelFlags(values, &style, 200);
        labels.setUpInnerLabels(values, iota(2), 200);
        ASSERT_FALSE(labels.isError());
        EXPECT_EQ(textOf(labels.getNthInnerLabel(0)), L"25 of 12.5");
    }
    {
        // A lone bar is a broken template: the step stops with the format error.
        pzPieChartLabels labels(&settings);
        pzAssign call(&settings, pzFunction::kPieChartInnerLabelTexts);
        call.addString(L"x | y");
        labels.assignInnerLabelTexts(&call);
        const std::vector<double> values = {25, 175};
        labels.setUpLabelFlags(values, &style, 200);
        labels.setUpInnerLabels(values, iota(2), 200);
        ASSERT_TRUE(labels.isError());
        EXPECT_EQ(labels.getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    }
    {
        // Outer labels come from the series label style: "|u|" shows the value.
        pzPieChartLabels labels(&settings);
        const std::vector<double> values = {30, 20, 10};
        labels.setUpLabelFlags(values, &style, 60);
        labels.setUpOuterLabels(values, iota(3), &style, 60);
        ASSERT_FALSE(labels.isError());
        EXPECT_EQ(textOf(labels.getNthOuterLabel(1)), L"20");
    }
}

TEST(PieLabels, LimitsHideLabelsByValueOrByShare) {
    pzUserSettings settings;
    struct Case {
        bool relative;
        std::vector<double> values;
        std::vector<std::int16_t> flags;
    };
    const Case cases[] = {
        {false, {5, 15, 25}, {0, 1, 0}},
        // 5 %, 15 % and 80 % of 100: the same limits on the shares.
        {true, {5, 15, 80}, {0, 1, 0}},
        {true, {50, 150, 800}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        pzLabelStyle style(&settings, 0);
        limit(settings, style, 10, 20);
        pzPieChartLabels labels(&settings);
        pzAssign options(&settings, pzFunction::kPieChartLabelOptions);
        options.addShort(c.relative ? 1 : 0);
        labels.assignLabelOptions(&options);
        double total = 0;
        for (double v : c.values)
            total += v;
        labels.setUpLabelFlags(c.values, &style, total);
        EXPECT_EQ(labels.getLabelFlags(), c.flags);
    }
    // Default limits show everything.
    pzLabelStyle open(&settings, 0);
    pzPieChartLabels labels(&settings);
    labels.setUpLabelFlags({1e-9, 1e9}, &open, 1e9);
    EXPECT_EQ(labels.getLabelFlags(), (std::vector<std::int16_t>{1, 1}));
}

TEST(PieLabels, TheCentreTextIsFormattedFromItsTemplateOnEveryRun) {
    pzUserSettings settings;
    pzPieChartLabels labels(&settings);
    pzAssign call(&settings, pzFunction::kPieChartCenterLabelText);
    call.addString(L"Sum |u| (|0.0|)");
    labels.assignCenterLabelText(&call);
    ASSERT_NE(labels.getCenterLabel(), nullptr);
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        labels.setUpCenterLabel(300 + (run == 5 ? 12 : 0));
        EXPECT_EQ(textOf(labels.getCenterLabel()), run == 5 ? L"Sum 312 (|0.0|)" : L"Sum 300 (|0.0|)");
    }
    EXPECT_EQ(labels.getCenterTemplate(), L"Sum |u| (|0.0|)");
    // The offsets call makes no centre label.
    pzPieChartLabels bare(&settings);
    pzAssign offsets(&settings, pzFunction::kPieChartCenterLabelOptions);
    offsets.addFloat(3);
    offsets.addFloat(4);
    bare.assignCenterLabelOptions(&offsets);
    EXPECT_EQ(bare.getCenterLabel(), nullptr);
    EXPECT_FLOAT_EQ(bare.getCenterLabelVOffset(), 4.0f);
}

TEST(PieLabels, LeaderLinesStackEveryShownOuterLabelOnItsSide) {
    pzUserSettings settings;
    pzLabelStyle style(&settings, 0);
    // Slice 3 is hidden by the limits; it lies between shown labels of the right side.
    limit(settings, style, 1.5, 1e9);
    pzPieChartLabels labels(&settings);
    pzAssign aux(&settings, pzFunction::kPieChartAuxLines);
    labels.assignAuxLines(&aux);
    ASSERT_NE(labels.getAuxReferenceLine(), nullptr);
    const std::vector<double> values = {2, 2, 2, 1, 2, 2, 20};
    const std::vector<float> mids = {80, 84, 88, 92, 96, 100, 270};
    labels.setUpLabelFlags(values, &style, 31);
    labels.setUpOuterLabels(values, iota(values.size()), &style, 31);
    ASSERT_FALSE(labels.isError());
    const std::array<float, 4> frame = {100, 100, 300, 300};
    const std::array<float, 2> center = {200, 200};
    labels.setUpLabelPositions(frame, center, frame, mids, {}, nullptr, 1.0f, true);
    ASSERT_FALSE(labels.isError());
    const auto& sides = labels.getAuxLineLabelLocations();
    EXPECT_EQ(sides[0], 3);    // right
    EXPECT_EQ(sides[3], -1);   // hidden
    EXPECT_EQ(sides[6], 1);    // left
    // Every shown label hangs right of one common anchor and has a leader line to its slice.
    std::vector<std::array<float, 2>> spans;
    float gap = 0;
    for (std::int32_t i = 0; i < 6; ++i) {
        if (i == 3)
            continue;
        SCOPED_TRACE(i);
        pzLabelOLD* label = labels.getNthOuterLabel(i);
        ASSERT_NE(label, nullptr);
        gap = labels.labelGapFor(label->getText()->getFont()->getStringHeight());
        float b[4];
        label->getBounds(b);
        EXPECT_GT(b[0], 300.0f);
        spans.push_back({b[1], b[3]});
        const pzAuxiliaryLine2D* line = label->getAuxiliaryLine();
        ASSERT_NE(line, nullptr);
        float p2[2];
        line->getP2(p2);
        EXPECT_FLOAT_EQ(p2[0], labels.getAuxLineHEndPositions()[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(p2[1], labels.getAuxLineVEndPositions()[static_cast<std::size_t>(i)]);
    }
    // Stacked without overlap, at least the gap apart.
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k)
        EXPECT_GE(spans[k][0] - spans[k - 1][1], gap - 0.5f) << k;
    // The hidden slice's label is not drawn.
    pzLayer layer(pzLayer::kSeriesLabels, 0, frame.data());
    labels.addToLayer(layer);
    EXPECT_EQ(layer.getNumOfShapes(), 6);
    // Bounds unite the shown labels only.
    float bounds[4];
    labels.getBounds(bounds);
    EXPECT_GT(bounds[2], 300.0f);
    EXPECT_LT(bounds[0], 100.0f);
}

TEST(PieLabels, GapIsAWholeShareOfTheFontHeight) {
    pzUserSettings settings;
    pzPieChartLabels labels(&settings);
    EXPECT_FLOAT_EQ(labels.labelGapFor(12.0f), 2.0f);
    EXPECT_FLOAT_EQ(labels.labelGapFor(10.0f), 1.0f);
}

TEST(PieLabels, HalfwayDownGoesRightAndTheNearestLabelStartsItsColumn) {
    pzUserSettings settings;
    pzLabelStyle style(&settings, 0);
    const std::array<float, 4> frame = {100, 100, 300, 300};
    const std::array<float, 2> center = {200, 200};
    const auto laidOut = [&](pzPieChartLabels& labels, const std::vector<float>& mids) {
        pzAssign aux(&settings, pzFunction::kPieChartAuxLines);
        labels.assignAuxLines(&aux);
        const std::vector<double> values(mids.size(), 1.0);
        const auto total = static_cast<double>(mids.size());
        labels.setUpLabelFlags(values, &style, total);
        labels.setUpOuterLabels(values, iota(values.size()), &style, total);
        labels.setUpLabelPositions(frame, center, frame, mids, {}, nullptr, 1.0f, true);
        return !labels.isError();
    };
    {
        // Right up to six o'clock included, left past it.
        pzPieChartLabels labels(&settings);
        ASSERT_TRUE(laidOut(labels, {0, 90, 180, 180.5f, 270, 359}));
        const std::vector<std::int16_t> sides = {3, 3, 3, 1, 1, 1};
        EXPECT_EQ(labels.getAuxLineLabelLocations(), sides);
    }
    // Two labels close to three o'clock overlap: the one nearer the pie's middle height keeps
    // its height at its slice, the other moves away. At equal distances the lower one stays.
    struct Case {
        const char* name;
        std::vector<float> mids;   // above, below
        std::size_t stays;
    };
    const Case cases[] = {
        {"tie", {88, 92}, 1},
        {"upper nearer", {89, 92}, 0},
        {"lower nearer", {88, 91}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzPieChartLabels labels(&settings);
        ASSERT_TRUE(laidOut(labels, c.mids));
        const auto& ends = labels.getAuxLineVEndPositions();
        const std::size_t moved = 1 - c.stays;
        // The premise: the slices' ends lie as near the middle height (200) as the case says.
        const float staysOff = std::abs(ends[c.stays] - 200.0f);
        const float movedOff = std::abs(ends[moved] - 200.0f);
        if (c.stays == 1 && c.mids[0] + c.mids[1] == 180.0f)
            EXPECT_FLOAT_EQ(staysOff, movedOff);
        else
            EXPECT_LT(staysOff, movedOff);
        float bounds[2][4];
        for (std::size_t i = 0; i < 2; ++i)
            labels.getNthOuterLabel(static_cast<std::int32_t>(i))->getBounds(bounds[i]);
        const auto middleOf = [&](std::size_t i) { return (bounds[i][1] + bounds[i][3]) / 2.0f; };
        EXPECT_NEAR(middleOf(c.stays), ends[c.stays], 1.0f);
        EXPECT_GT(std::abs(middleOf(moved) - ends[moved]), 1.0f);
        // Stacked without overlap, the upper above the lower.
        EXPECT_LT(bounds[0][3], bounds[1][1]);
    }
}
