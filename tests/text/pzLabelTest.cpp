/*
 * Checks how a text label sizes, places, copies and draws itself, and how an array of labels
 * indexes, bounds and paints its members. Labels come from makeLabel with a font of fixed metrics,
 * so sizes and positions can be written as exact numbers. The font's height feeds the relative
 * margins and the gaps round a point, which is why the ascent and descent handed to makeLabel
 * decide many expected values. Tests that place a label read its width before they move or resize
 * it. Drawing is checked through a trace device that records calls as text lines.
 */
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"

#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "pzFixedFont.h"
#include "pzTraceDevice.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "settings/pzUserSettings.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using pztest::FixedFont;
using Trelvin::pzAlignment;

// A label whose text is "abcd" in a font of fixed metrics: 4 points wide, one line as high
// as the font's string height (ascent + descent).
class LabelTest : public ::testing::Test {
protected:
    pzUserSettings settings;

    // The text takes over the font's unique pointer. Ascent and descent add up to the line height,
    // so 9 and 3 give a label 12 high.
    std::unique_ptr<pzLabelOLD> makeLabel(float ascent, float descent) {
        auto label = std::make_unique<pzLabelOLD>(&settings);
        label->getText()->adoptFont(std::make_unique<FixedFont>(ascent, descent, 2.0f));
        label->setString(L"abcd");
        return label;
    }
    // Fixes the label's size for placement without changing its text.
    static void sizeTo(pzLabelOLD& label, float width, float height) {
        // The result is dropped: the call is made for its effect on the label and has to stay
        // ahead of the two setters.
        label.getWidth();
        label.setWidth(width);
        label.setHeight(height);
    }
};

TEST_F(LabelTest, ANewLabelIsItsText) {
    auto label = makeLabel(9, 3);
    EXPECT_TRUE(label->hasText());
    EXPECT_FALSE(label->hasBackground());
    EXPECT_FALSE(label->hasAuxiliaryLine());
    EXPECT_TRUE(label->getUseRelativeMargins());
    float margins[4];
    label->getMargins(margins);
    // Left, top, right, bottom. As the margins are relative, these are percentages of the string
    // height and not points; without a background they add nothing to the 4 by 12 size below.
    EXPECT_EQ(std::vector<float>(margins, margins + 4), (std::vector<float>{20, 10, 20, 10}));
    EXPECT_EQ(label->getWidth(), 4.0f);
    EXPECT_EQ(label->getHeight(), 12.0f);
}

TEST_F(LabelTest, BackgroundAddsRoundedMarginsAndTheBorder) {
    struct Case {
        float ascent, descent;
        float extraWidth, extraHeight;
    };
    // string height 12: margins 2.4 and 1.2 round to 2 and 1; 25: 5 and 2.5 round to 5 and 3
    const Case cases[] = {{9, 3, 5, 3}, {20, 5, 11, 7}};
    // A border of 1 point joins the margins: 4 + 2 * 2 + 1 = 9 wide and 12 + 2 * 1 + 1 = 15 high
    // in the first case, 15 by 32 in the second. A margin is rounded before it is doubled, and 2.5
    // goes up to 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ascent + c.descent);
        auto label = makeLabel(c.ascent, c.descent);
        label->createBackground();
        // the default background is scaled from its 100-point square: allow its rounding
        EXPECT_FLOAT_EQ(label->getWidth(), 4.0f + c.extraWidth);
        EXPECT_FLOAT_EQ(label->getHeight(), c.ascent + c.descent + c.extraHeight);
    }

    auto absolute = makeLabel(9, 3);
    pzAssign options(&settings, 0);
    const float items[] = {0, 20, 10, 20, 10};   // not relative; left, top, right, bottom
    options.addFloatArray(5, items);
    absolute->assignBackgroundOptions(&options);
    ASSERT_TRUE(absolute->hasBackground());
    EXPECT_FALSE(absolute->getUseRelativeMargins());
    // Assigning the options made the background. Its margins now count as points: 4 + 20 + 20 + 1
    // = 45 and 12 + 10 + 10 + 1 = 33.
    EXPECT_FLOAT_EQ(absolute->getWidth(), 4.0f + 41.0f);
    EXPECT_FLOAT_EQ(absolute->getHeight(), 12.0f + 21.0f);
}

