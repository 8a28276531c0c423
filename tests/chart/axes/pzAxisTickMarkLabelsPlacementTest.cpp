/*
 * Checks where tick mark labels end up around an axis: on which side, at what distance, between
 * which marks and inside which bounds. The fixture builds the labels and gives them fixed texts, a
 * positioning call places them from lists of anchor coordinates, and the helpers compare each
 * label's box with its anchor. The y coordinate grows down the page, so a label below its anchor
 * has the larger top. Expected gaps are worked out from the string height of the settings' font,
 * so they follow whatever font is in use.
 */
#include "chart/axes/pzAxisTickMarkLabels.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t kIn = pzAxisTickMarkLabels::kIn;
constexpr std::int16_t kCenter = pzAxisTickMarkLabels::kCenter;
constexpr std::int16_t kOut = pzAxisTickMarkLabels::kOut;
constexpr std::int16_t kX = pzAxisTickMarkLabels::kXAxisIndex;
constexpr std::int16_t kY = pzAxisTickMarkLabels::kYAxisIndex;
// The largest finite float. An empty rectangle has it as left and top and its negative as right
// and bottom, so the first real box wins every min and max.
constexpr float kMaxFloat = 3.40282347e+38F;
// Boxes come from float sums and halves. Near 300 neighbouring floats are about 3e-5 apart, so
// this leaves room for rounding but still catches a wrong half pixel.
constexpr float kTol = 1e-3f;

// Where a label must stand against its anchor (x, y) at distance d.
enum class Side { Below, Above, Left, Right, OnLine };

struct Box {
    float left, top, width, height;
};

// Takes a snapshot: a later positioning call does not change a Box already read, so read it again
// after moving the label.
Box boxOf(pzLabelOLD& label) {
    return {label.getLeft(), label.getTop(), label.getWidth(), label.getHeight()};
}

class TickLabelPlacement : public ::testing::Test {
protected:
    pzUserSettings settings;

    // The string height of the settings' font, measured on its own.
    float stringHeight() {
        // A separate font object keeps the expected gap independent of the labels under test. The
        // two agree as long as the labels keep the settings' font.
        pzFontOLD font(settings.getFontSettings());
        return font.getStringHeight();
    }

    // Labels for the given texts, one per value, every value visible.
    std::unique_ptr<pzAxisTickMarkLabels> make(const std::vector<std::wstring>& texts, std::int16_t location = kOut) {
        auto labels = std::make_unique<pzAxisTickMarkLabels>(&settings, pzScalingUnits::kMajor);
        std::vector<double> values;
        for (std::size_t i = 0; i < texts.size(); ++i)
            values.push_back(static_cast<double>(i));
        // The order of these calls matters: the flags are set up over the stored values, and
        // labels are made from the flags. Only then is there a label to take each text.
        labels->setValues(values);
        labels->setLocation(location);
        labels->setUpVisibilityFlags();
        labels->createLabels();
        // With the default interval and start every value is visible, so label i belongs to value
        // i. The text decides the width, so it has to be in place before the labels are
        // positioned.
        for (std::size_t i = 0; i < texts.size(); ++i)
            labels->getNthLabel(static_cast<std::int32_t>(i))->setString(texts[i]);
        return labels;
    }
};

// Here d is the clear distance from the anchor to the nearest edge of the box; across that
// direction the box is centred on the anchor. With y = 220 and d = 3, a label below has its top at
// 223 and one above has its bottom at 217. OnLine does not use d.
void expectAt(pzLabelOLD& label, Side side, float x, float y, float d) {
    const Box b = boxOf(label);
    switch (side) {
    case Side::Below:
        EXPECT_NEAR(b.left, x - b.width / 2, kTol);
        EXPECT_NEAR(b.top, y + d, kTol);
        break;
    case Side::Above:
        EXPECT_NEAR(b.left, x - b.width / 2, kTol);
        EXPECT_NEAR(b.top + b.height, y - d, kTol);
        break;
    case Side::Left:
        EXPECT_NEAR(b.left + b.width, x - d, kTol);
        EXPECT_NEAR(b.top, y - b.height / 2, kTol);
        break;
    case Side::Right:
        EXPECT_NEAR(b.left, x + d, kTol);
        EXPECT_NEAR(b.top, y - b.height / 2, kTol);
        break;
    case Side::OnLine:
        EXPECT_NEAR(b.left, x - b.width / 2, kTol);
        EXPECT_NEAR(b.top, y - b.height / 2, kTol);
        break;
    }
}

} // namespace

