/*
 * Checks the title of a chart axis from its script input to its place in a layer. Strings and
 * options come in through assign, a string set-up fills numbers into the text, and a position
 * set-up places the measured box beside the axis line or outside a polar oval. A location left
 * undefined is filled in by the default for the axis, so the default has to be set after the
 * options are read. Most layout tests use a font of fixed metrics, which makes widths, heights and
 * gaps exact numbers.
 */
#include "chart/axes/pzAxisLabel.h"

#include "../../text/pzFixedFont.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Trelvin::pzAlignment;

constexpr float kPi = 3.14159265f;

class AxisLabelTest : public ::testing::Test {
protected:
    pzUserSettings settings;

    // A title whose text is measured by a font of fixed metrics: one point per character,
    // a line 12 high (ascent 9, descent 3).
    std::unique_ptr<pzAxisLabel> makeTitle(const std::wstring& text) {
        auto title = std::make_unique<pzAxisLabel>(&settings);
        // The text takes over ownership of the font through the unique pointer. With it
        // "abcdefghij" measures 10 by 12, the numbers the placement tests are built on.
        title->getLabel()->getText()->adoptFont(std::make_unique<pztest::FixedFont>(9.0f, 3.0f, 0.0f));
        title->getLabel()->setString(text);
        return title;
    }
    // A call as the axis item hands it on: the axis number first, the offset past it.
    std::unique_ptr<pzAssign> axisCall(std::int32_t fn) {
        auto call = std::make_unique<pzAssign>(&settings, fn);
        call->addShort(0);
        call->setArgumentOffset(1);
        return call;
    }
    // Reads the output string, in which format parts are already replaced by numbers, and not the
    // input string that still contains them.
    static std::wstring shown(const pzAxisLabel& title) { return title.getLabel()->getText()->getOutputString(); }
};

TEST_F(AxisLabelTest, ANewTitleIsCentredWithARelativeGapAndNoLocation) {
    pzAxisLabel title(&settings);
    EXPECT_FALSE(title.isError());
    EXPECT_EQ(title.getLabel()->getText()->getHAlignment(), pzTextOLD::kHCenter);
    EXPECT_EQ(title.getLocation(), pzAlignment::kUndefined);
    EXPECT_EQ(title.getDefaultLocation(), pzAlignment::kUndefined);
    // Since relative gaps are on, this 25 is a percentage of the string height and not a length in
    // device units.
    EXPECT_EQ(title.getGap(), 25.0f);
    EXPECT_TRUE(title.getUseRelativeGaps());
    EXPECT_EQ(title.getHOffset(), 0.0f);
    EXPECT_EQ(title.getVOffset(), 0.0f);
    EXPECT_TRUE(title.getInputStrings().empty());
    EXPECT_NE(title.getDefaultFont(), nullptr);
}