TEST_F(LabelTest, MarginListsOfOtherLengthsAreIgnored) {
    auto label = makeLabel(9, 3);
    pzAssign options(&settings, 0);
    // Four values where five are needed, the flag and four margins. The list is dropped as a
    // whole: its leading 0 does not switch relative margins off, and the left margin stays 20.
    const float items[] = {0, 1, 2, 3};
    options.addFloatArray(4, items);
    label->assignBackgroundOptions(&options);
    EXPECT_TRUE(label->hasBackground());   // made although nothing else changed
    EXPECT_TRUE(label->getUseRelativeMargins());
    float margins[4];
    label->getMargins(margins);
    EXPECT_EQ(margins[0], 20.0f);
}

TEST_F(LabelTest, MovingPutsTheTextInsideTheBackground) {
    auto label = makeLabel(9, 3);
    label->createBackground();
    label->getWidth();
    label->setLeft(100);
    EXPECT_EQ(label->getBackground()->getLeft(), 100.0f);
    EXPECT_EQ(label->getText()->getLeft(), 102.5f);   // rounded margin 2 and half the border

    // Without a background there is no inset, so text and label share one left edge.
    auto bare = makeLabel(9, 3);
    bare->getWidth();
    bare->setLeft(100);
    EXPECT_EQ(bare->getText()->getLeft(), 100.0f);
}

TEST_F(LabelTest, PlacesRoundAPoint) {
    auto label = makeLabel(20, 5);   // gaps 7.5 across and 3.75 up and down
    sizeTo(*label, 40, 16);
    struct Case {
        std::int16_t location;
        float offset;
        float left, top;
    };
    // For the 40 by 16 label, top left gives 100 - 40 - 7.5 = 52.5 and 100 - 16 - 3.75 = 80.25;
    // the centre gives 100 - 20 and 100 - 8. An offset of 5 pushes the top left label further
    // away, to 47.5, but is added to the centred one, giving 85. Codes 0 and 10 give 0, 0.
    const Case cases[] = {{pzAlignment::kTopLeft, 0, 52.5f, 80.25f},     {pzAlignment::kCenterCenter, 0, 80, 92},
                          {pzAlignment::kBottomRight, 0, 107.5f, 103.75f}, {pzAlignment::kTopLeft, 5, 47.5f, 75.25f},
                          {pzAlignment::kCenterCenter, 5, 85, 97},         {0, 0, 0, 0},
                          {10, 0, 0, 0}};
    const float point[2] = {100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " offset " << c.offset);
        const float offsets[2] = {c.offset, c.offset};
        // One label is reused for all cases. Code 0 comes right after a place at 85, 97, so its 0,
        // 0 shows that the position is reset and not kept.
        label->setPosition(c.location, point, offsets);
        EXPECT_EQ(label->getLeft(), c.left);
        EXPECT_EQ(label->getTop(), c.top);
        EXPECT_EQ(label->getText()->getLeft(), c.left);
    }
}