TEST_F(TickLabelPlacement, CartesianLabelsStandClearOfLineAndMarks) {
    const float gap = 0.25f * stringHeight();   // the default gap: a quarter of the string height
    // With a height of zero the gap would vanish and the distances below would no longer show
    // whether it is applied.
    ASSERT_GT(gap, 0.0f);
    const float tick = 6.0f;
    struct Case {
        std::int16_t axis;
        std::int16_t location;
        std::int16_t tickLocation;
        bool relocated;
        float lineWidth;
        Side side;
        float reach;   // beyond the gap: half the line or the mark's part on the labels' side
    };
    // The reach is the larger of half the line width and the mark's part on the labels' side: the
    // whole mark on the same side, half of it when centred, nothing when opposite. A line of 14
    // with outward marks of 6 gives max(7, 6) = 7; a line of 1 with inward marks gives max(0.5, 0)
    // = 0.5. Relocation swaps the side but leaves the reach alone.
    const Case cases[] = {
        {kX, kOut, kCenter, false, 1.0f, Side::Below, tick / 2},   // the defaults
        {kX, kOut, kIn, false, 1.0f, Side::Below, 0.5f},           // marks inside: only the line
        {kX, kOut, kOut, false, 1.0f, Side::Below, tick},
        {kX, kOut, kOut, false, 14.0f, Side::Below, 7.0f},          // a line wider than the marks
        {kX, kIn, kCenter, false, 1.0f, Side::Above, tick / 2},
        {kX, kOut, kCenter, true, 1.0f, Side::Above, tick / 2},     // relocated: the sides swap
        {kX, kIn, kIn, true, 1.0f, Side::Below, tick},
        {kX, kCenter, kCenter, false, 1.0f, Side::OnLine, 0.0f},
        {kY, kOut, kCenter, false, 1.0f, Side::Left, tick / 2},
        {kY, kIn, kOut, false, 1.0f, Side::Right, 0.5f},
        {kY, kOut, kOut, true, 1.0f, Side::Right, tick},
        {kY, kCenter, kIn, false, 1.0f, Side::OnLine, 0.0f},
    };
    const std::vector<float> xs = {10.0f, 50.0f, 90.0f};
    // Falling coordinates, because larger values stand higher on the page.
    const std::vector<float> ys = {200.0f, 150.0f, 100.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " location " << c.location << " ticks "
                                        << c.tickLocation << " relocated " << c.relocated);
        auto labels = make({L"0", L"50", L"100"}, c.location);
        const std::vector<float> xDC = c.axis == kX ? xs : std::vector<float>(3, 40.0f);
        const std::vector<float> yDC = c.axis == kX ? std::vector<float>(3, 220.0f) : ys;
        // Centred labels lose the gap as well as the reach, since they sit on the line itself.
        const float d = c.location == kCenter ? 0.0f : gap + c.reach;
        // The Cartesian offset is a plain distance without a sign; the side is chosen later, when
        // the positions are set up with the relocated flag.
        EXPECT_NEAR(labels->calculateCartesianOffset(c.axis, c.lineWidth, tick, c.tickLocation), d, kTol);
        labels->setUpCartesianPositions(c.axis, c.relocated, c.lineWidth, tick, c.tickLocation, xDC, yDC);
        for (std::int32_t k = 0; k < 3; ++k)
            expectAt(*labels->getNthLabel(k), c.side, xDC[static_cast<std::size_t>(k)],
                     yDC[static_cast<std::size_t>(k)], d);
    }
    // Neither X nor Y: no offset.
    auto labels = make({L"1"});
    EXPECT_EQ(labels->calculateCartesianOffset(3, 1.0f, tick, kCenter), 0.0f);
}