TEST_F(AxisLabelTest, InputStringsAreHandedOutPerAxisModuloTheirCount) {
    pzAxisLabel title(&settings);
    auto call = axisCall(pzFunction::kAxisLabelText);
    for (const wchar_t* s : {L"North", L"East", L"South"})
        call->addString(s);
    title.assign(call.get());
    ASSERT_FALSE(title.isError());
    EXPECT_EQ(title.getInputStrings(), (std::vector<std::wstring>{L"North", L"East", L"South"}));
    struct Case {
        std::int32_t n;
        const wchar_t* expected;
    };
    // -1 is 4294967295 unsigned, which leaves 0 modulo 3.
    for (const Case c : {Case{0, L"North"}, Case{1, L"East"}, Case{2, L"South"}, Case{4, L"East"},
                         Case{-1, L"North"}, Case{-2, L"South"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(title.getNthInputString(c.n), c.expected);
        // Picking a string leaves the text alone; distributing it makes it the string shown. Index
        // 4 leaves 1 modulo 3, and -2 is 4294967294 unsigned, which leaves 2.
        title.distributeInputString(c.n);
        EXPECT_EQ(shown(title), c.expected);
    }
    // Without stored strings every axis keeps the text's own string.
    title.deleteInputStrings();
    title.getLabel()->setString(L"Own");
    title.distributeInputString(7);
    EXPECT_EQ(shown(title), L"Own");
}

TEST_F(AxisLabelTest, ACartesianTitleShowsTheAxisNumberOnlyWhereItsTextAsksForIt) {
    struct Case {
        const wchar_t* text;
        std::int32_t axis;
        const wchar_t* expected;
    };
    // A format stands between two bars: i0 shows the axis number as an integer, f1 with one
    // decimal, so axis 2 becomes 2.0. Text around the bars is kept, and text without bars passes
    // through unchanged.
    for (const Case c : {Case{L"Time", 1, L"Time"}, Case{L"Axis |i0|", 1, L"Axis 1"},
                         Case{L"Axis |i0|", 2, L"Axis 2"}, Case{L"<|f1|>", 2, L"<2.0>"}}) {
        SCOPED_TRACE(c.text);
        for (int kind = 0; kind < 3; ++kind) {
            // A new title for each kind of chart keeps the result of one set-up from serving as
            // the input of the next.
            auto title = makeTitle(c.text);
            if (kind == 0)
                title->setUpCartesianString(c.axis);
            else if (kind == 1)
                title->setUpRadarString(c.axis);
            else
                title->setUpSpiderString(c.axis);
            EXPECT_FALSE(title->isError());
            EXPECT_EQ(shown(*title), c.expected);
        }
    }
}

TEST_F(AxisLabelTest, AnInvalidFormatTextIsAnErrorAndTheStringStays) {
    // The closing bar is missing, so the format has no end.
    auto title = makeTitle(L"Axis |i0");
    title->setUpCartesianString(1);
    ASSERT_TRUE(title->isError());
    EXPECT_EQ(title->getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    EXPECT_EQ(shown(*title), L"Axis |i0");
}

TEST_F(AxisLabelTest, APolarTitleShowsItsAngleFromTheFirstSpokeInDegrees) {
    struct Case {
        float start, axis;
        bool clockwise;
        const wchar_t* expected;
    };
    const float q = kPi / 2.0f;
    // The title shows the angle from start to axis, counted in the given direction and brought
    // into one turn. A quarter turn back is -90 clockwise, shown as 270, and 90 counterclockwise.
    // The step of -1e-6 radians is about -0.00006 degrees; one turn is added and 359.99994 rounds
    // to 360.000, while -1e-11 is small enough to count as 0.
    for (const Case c : {Case{0.5f, 0.5f, true, L"0.000"}, Case{0.5f, 0.5f + q, true, L"90.000"},
                         Case{0.5f, 0.5f - q, true, L"270.000"}, Case{0.5f, 0.5f + q, false, L"270.000"},
                         Case{0.5f, 0.5f - q, false, L"90.000"},
                         // a hair before the start is still the start; a little more is a full turn
                         Case{0.0f, -1e-11f, true, L"0.000"}, Case{0.0f, -1e-6f, true, L"360.000"}}) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.axis << (c.clockwise ? " cw" : " ccw"));
        auto title = makeTitle(L"|f3|");
        title->setUpPolarString(c.start, c.axis, c.clockwise);
        EXPECT_EQ(shown(*title), c.expected);
    }
}

TEST_F(AxisLabelTest, TheDefaultLocationFollowsTheAxisAndItsSide) {
    struct Case {
        std::int32_t axis;
        bool relocated;
        std::int16_t expected;
    };
    // A relocated axis has its title on the opposite side: top instead of bottom, right instead of
    // left. Each title here has no location of its own, so the default becomes its location as
    // well.
    for (const Case c : {Case{1, false, pzAlignment::kBottomCenter}, Case{1, true, pzAlignment::kTopCenter},
                         Case{2, false, pzAlignment::kCenterLeft}, Case{2, true, pzAlignment::kCenterRight},
                         Case{3, false, pzAlignment::kCenterCenter}}) {
        SCOPED_TRACE(testing::Message() << c.axis << " " << c.relocated);
        pzAxisLabel title(&settings);
        title.setUpDefaultLocation(c.axis, c.relocated);
        EXPECT_EQ(title.getDefaultLocation(), c.expected);
        EXPECT_EQ(title.getLocation(), c.expected);
    }
    // A location the script chose survives the default.
    pzAxisLabel title(&settings);
    title.setLocation(pzAlignment::kTopLeft);
    title.setUpDefaultLocation(1, false);
    EXPECT_EQ(title.getLocation(), pzAlignment::kTopLeft);
}

TEST_F(AxisLabelTest, OptionsWithoutALocationKeepItOpenForTheAxisDefault) {
    pzAxisLabel title(&settings);
    auto call = axisCall(pzFunction::kAxisLabelOptions);
    // The call holds nothing but the axis number. Storing some fixed location at this point would
    // count as the script's choice and block the default of the axis set below.
    title.assign(call.get());
    EXPECT_EQ(title.getLocation(), pzAlignment::kUndefined);
    title.setUpDefaultLocation(2, false);
    EXPECT_EQ(title.getLocation(), pzAlignment::kCenterLeft);

    auto full = axisCall(pzFunction::kAxisLabelOptions);
    full->addShort(pzAlignment::kTopRight);
    full->addFloat(4.0f);
    full->addFloat(-2.5f);
    pzAxisLabel other(&settings);
    other.assign(full.get());
    EXPECT_EQ(other.getLocation(), pzAlignment::kTopRight);
    EXPECT_EQ(other.getHOffset(), 4.0f);
    EXPECT_EQ(other.getVOffset(), -2.5f);
}

TEST_F(AxisLabelTest, AStyleWithoutAlignmentCentresTheTitleAndOneWithAlignmentKeepsIt) {
    for (const bool giveAlignment : {false, true}) {
        SCOPED_TRACE(giveAlignment);
        pzAxisLabel title(&settings);
        // Right alignment is neither the default nor the value given below, so both outcomes show
        // that the style call changed it.
        title.getLabel()->getText()->setHAlignment(pzTextOLD::kHRight);
        auto call = axisCall(pzFunction::kAxisLabelStyle);
        call->addString(L"Helvetica");
        call->addFloat(14.0f);
        // The two void arguments hold the places of skipped options, so that the alignment arrives
        // as the fifth one.
        call->addVoid();
        call->addVoid();
        if (giveAlignment)
            call->addShort(pzTextOLD::kHLeft);
        title.assign(call.get());
        ASSERT_FALSE(title.isError());
        EXPECT_EQ(title.getLabel()->getText()->getHAlignment(), giveAlignment ? pzTextOLD::kHLeft : pzTextOLD::kHCenter);
    }
}

TEST_F(AxisLabelTest, TheGapInDeviceUnitsIsAShareOfTheStringHeightWhenRelative) {
    auto title = makeTitle(L"T");
    EXPECT_FLOAT_EQ(title->getGapDC(), 3.0f);   // 25 % of 12
    title->setGap(50.0f);
    EXPECT_FLOAT_EQ(title->getGapDC(), 6.0f);
    title->setUseRelativeGaps(false);
    EXPECT_FLOAT_EQ(title->getGapDC(), 50.0f);
}

// Plot (100, 50, 300, 250); what the axis line and marks cover reaches 10 beyond the plot's
// edge on the side of the axis. The title "abcdefghij" is 10 by 12; the gap is 3.
TEST_F(AxisLabelTest, ACartesianTitleIsPlacedByItsLocationBesideWhatTheAxisCovers) {
    const float plot[4] = {100.0f, 50.0f, 300.0f, 250.0f};
    struct Case {
        std::int32_t axis;
        bool relocated;
        std::int16_t location;
        float left, top;
    };
    const float w = 10.0f, h = 12.0f, g = 3.0f;
    // Bottom centre on axis 1 gives left (100 + 300) / 2 - 5 = 195 and top 260 + 3 = 263; top
    // right gives 300 - 10 = 290 and 240 - 12 - 3 = 225. A centred row straddles the plot edge
    // itself, without gap or marks: 250 - 6 = 244. User-defined, the unknown location 10 and axis
    // 3 start from the origin.
    const Case cases[] = {
        {1, false, pzAlignment::kBottomCenter, 200.0f - w / 2, 260.0f + g},
        {1, false, pzAlignment::kBottomLeft, 100.0f, 260.0f + g},
        {1, false, pzAlignment::kTopRight, 300.0f - w, 240.0f - h - g},
        {1, false, pzAlignment::kCenterCenter, 200.0f - w / 2, 250.0f - h / 2},
        {1, true, pzAlignment::kCenterLeft, 100.0f, 50.0f - h / 2},
        {2, false, pzAlignment::kCenterLeft, 90.0f - w - g, 150.0f - h / 2},
        {2, false, pzAlignment::kTopRight, 110.0f + g, 50.0f},
        {2, false, pzAlignment::kBottomCenter, 100.0f - w / 2, 250.0f - h},
        {2, true, pzAlignment::kCenterCenter, 300.0f - w / 2, 150.0f - h / 2},
        {1, false, pzAlignment::kUserDefined, 0.0f, 0.0f},
        {2, false, 10, 0.0f, 0.0f},
        {3, false, pzAlignment::kCenterCenter, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " relocated " << c.relocated << " location "
                                        << c.location);
        // The box covers the axis line and marks: along the axis it has the plot's extent, across
        // it 10 units to both sides of the edge the axis stands on.
        float outer[4];
        if (c.axis == 1)
            c.relocated ? (void)(outer[0] = 100, outer[1] = 40, outer[2] = 300, outer[3] = 60)
                        : (void)(outer[0] = 100, outer[1] = 240, outer[2] = 300, outer[3] = 260);
        else
            c.relocated ? (void)(outer[0] = 290, outer[1] = 50, outer[2] = 310, outer[3] = 250)
                        : (void)(outer[0] = 90, outer[1] = 50, outer[2] = 110, outer[3] = 250);
        // The offsets get opposite signs, so that swapping the horizontal and the vertical one
        // would be noticed. They are added last, which is why they also move titles that start
        // from the origin.
        for (const float offset : {0.0f, 7.0f}) {
            auto title = makeTitle(L"abcdefghij");
            title->setLocation(c.location);
            title->setHOffset(offset);
            title->setVOffset(-offset);
            title->setUpDimension();
            ASSERT_FLOAT_EQ(title->getWidth(), w);
            ASSERT_FLOAT_EQ(title->getHeight(), h);
            title->setUpCartesianPosition(plot, outer, c.axis, c.relocated);
            float b[4];
            title->getBounds(b);
            EXPECT_FLOAT_EQ(b[0], c.left + offset);
            EXPECT_FLOAT_EQ(b[1], c.top - offset);
        }
    }
}

TEST_F(AxisLabelTest, WithNothingDrawnAcrossTheAxisTheTitleStandsAgainstThePlotEdge) {
    const float plot[4] = {100.0f, 50.0f, 300.0f, 250.0f};
    const float big = 3.40282347e+38f;
    // Top and bottom are inverted, the form of bounds to which nothing was added. Used as they
    // are, they would throw the title far off; the plot edge replaces them, giving 250 + 3 = 253.
    const float empty[4] = {100.0f, big, 300.0f, -big};   // extent along the x axis already the plot's
    auto title = makeTitle(L"abcdefghij");
    title->setLocation(pzAlignment::kBottomCenter);
    title->setUpCartesianPosition(plot, empty, 1, false);
    float b[4];
    title->getBounds(b);
    EXPECT_FLOAT_EQ(b[1], 253.0f);
    const float emptyY[4] = {big, 50.0f, -big, 250.0f};
    // The same title is placed a second time for the Y axis, so its position must be worked out
    // anew and not added to the first.
    title->setLocation(pzAlignment::kCenterLeft);
    title->setUpCartesianPosition(plot, emptyY, 2, false);
    title->getBounds(b);
    EXPECT_FLOAT_EQ(b[0], 100.0f - 10.0f - 3.0f);
}

// The title of a spoke lies outside the oval widened by the gap, on the spoke's side of the
// centre, and near that widened oval (it is not flung far out).
TEST_F(AxisLabelTest, APolarTitleSitsJustOutsideTheOvalInTheSpokesDirection) {
    const float centre[2] = {200.0f, 150.0f};
    const float radii[2] = {100.0f, 60.0f};
    for (int k = 0; k < 16; ++k) {
        // Sixteen steps of a sixteenth of a turn, shifted by 0.05 so that no spoke points exactly
        // along a device axis.
        const float angle = static_cast<float>(k) * kPi / 8.0f + 0.05f;
        SCOPED_TRACE(angle);
        auto title = makeTitle(L"abcdefghij");
        title->setUpPolarPosition(centre, radii, angle);
        float b[4];
        title->getBounds(b);
        const float g = 3.0f;
        const float rx = radii[0] + g, ry = radii[1] + g;
        float nearest = 1e9f;
        for (const float x : {b[0], b[2]})
            for (const float y : {b[1], b[3]}) {
                // Dividing by the radii of the widened oval, 103 and 63, turns it into a unit
                // circle: a corner lies outside when the sum of the squares is above 1.
                const float u = (x - centre[0]) / rx, v = (y - centre[1]) / ry;
                EXPECT_GE(u * u + v * v, 0.99f);   // within the placement's own tolerance
                nearest = std::fmin(nearest, std::sqrt(u * u + v * v));
            }
        EXPECT_LT(nearest, 1.3f);
        const float mx = (b[0] + b[2]) / 2 - centre[0], my = (b[1] + b[3]) / 2 - centre[1];
        // The spoke points along (sin, -cos), as device y grows downwards. A positive product with
        // the vector to the title's middle means that the title is on the spoke's side of the
        // centre.
        EXPECT_GT(mx * std::sin(angle) - my * std::cos(angle), 0.0f);
    }
}

TEST_F(AxisLabelTest, ACopyIsDeepAndTakesEveryField) {
    auto title = makeTitle(L"Depth |i0|");
    // The fields get values other than the defaults, so that one missing from the copy shows up
    // below.
    title->setInputStrings({L"a", L"b"});
    title->setLocation(pzAlignment::kTopLeft);
    title->setDefaultLocation(pzAlignment::kCenterLeft);
    title->setHOffset(1.5f);
    title->setVOffset(2.5f);
    title->setGap(40.0f);
    title->setUseRelativeGaps(false);
    title->setDefaultOrientation(1.0f);
    pzAxisLabel copy(title.get());
    EXPECT_EQ(copy.getInputStrings(), title->getInputStrings());
    EXPECT_EQ(copy.getLocation(), pzAlignment::kTopLeft);
    EXPECT_EQ(copy.getDefaultLocation(), pzAlignment::kCenterLeft);
    EXPECT_EQ(copy.getHOffset(), 1.5f);
    EXPECT_EQ(copy.getVOffset(), 2.5f);
    EXPECT_EQ(copy.getGap(), 40.0f);
    EXPECT_FALSE(copy.getUseRelativeGaps());
    EXPECT_EQ(copy.getDefaultOrientation(), 1.0f);
    EXPECT_EQ(copy.getLabel()->getText()->getInputString(), L"Depth |i0|");
    EXPECT_NE(copy.getLabel(), title->getLabel());
    // Changing the copy's text must leave the source untouched; a shared label would show the new
    // string in both.
    copy.getLabel()->setString(L"changed");
    EXPECT_EQ(shown(*title), L"Depth |i0|");
    // A null source gives the defaults back.
    copy.set(nullptr);
    EXPECT_EQ(copy.getLocation(), pzAlignment::kUndefined);
    EXPECT_TRUE(copy.getInputStrings().empty());
}

TEST_F(AxisLabelTest, TheTitleGoesIntoALayerAsOneLabel) {
    auto title = makeTitle(L"abc");
    const float clip[4] = {0.0f, 0.0f, 500.0f, 500.0f};
    pzLayer layer(pzLayer::kAxis, 1, clip);
    // An empty layer to begin with means that what it holds afterwards came from the title.
    ASSERT_TRUE(layer.isEmpty());
    title->addToLayer(layer);
    EXPECT_FALSE(title->isError());
    EXPECT_FALSE(layer.isEmpty());
}

} // namespace