TEST_F(LabelTest, PlacesOnInOrBeyondABar) {
    auto label = makeLabel(20, 5);
    sizeTo(*label, 30, 14);
    struct Case {
        std::int16_t location, direction;
        float bar[4];
        // A shift for depth: the first value is subtracted from left, the second added to top.
        float depth[2];
        float left, top;
    };
    // Across the upright bar the 30 by 14 label is centred: 120 - 15 = 105. The end leaves 4
    // points inside (50 + 4), the beginning 4 at the bottom (250 - 14 - 4 = 232), out leaves 5
    // beyond (50 - 14 - 5 = 31), and edge straddles the top (50 - 7 = 43). Lying bars use 7 inside
    // (250 - 30 - 7 = 213) and 9 outside (250 + 9 = 259). With direction 0 just the depth shift
    // remains, -8 and 6.
    const Case cases[] = {
        {pzAlignment::kBarEnd, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 54},
        {pzAlignment::kBarBegin, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 232},
        {pzAlignment::kBarOut, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 31},
        {pzAlignment::kBarEdge, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 43},
        {pzAlignment::kBarSmartBegin, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 232},
        {pzAlignment::kBarSmartOut, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {0, 0}, 105, 31},
        // a short bar: no room inside, so the smart end goes out
        {pzAlignment::kBarSmartEnd, pzAlignment::kBarDirectionTop, {100, 240, 140, 250}, {0, 0}, 105, 221},
        // a bar nearly reaching the plot's top: no room outside, so smart out goes in
        {pzAlignment::kBarSmartOut, pzAlignment::kBarDirectionTop, {100, 5, 140, 250}, {0, 0}, 105, 9},
        {pzAlignment::kBarCenter, pzAlignment::kBarDirectionTop, {100, 50, 140, 250}, {8, 6}, 97, 149},
        {pzAlignment::kBarSmartBegin, pzAlignment::kBarDirectionLeft, {50, 100, 250, 120}, {0, 0}, 213, 103},
        {pzAlignment::kBarOut, pzAlignment::kBarDirectionRight, {50, 100, 250, 120}, {0, 0}, 259, 103},
        {pzAlignment::kBarEnd, 0, {100, 50, 140, 250}, {8, 6}, -8, 6},
        {pzAlignment::kBarSmartOut, 0, {100, 50, 140, 250}, {0, 0}, 0, 0},
    };
    // The smart cases need these limits. Above the bar that starts at 5 the label would begin at 5
    // - 14 - 5 = -14, outside the plot, so it goes in at 5 + 4 = 9. The bar 10 high cannot hold 14
    // points, so its label goes out to 240 - 14 - 5 = 221.
    const float plot[4] = {0, 0, 400, 300};
    const float offsets[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " direction " << c.direction);
        label->setPosition(c.location, c.direction, c.bar, plot, 1.0f, c.depth, offsets);
        EXPECT_EQ(label->getLeft(), c.left);
        EXPECT_EQ(label->getTop(), c.top);
    }
}

TEST_F(LabelTest, CopiesAreDeepAndKeepTheSize) {
    auto label = makeLabel(9, 3);
    label->createBackground();
    label->getWidth();
    pzLabelOLD copy(*label);
    ASSERT_TRUE(copy.hasBackground());
    // Different pointers show that the copy has a background of its own, so dropping the label's
    // below must not touch it.
    EXPECT_NE(copy.getBackground(), label->getBackground());
    EXPECT_EQ(copy.getWidth(), label->getWidth());
    label->setBackground(nullptr);
    EXPECT_FALSE(label->hasBackground());
    EXPECT_TRUE(copy.hasBackground());
    copy.setAuxiliaryLine(nullptr);   // none gives a default leader line
    EXPECT_TRUE(copy.hasAuxiliaryLine());
}

TEST_F(LabelTest, ShapeCodesOutsideTheTableLeaveTheBackgroundEmpty) {
    auto label = makeLabel(9, 3);
    pzAssign options(&settings, 0);
    // Fills the place of the margin list, so that the 8 is read as the shape.
    options.addVoid();
    options.addShort(8);
    label->assignBackgroundOptions(&options);
    ASSERT_TRUE(label->hasBackground());
    pztest::TraceDevice device;
    label->getBackground()->draw(&device);
    for (const std::string& line : device.lines())   // no figure reaches the device
        EXPECT_NE(line.find("verbs  ["), std::string::npos) << line;
    EXPECT_EQ(label->getLeft(), pzLimits::kMaxFloatValue);   // the empty path's empty bounds
}

// ---- label arrays --------------------------------------------------------------------