TEST_F(TickLabelPlacement, OffsetsFixedGapsAndRotation) {
    auto labels = make({L"10", L"20"});
    // With relative gaps off, the gap is taken directly as a distance: 4 means 4 units, not 4
    // percent of the string height.
    labels->setUseRelativeGaps(false);
    labels->setGap(4.0f);
    EXPECT_EQ(labels->getGapDC(), 4.0f);
    // The offsets are added to the finished position. Here the top is 100 + 4 + 2.5 - 3 = 103.5,
    // where 2.5 is half the mark of 5, the line having no width.
    labels->setHOffset(2.0f);
    labels->setVOffset(-3.0f);
    labels->setUpCartesianPositions(kX, false, 0.0f, 5.0f, kCenter, {30.0f, 60.0f}, {100.0f, 100.0f});
    const Box b = boxOf(*labels->getNthLabel(1));
    EXPECT_NEAR(b.left, 60.0f - b.width / 2 + 2.0f, kTol);
    EXPECT_NEAR(b.top, 100.0f + 4.0f + 2.5f - 3.0f, kTol);

    // A label turned by 45 degrees under an X axis leans onto its mark: its left edge is there.
    auto turned = std::make_unique<pzAxisTickMarkLabels>(&settings, pzScalingUnits::kMajor);
    // The angle is in radians and is set on the reference label before createLabels, because the
    // labels are copied from it.
    turned->getReferenceLabel()->getText()->setOrientation(0.7853981633974483f);
    turned->setValues({0.0});
    turned->setUpVisibilityFlags();
    turned->createLabels();
    turned->getNthLabel(0)->setString(L"January");
    turned->setUpCartesianPositions(kX, false, 1.0f, 5.0f, kCenter, {70.0f}, {100.0f});
    EXPECT_NEAR(turned->getNthLabel(0)->getLeft(), 70.0f, kTol);
}

TEST_F(TickLabelPlacement, ShiftedLabelsStandBetweenMarks) {
    auto scaling = std::make_unique<pzAxisScaling>(&settings);
    auto labels = std::make_unique<pzAxisTickMarkLabels>(&settings, pzScalingUnits::kMajor);
    // The shift argument of 1 turns on labels between marks. The scaling has not been set up, so
    // its own values do not matter here and are replaced below.
    labels->storeScalingValues(scaling.get(), Trelvin::pzDataConstants::kNumber, 1, false);
    ASSERT_TRUE(labels->getDoShiftLabels());
    // As many values as marks: the last label has no pair of marks and goes.
    labels->setValues({0.0, 1.0, 2.0});
    labels->setUpVisibilityFlags();
    labels->createLabels();
    // Uneven spacing tells a true midpoint from a fixed shift: the centres must be at 20 and 70.
    const std::vector<float> xs = {0.0f, 40.0f, 100.0f};
    labels->setUpCartesianPositions(kX, false, 1.0f, 5.0f, kCenter, xs, std::vector<float>(3, 10.0f));
    // Three labels were made; the positioning call itself removes the last one, so the count is
    // checked after it.
    ASSERT_EQ(labels->getNumOfLabels(), 2);
    for (std::int32_t k = 0; k < 2; ++k) {
        const Box b = boxOf(*labels->getNthLabel(k));
        const auto i = static_cast<std::size_t>(k);
        EXPECT_NEAR(b.left + b.width / 2, (xs[i] + xs[i + 1]) / 2, kTol);
    }
}

TEST_F(TickLabelPlacement, LabelsNeedAnAnchor) {
    // Five values but three anchors: the three are placed, the rest stay where they were.
    auto labels = make({L"a", L"b", L"c", L"d", L"e"});
    // A marker far away from all the anchors: finding it again shows that the label was not
    // touched.
    labels->getNthLabel(4)->setLeft(-500.0f);
    labels->setUpCartesianPositions(kX, false, 1.0f, 5.0f, kCenter, {1.0f, 2.0f, 3.0f}, {9.0f, 9.0f, 9.0f});
    EXPECT_FALSE(labels->isError());
    EXPECT_NEAR(labels->getNthLabel(2)->getLeft() + labels->getNthLabel(2)->getWidth() / 2, 3.0f, kTol);
    EXPECT_EQ(labels->getNthLabel(4)->getLeft(), -500.0f);
    // Without labels nothing is placed and the bounds are the empty rectangle.
    pzAxisTickMarkLabels none(&settings, pzScalingUnits::kMajor);
    none.setUpCartesianPositions(kX, false, 1.0f, 5.0f, kCenter, {1.0f}, {1.0f});
    none.setUpPolarPositions(1.0f, 5.0f, kCenter, {1.0f, 5.0f}, {1.0f, 5.0f});
    float r[4];
    none.getBounds(r);
    EXPECT_EQ(std::vector<float>(r, r + 4), (std::vector<float>{kMaxFloat, kMaxFloat, -kMaxFloat, -kMaxFloat}));
    EXPECT_EQ(none.getGapDC(), 0.0f);
}

