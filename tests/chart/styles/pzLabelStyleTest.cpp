/*
 * Checks label styles from two sides: records filled from script calls, and the static functions
 * that place a label box beside or inside an oval. The record tests build a call with
 * makeRecordCall, hand it to assign and read the result back through the getters. The placement
 * tests need no record; they pass centre, radii, angle, box size and gap, and compare the returned
 * left-top corner with plain geometry. Angles are radians running clockwise from twelve o'clock,
 * and y grows downwards.
 */
#include "chart/styles/pzLabelStyle.h"
#include "pzStyleTestCalls.h"

#include "script/pzFunction.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

using styletest::Empty;
using styletest::makeRecordCall;
using styletest::Numbers;

namespace {
// Each link of the chain is dereferenced unchecked, so n must name an existing label; the tests
// look at the label count first.
std::wstring textOf(const pzLabelStyle& style, std::int32_t n) {
    return style.getLabels()->getNthLabel(n)->getText()->getInputString();
}

// Each argument stands for one label, so an Empty holds its place in the row. The ASSERT leaves
// only this helper when it fails, and the calling test runs on.
void giveTexts(pzLabelStyle& style, const std::vector<styletest::Arg>& texts) {
    auto call = makeRecordCall(pzFunction::kLabelTexts, texts);
    style.assign(call.get());
    ASSERT_FALSE(style.isError());
}

constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

TEST(LabelStyle, DefaultsAndTheStackedTotalsLocation) {
    const pzLabelStyle style(nullptr, 1);
    ASSERT_NE(style.getLabels(), nullptr);
    EXPECT_EQ(style.getLabels()->getNumOfLabels(), 1);
    EXPECT_EQ(textOf(style, 0), L"DEFAULT_FORMAT");
    EXPECT_EQ(style.getLocation(), -1);
    EXPECT_FLOAT_EQ(style.getXOffset(), 0.0f);
    EXPECT_FLOAT_EQ(style.getYOffset(), 0.0f);
    // The limits start at the largest finite doubles and are inclusive, so both extremes pass,
    // while NaN fails.
    EXPECT_DOUBLE_EQ(style.getLowerLimit(), -1.7976931348623157e308);
    EXPECT_DOUBLE_EQ(style.getUpperLimit(), 1.7976931348623157e308);
    EXPECT_TRUE(style.isValidValue(1.7976931348623157e308));
    EXPECT_TRUE(style.isValidValue(-1.7976931348623157e308));
    EXPECT_FALSE(style.isValidValue(std::numeric_limits<double>::quiet_NaN()));

    // Series -1 stands for the stacked totals and starts at location 1 instead of -1.
    const pzLabelStyle stacked(nullptr, -1);
    EXPECT_EQ(stacked.getLocation(), 1);
}

TEST(LabelStyle, OptionsTakeTheirDefaultsWhenEmpty) {
    for (std::int32_t series : {1, -1}) {
        SCOPED_TRACE(series);
        pzLabelStyle style(nullptr, series);
        // The arguments are location, x offset, y offset, lower limit and upper limit. With limits
        // 0 and 100, the value 100.0 still passes while -0.5 and 100.5 do not.
        auto full = makeRecordCall(pzFunction::kLabelOptions,
                                   {Numbers{5}, Numbers{2}, Numbers{-3}, Numbers{0}, Numbers{100}});
        style.assign(full.get());
        EXPECT_EQ(style.getLocation(), 5);
        EXPECT_FLOAT_EQ(style.getXOffset(), 2.0f);
        EXPECT_FLOAT_EQ(style.getYOffset(), -3.0f);
        EXPECT_FALSE(style.isValidValue(-0.5));
        EXPECT_TRUE(style.isValidValue(100.0));
        EXPECT_FALSE(style.isValidValue(100.5));

        // Arguments missing from the end count as empty, so offsets and limits fall back too and
        // nothing of the full call survives. Only the location default depends on the series.
        auto locationOnly = makeRecordCall(pzFunction::kLabelOptions, {Empty{}});
        style.assign(locationOnly.get());
        EXPECT_EQ(style.getLocation(), series == -1 ? 1 : -1);
        EXPECT_FLOAT_EQ(style.getXOffset(), 0.0f);
        EXPECT_DOUBLE_EQ(style.getLowerLimit(), -1.7976931348623157e308);
        EXPECT_DOUBLE_EQ(style.getUpperLimit(), 1.7976931348623157e308);
    }
}

TEST(LabelStyle, TextsGrowTheLabelsAndShrinkingKeepsTheLastOne) {
    pzLabelStyle style(nullptr, 1);
    giveTexts(style, {std::wstring(L"A"), Empty{}, std::wstring(L"C")});
    ASSERT_EQ(style.getLabels()->getNumOfLabels(), 3);
    EXPECT_EQ(textOf(style, 0), L"A");
    EXPECT_EQ(textOf(style, 1), L"DEFAULT_FORMAT");
    EXPECT_EQ(textOf(style, 2), L"C");

    // One text over three labels leaves two: X replaces the text of the first, and the old last
    // label C moves up behind it. Shrinking thus keeps one label more than there are texts.
    giveTexts(style, {std::wstring(L"X")});
    ASSERT_EQ(style.getLabels()->getNumOfLabels(), 2);
    EXPECT_EQ(textOf(style, 0), L"X");
    EXPECT_EQ(textOf(style, 1), L"C");

    // Growing from two labels to three gives exactly three. The call without texts then shrinks to
    // zero texts plus the kept last label, R.
    giveTexts(style, {std::wstring(L"P"), std::wstring(L"Q"), std::wstring(L"R")});
    giveTexts(style, {});
    ASSERT_EQ(style.getLabels()->getNumOfLabels(), 1);
    EXPECT_EQ(textOf(style, 0), L"R");
}

TEST(LabelStyle, LabelsRepeatCyclicallyOverTheItems) {
    pzLabelStyle style(nullptr, 1);
    giveTexts(style, {std::wstring(L"A"), std::wstring(L"B")});
    // With two labels, 5 wraps to 1 and 4 to 0, and -1 counts back to the last label. Comparing
    // pointers shows that the stored label itself is returned.
    EXPECT_EQ(style.getNthLabel(5), style.getLabels()->getNthLabel(1));
    EXPECT_EQ(style.getNthLabel(4), style.getLabels()->getNthLabel(0));
    EXPECT_EQ(style.getNthLabel(-1), style.getLabels()->getNthLabel(1));
    // Without labels there is no count to wrap by, so the lookup must give null.
    style.deleteLabels();
    EXPECT_EQ(style.getNthLabel(0), nullptr);
}

TEST(LabelStyle, FontAndBackgroundCallsReachEveryLabelAndLeaveTheOffset) {
    pzLabelStyle style(nullptr, 1);
    giveTexts(style, {std::wstring(L"A"), std::wstring(L"B"), std::wstring(L"C")});
    for (std::int32_t fn :
         {pzFunction::kLabelStyle, pzFunction::kLabelBackground, pzFunction::kLabelBackgroundOptions}) {
        SCOPED_TRACE(fn);
        auto call = makeRecordCall(fn, {});
        style.assign(call.get());
        EXPECT_FALSE(style.isError());
        // Argument 0 is the index list, so the record's own arguments start at 1. If assign moved
        // the offset, the next reader of the same call would start at the wrong argument.
        EXPECT_EQ(call->getArgumentOffset(), 1);
    }
    EXPECT_EQ(style.getLabels()->getNumOfLabels(), 3);
}

TEST(LabelStyle, CopiesTakeLabelsAndPlacementButNotSettings) {
    pzLabelStyle source(nullptr, 4);
    giveTexts(source, {std::wstring(L"A"), std::wstring(L"B")});
    auto options = makeRecordCall(pzFunction::kLabelOptions, {Numbers{3}, Numbers{1}, Numbers{2}});
    source.assign(options.get());
    source.setItemIndices({7});
    const pzLabelStyle copy(&source);
    EXPECT_EQ(copy.getSeriesIndex(), 4);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(copy.getLabels()->getNumOfLabels(), 2);
    // The copy has an equal number of labels in an array of its own.
    EXPECT_NE(copy.getLabels(), source.getLabels());
    EXPECT_EQ(copy.getLocation(), 3);
    EXPECT_FLOAT_EQ(copy.getYOffset(), 2.0f);
}

// The box is centred on x and its two upper corners touch the circle: 20 to each side of the
// centre the circle is sqrt(6400 - 400), about 77.46, high, so the top lies at about 72.54. The
// gap of 3 does not enter the result.
TEST(LabelPlacement, InnerBoxOnACircleAtTwelveOClock) {
    const float cx = 200, cy = 150, r = 80, w = 40, h = 14;
    float out[2];
    pzLabelStyle::calculateInnerOvalLabelPosition(cx, cy, r, r, 0.0f, w, h, 3.0f, out);
    EXPECT_NEAR(out[0], cx - w / 2, 1e-3);
    EXPECT_NEAR(out[1], cy - std::sqrt(r * r - w * w / 4), 1e-3);
}

// Property: the corner of the box that points away from the centre lies on the oval.
TEST(LabelPlacement, InnerBoxTouchesTheOvalWithItsOuterCorner) {
    const float cx = 10, cy = -20, w = 30, h = 12;
    for (const auto& axes :
         {std::array<float, 2>{100, 100}, std::array<float, 2>{100, 60}, std::array<float, 2>{50, 90}}) {
        // Two angles fall in each quarter, so every choice of outer corner is tried on a round, a
        // wide and a tall oval.
        for (float t : {0.3f, 1.2f, 2.0f, 2.9f, 3.5f, 4.4f, 5.0f, 6.0f}) {
            SCOPED_TRACE(testing::Message() << axes[0] << "x" << axes[1] << " at " << t);
            float out[2];
            pzLabelStyle::calculateInnerOvalLabelPosition(cx, cy, axes[0], axes[1], t, w, h, 0.0f, out);
            // Below pi the box lies right of the centre and its right edge is the outer one. In
            // the first and last quarter it lies above, where the outer edge is the top.
            const bool right = t < kPi;
            const bool up = t < kPi / 2 || t >= 3 * kPi / 2;
            const float x = (right ? out[0] + w : out[0]) - cx;
            const float y = (up ? out[1] : out[1] + h) - cy;
            EXPECT_NEAR(x * x / (axes[0] * axes[0]) + y * y / (axes[1] * axes[1]), 1.0, 1e-3);
        }
    }
}

TEST(LabelPlacement, OuterBoxStandsOffTheOvalByTheGap) {
    const float cx = 200, cy = 150, rx = 80, ry = 50, w = 40, h = 14, g = 4;
    float out[2];
    // At the top the gap counts once: 150 - 50 - 14 - 4 puts the box at y 82.
    pzLabelStyle::calculateOuterOvalLabelPosition(cx, cy, rx, ry, 0.0f, w, h, g, out);
    EXPECT_NEAR(out[0], cx - w / 2, 1e-3);
    EXPECT_NEAR(out[1], cy - ry - h - g, 1e-3);
    // At three o'clock the gap counts twice: 200 + 80 + 8 puts the left edge at x 288, with the
    // box centred on the oval's middle height.
    pzLabelStyle::calculateOuterOvalLabelPosition(cx, cy, rx, ry, kPi / 2, w, h, g, out);
    EXPECT_NEAR(out[0], cx + rx + 2 * g, 1e-2);
    EXPECT_NEAR(out[1], cy - h / 2, 1e-2);
}

// Property: on a diagonal without gap the box's facing corner lies on the oval, within the
// search's tolerance.
TEST(LabelPlacement, OuterBoxOnADiagonalTouchesTheOvalWithItsFacingCorner) {
    const float cx = 0, cy = 0, rx = 100, ry = 70, w = 30, h = 12;
    // One angle per quarter, so each of the four corners is the facing one once.
    for (float t : {0.8f, 2.3f, 3.9f, 5.5f}) {
        SCOPED_TRACE(t);
        float out[2];
        pzLabelStyle::calculateOuterOvalLabelPosition(cx, cy, rx, ry, t, w, h, 0.0f, out);
        const bool right = t < kPi;
        const bool up = t < kPi / 2 || t >= 3 * kPi / 2;
        const float x = right ? out[0] : out[0] + w; // the corner nearest the centre
        const float y = up ? out[1] + h : out[1];
        EXPECT_NEAR(x * x / (rx * rx) + y * y / (ry * ry), 1.0, 0.02);
    }
}

TEST(LabelPlacement, AnglesAreTakenModuloAFullTurn) {
    // One negative angle, one more than two turns up and one just past a full turn. The results
    // are compared with a tolerance because the reduction is done in floating point.
    const struct {
        float given, same;
    } cases[] = {{-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {2 * kPi + 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        float a[2], b[2];
        pzLabelStyle::calculateInnerOvalLabelPosition(0, 0, 90, 60, c.given, 20, 10, 0, a);
        pzLabelStyle::calculateInnerOvalLabelPosition(0, 0, 90, 60, c.same, 20, 10, 0, b);
        EXPECT_NEAR(a[0], b[0], 1e-3);
        EXPECT_NEAR(a[1], b[1], 1e-3);
        pzLabelStyle::calculateOuterOvalLabelPosition(0, 0, 90, 60, c.given, 20, 10, 3, a);
        pzLabelStyle::calculateOuterOvalLabelPosition(0, 0, 90, 60, c.same, 20, 10, 3, b);
        EXPECT_NEAR(a[0], b[0], 1e-2);
        EXPECT_NEAR(a[1], b[1], 1e-2);
    }
}