TEST_F(LabelTest, ArrayIndexWrapsAsUnsigned) {
    pzLabelArray array(&settings);
    // Kept apart from the wrapping below: with no labels there is no count to divide by, and the
    // answer is null.
    EXPECT_EQ(array.getNthLabel(0), nullptr);
    for (int i = 0; i < 7; ++i)
        array.addLabel();
    EXPECT_EQ(array.getNthLabel(-1), array.getNthLabel(3));   // 4294967295 modulo 7
    // Removes from index 3 to the end. Three labels are left, so 5 modulo 3 leads to label 2.
    array.removeLabels(3);
    EXPECT_EQ(array.getNthLabel(5), array.getNthLabel(2));
}

TEST_F(LabelTest, ArrayRemovals) {
    struct Case {
        std::int32_t first, count;
        // The number of labels that remain, not an edge.
        std::int32_t left;
    };
    // A count that runs past the end is cut off there: 2, 10 removes labels 2 to 4. A start at the
    // end, a count of 0 and a negative start remove nothing; unlike getNthLabel, removal does not
    // wrap a negative index.
    const Case cases[] = {{2, 3, 2}, {2, 10, 2}, {5, 1, 5}, {1, 0, 5}, {-1, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.count);
        pzLabelArray array(&settings);
        for (int i = 0; i < 5; ++i)
            array.addLabel();
        array.removeLabels(c.first, c.count);
        EXPECT_EQ(array.getNumOfLabels(), c.left);
    }
    pzLabelArray empty(&settings);
    empty.removeLastLabel();
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(LabelTest, ArrayCopiesTheLastLabelAndBoundsTheUnion) {
    pzLabelArray array(&settings);
    auto first = makeLabel(9, 3);
    sizeTo(*first, 10, 10);
    first->setLeft(0);
    first->setTop(0);
    auto second = makeLabel(9, 3);
    sizeTo(*second, 10, 20);
    second->setLeft(20);
    second->setTop(5);
    array.addLabel(first.get());
    array.addLabel(second.get());
    float box[4];
    array.getBounds(box);
    // The first label covers 0 to 10 both ways, the second 20 to 30 by 5 to 25. Once the second is
    // removed the box must shrink again, so a removal has to discard the cached union.
    EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{0, 0, 30, 25}));
    array.removeNthLabel(1);
    array.getBounds(box);
    EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{0, 0, 10, 10}));

    array.addLabel();   // a copy of the last label, with its text
    EXPECT_EQ(array.getNthLabel(1)->getText()->getInputString(), L"abcd");
    // Read first so that there is a cached box to move. setLeft then shifts that box alone, and
    // the array reports 10 while its label stays at 0.
    array.getLeft();
    array.setLeft(10);   // the cached bounds only
    EXPECT_EQ(array.getLeft(), 10.0f);
    EXPECT_EQ(array.getNthLabel(0)->getLeft(), 0.0f);
}

TEST_F(LabelTest, ArrayDrawsEveryShadowBeforeAnyLabel) {
    pzLabelArray array(&settings);
    for (float left : {0.0f, 50.0f}) {
        auto label = makeLabel(9, 3);
        label->createBackground();
        label->getBackground()->setShadow();
        label->getWidth();
        label->setLeft(left);
        // The label is destroyed at the end of this turn and the array is drawn later, so the
        // array must hold a copy.
        array.addLabel(label.get());
    }
    pztest::TraceDevice device;
    array.draw(&device);
    const auto& lines = device.lines();
    std::vector<bool> isShadow;
    for (const std::string& line : lines)
        isShadow.push_back(line.find(" shadow ") != std::string::npos);
    ASSERT_GE(lines.size(), 4u);
    const auto firstPaint = std::find(isShadow.begin(), isShadow.end(), false);
    // The shadows in the whole trace must equal those ahead of the first other line. A shadow
    // painted later would raise the count but not that position.
    EXPECT_EQ(std::count(isShadow.begin(), isShadow.end(), true), firstPaint - isShadow.begin())
        << device.text();
    EXPECT_GE(firstPaint - isShadow.begin(), 2);   // both labels' shadows

    array.setIsVisible(false);
    device.clear();
    array.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

} // namespace