TEST_F(TickLabelPlacement, BoundsUniteAllLabels) {
    auto labels = make({L"1", L"22", L"333"});
    // Right edges line up at the same distance from x = 50, so the left bound comes from the
    // widest text.
    labels->setUpCartesianPositions(kY, false, 1.0f, 5.0f, kCenter, {50.0f, 50.0f, 50.0f}, {300.0f, 200.0f, 100.0f});
    float expected[4] = {kMaxFloat, kMaxFloat, -kMaxFloat, -kMaxFloat};
    for (std::int32_t k = 0; k < 3; ++k) {
        const Box b = boxOf(*labels->getNthLabel(k));
        expected[0] = std::min(expected[0], b.left);
        expected[1] = std::min(expected[1], b.top);
        expected[2] = std::max(expected[2], b.left + b.width);
        expected[3] = std::max(expected[3], b.top + b.height);
    }
    // The bounds are written in the order left, top, right, bottom.
    float r[4];
    labels->getBounds(r);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(r[i], expected[i], kTol) << i;
    EXPECT_LT(r[2], 50.0f);   // all left of the Y axis
}

TEST_F(TickLabelPlacement, PolarLabelsMoveAlongTheAxisNormal) {
    const float gap = 0.25f * stringHeight();
    const float tick = 4.0f;
    struct Case {
        std::vector<float> xDC, yDC;
        std::int16_t location;
        Side side;
    };
    // A radial axis to the right (its normal points down the page) and one upwards
    // (normal to the right).
    const Case cases[] = {
        {{100.0f, 150.0f, 200.0f}, {100.0f, 100.0f, 100.0f}, kOut, Side::Above},
        {{100.0f, 150.0f, 200.0f}, {100.0f, 100.0f, 100.0f}, kIn, Side::Below},
        {{100.0f, 150.0f, 200.0f}, {100.0f, 100.0f, 100.0f}, kCenter, Side::OnLine},
        {{100.0f, 100.0f, 100.0f}, {300.0f, 250.0f, 200.0f}, kOut, Side::Left},
        {{100.0f, 100.0f, 100.0f}, {300.0f, 250.0f, 200.0f}, kIn, Side::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " side " << static_cast<int>(c.side));
        auto labels = make({L"0", L"5", L"10"}, c.location);
        const float d = c.location == kCenter ? 0.0f : gap + tick / 2;
        // Unlike the Cartesian offset, this one is signed along the axis normal: negative for
        // outside, positive for inside. On the axis to the right the normal points down, so the
        // negative offset lifts the labels above the line.
        EXPECT_NEAR(labels->calculatePolarOffset(1.0f, tick, kCenter), c.location == kOut ? -d : d, kTol);
        // No axis index is passed: the direction is taken from the anchors, which must therefore
        // not all coincide.
        labels->setUpPolarPositions(1.0f, tick, kCenter, c.xDC, c.yDC);
        for (std::int32_t k = 0; k < 3; ++k)
            expectAt(*labels->getNthLabel(k), c.side, c.xDC[static_cast<std::size_t>(k)],
                     c.yDC[static_cast<std::size_t>(k)], d);
    }
    // An axis of no length gives no direction: the labels keep their places.
    auto labels = make({L"0", L"5"});
    // A marker again; with both anchors at (5, 5) it must survive the call.
    labels->getNthLabel(1)->setLeft(-7.0f);
    labels->setUpPolarPositions(1.0f, tick, kCenter, {5.0f, 5.0f}, {5.0f, 5.0f});
    EXPECT_EQ(labels->getNthLabel(1)->getLeft(), -7.0f);
}
