/*
 * Tests pzLine2DOLD, a line with two end points, an optional stroke, a shadow and arrow heads.
 * Lines come either from the settings, with default ends and stroke, or from a script call built
 * by makeCall, whose style forms can leave the stroke out. Heads sit in two slots, 0 for the start
 * and 1 for the end, and follow setP2, rotation and mirroring but not the edge setters. The static
 * helpers for orientation, intersection, clipping and side are tested on plain coordinates, and
 * drawing is compared with the text log of a TraceDevice.
 */
#include "graphics/pzLine2DOLD.h"

#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzArrowSymbol.h"
#include "text/pzSymbol.h"

#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using pztest::Arg;
using pztest::makeCall;

constexpr float kPi = 3.14159265358979f;

// The fixture is built anew for each test, and as its member the settings outlive the lines a test
// body creates from them.
class Line2D : public testing::Test {
protected:
    pzUserSettings settings;
};

// The direction a head points along, as the unit vector (sin a, -cos a) of its orientation.
void expectPointsAlong(const pzSymbol* head, float dx, float dy) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on. Comparing sine
    // and cosine instead of the angle lets orientations a full turn apart match. dx and dy need
    // not have unit length, but they must not both be 0.
    ASSERT_NE(head, nullptr);
    const float a = head->getOrientation();
    const float length = std::hypot(dx, dy);
    EXPECT_NEAR(std::sin(a), dx / length, 1e-4);
    EXPECT_NEAR(-std::cos(a), dy / length, 1e-4);
}

}  // namespace

TEST_F(Line2D, NewLineDefaults) {
    pzLine2DOLD line(&settings);
    EXPECT_EQ(line.getX1(), 0);
    EXPECT_EQ(line.getY2(), 100);
    EXPECT_NE(line.getBorderStroke(), nullptr);
    EXPECT_NE(line.getBorderPaint(), nullptr);
    EXPECT_FALSE(line.hasSymbols());
    const float* b = line.getBounds();
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[3], 100);
    EXPECT_EQ(line.getWidth(), 100);
    EXPECT_EQ(line.getHeight(), 100);
    EXPECT_EQ(line.getID(), pzGObjectOLD::kLine2D);
}

TEST_F(Line2D, PointSettersClampAndEdgeSettersMove) {
    pzLine2DOLD line(&settings);
    line.setP1(40000, -50000);
    EXPECT_EQ(line.getX1(), 32000);
    EXPECT_EQ(line.getY1(), -32000);

    // setTop moves the whole line: the upper end goes from 50 to 20, the other from 80 to 50, and
    // the height stays 30.
    line.setP1(0, 50);
    line.setP2(10, 80);
    line.setTop(20);
    EXPECT_EQ(line.getY1(), 20);
    EXPECT_EQ(line.getY2(), 50);
    EXPECT_EQ(line.getTop(), 20);
    EXPECT_EQ(line.getHeight(), 30);

    // setWidth keeps the left end and stretches from there, so x2 becomes 10 + 50 = 60.
    line.setP1(10, 0);
    line.setP2(30, 40);
    line.setWidth(50);
    EXPECT_EQ(line.getX1(), 10);
    EXPECT_EQ(line.getX2(), 60);

    line.setP1(5, 0);
    line.setP2(5, 40);
    line.setWidth(50);   // vertical: nothing to scale
    EXPECT_EQ(line.getX1(), 5);
    EXPECT_EQ(line.getX2(), 5);
}

TEST_F(Line2D, OrientationTable) {
    struct Case {
        float bx, by, expected;
    };
    // Angles run clockwise from straight up, but not within one tidy range: straight up is 2pi,
    // due left is -pi/2, and the diagonals on the left are 5pi/4 and 7pi/4. Two equal points also
    // give -pi/2, so that value alone does not prove a direction.
    const Case cases[] = {
        {10, 0, kPi / 2}, {-10, 0, -kPi / 2}, {0, 10, kPi}, {0, -10, 2 * kPi}, {10, 10, 3 * kPi / 4},
        {10, -10, kPi / 4}, {-10, 10, 5 * kPi / 4}, {-10, -10, 7 * kPi / 4}, {0, 0, -kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << ", " << c.by);
        EXPECT_NEAR(pzLine2DOLD::getOrientation(0, 0, c.bx, c.by), c.expected, 1e-5);
    }
}

TEST_F(Line2D, IntersectionOfInfiniteLines) {
    float out[2];
    EXPECT_TRUE(pzLine2DOLD::intersectLines(0, 0, 10, 0, 5, -5, 5, 5, out));
    EXPECT_FLOAT_EQ(out[0], 5);
    EXPECT_FLOAT_EQ(out[1], 0);
    EXPECT_TRUE(pzLine2DOLD::intersectLines(0, 0, 1, 0, 5, -5, 5, 5, out));   // beyond the first segment
    EXPECT_FLOAT_EQ(out[0], 5);
    EXPECT_FLOAT_EQ(out[1], 0);
    // Set to 7 first, so the zeros prove that the parallel case overwrites the result as well as
    // returning false.
    out[0] = out[1] = 7;
    EXPECT_FALSE(pzLine2DOLD::intersectLines(0, 0, 10, 0, 0, 5, 10, 5, out));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
}

TEST_F(Line2D, SegmentClipping) {
    const float r[4] = {0, 0, 10, 10};
    struct Case {
        float p1[2], p2[2];
        bool kept;
        float q1[2], q2[2];
    };
    const Case cases[] = {
        {{-10, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {{-10, 5}, {20, 5}, true, {0, 5}, {10, 5}},
        {{-10, -5}, {20, -5}, false, {}, {}},
        {{-10, -10}, {20, 20}, true, {0, 0}, {10, 10}},
        {{5, -10}, {5, 20}, true, {5, 0}, {5, 10}},
        {{2, 2}, {8, 8}, true, {2, 2}, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1[0] << "," << c.p1[1] << " - " << c.p2[0] << "," << c.p2[1]);
        // clip moves the end points in place, so it works on copies of the constant table. For a
        // rejected segment only the return value is checked.
        float p1[2] = {c.p1[0], c.p1[1]};
        float p2[2] = {c.p2[0], c.p2[1]};
        ASSERT_EQ(pzLine2DOLD::clip(p1, p2, r), c.kept);
        if (!c.kept) continue;
        EXPECT_NEAR(p1[0], c.q1[0], 1e-5);
        EXPECT_NEAR(p1[1], c.q1[1], 1e-5);
        EXPECT_NEAR(p2[0], c.q2[0], 1e-5);
        EXPECT_NEAR(p2[1], c.q2[1], 1e-5);
    }
}

TEST_F(Line2D, SideOfAPoint) {
    // Rightwards on the y-down drawing: below the line is the clockwise side.
    EXPECT_EQ(pzLine2DOLD::relativePosition(5, 5, 0, 0, 10, 0), 1);
    // The result has the sign of the cross product of the line's direction and the vector to the
    // point: 10 * 5 for (5, 5) gives 1, and 10 * -5 gives -1 here.
    EXPECT_EQ(pzLine2DOLD::relativePosition(5, -5, 0, 0, 10, 0), -1);
    EXPECT_EQ(pzLine2DOLD::relativePosition(5, 0, 0, 0, 10, 0), 0);
    pzLine2DOLD line(&settings);
    EXPECT_EQ(line.relativePosition(0, 100), 1);
}

TEST_F(Line2D, HitTests) {
    pzLine2DOLD line(&settings);
    line.setP1(0, 0);
    line.setP2(100, 0);
    // The stroke's width is the tolerance.
    const float width = line.getBorderStroke()->getLineWidth();
    // A hit at 0.9 of the width shows that the full stroke width counts on each side of the line,
    // not half of it.
    EXPECT_TRUE(line.contains(50.0f, width * 0.9f));
    EXPECT_FALSE(line.contains(50.0f, width * 1.1f + 1.0f));
    // Both ends outside a rectangle that the segment crosses: no intersection.
    EXPECT_FALSE(line.doIntersect(40, -10, 20, 20));
    // The end (100, 0) lies in this rectangle, and one end inside is enough.
    const float r[4] = {90, -5, 110, 5};
    EXPECT_TRUE(line.doIntersect(r));

    // A line read from a drop-line style without a stroke is hit only on the segment itself.
    auto style = makeCall(&settings, pzFunction::kDropLineStyle, {Arg::empty(), Arg::empty(), Arg::empty()});
    pzLine2DOLD bare(style.get());
    ASSERT_EQ(bare.getBorderStroke(), nullptr);
    EXPECT_TRUE(bare.contains(50.0f, 50.0f));
    EXPECT_FALSE(bare.contains(50.0f, 50.5f));
}

TEST_F(Line2D, ArrowHeadsFollowTheirPoints) {
    pzLine2DOLD line(&settings);
    line.addArrow(pzLine2DOLD::kArrowOnTheEnd, 16, 8, 0, false);
    // Two slots exist even with a single head, so the count is 2 while slot 0 is empty. Ask
    // hasNthSymbol before using a slot.
    ASSERT_EQ(line.getNumOfSymbols(), 2);
    EXPECT_FALSE(line.hasNthSymbol(0));
    pzSymbol* head = line.getNthSymbol(1);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getID(), pzGObjectOLD::kArrowSymbol);
    EXPECT_EQ(head->getXCenter(), 100);
    EXPECT_EQ(head->getYCenter(), 100);
    // The angle is taken from the end back to the start and then turned by pi. Here that is 7pi/4
    // + pi = 11pi/4, which is more than a full turn but points the same way as 3pi/4, outwards
    // along (1, 1).
    EXPECT_FLOAT_EQ(head->getOrientation(), pzLine2DOLD::getOrientation(100, 100, 0, 0) + kPi);
    EXPECT_EQ(line.getBorderStroke()->getLineCap(), pzStrokeOLD::kCapFlat);
    expectPointsAlong(head, 1, 1);   // outwards at the end

    line.setP2(200, 100);
    EXPECT_EQ(head->getXCenter(), 200);
    EXPECT_FLOAT_EQ(head->getOrientation(), pzLine2DOLD::getOrientation(200, 100, 0, 0) + kPi);

    // Turning the line turns the heads with it.
    line.rotate(kPi / 2, 0, 0);
    // The expected direction is read from the turned line itself, so this checks that head and
    // line agree, not which way rotate turns.
    expectPointsAlong(line.getNthSymbol(1), line.getX2() - line.getX1(), line.getY2() - line.getY1());

    line.addArrow(pzLine2DOLD::kNoArrows, 16, 8, 0, false);
    EXPECT_FALSE(line.hasSymbols());
}

TEST_F(Line2D, ArrowOnALineWithoutStrokeGetsADefaultStroke) {
    auto style = makeCall(&settings, pzFunction::kErrorBarStyle, {Arg::empty(), Arg::empty(), Arg::empty()});
    pzLine2DOLD line(style.get());
    ASSERT_EQ(line.getBorderStroke(), nullptr);
    // Arrow heads need a stroke, so addArrow creates one where the style gave none, with the flat
    // cap set as on other lines.
    line.addArrow(pzLine2DOLD::kArrowsOnBothSides, 16, 8, 0, false);
    EXPECT_FALSE(line.isError());
    ASSERT_NE(line.getBorderStroke(), nullptr);
    EXPECT_EQ(line.getBorderStroke()->getLineCap(), pzStrokeOLD::kCapFlat);
    EXPECT_TRUE(line.hasNthSymbol(0));
    EXPECT_TRUE(line.hasNthSymbol(1));
}

TEST_F(Line2D, ScriptLinesAndArrows) {
    auto addLine = makeCall(&settings, pzFunction::kAddLine, {0, 0, 50, 50});
    pzLine2DOLD line(addLine.get());
    EXPECT_EQ(line.getX2(), 50);
    EXPECT_EQ(line.getY2(), 50);
    EXPECT_NE(line.getBorderStroke(), nullptr);
    EXPECT_EQ(addLine->getArgumentOffset(), 5);

    // The last argument picks the ends: 1 is the start, 3 is both, and leaving it out gives a head
    // at the end. A head at the start points away from the line, here along (-1, 0).
    auto begin = makeCall(&settings, pzFunction::kAddArrow,
                          {0, 0, 50, 0, Arg::empty(), Arg::empty(), Arg::empty(), 1});
    pzLine2DOLD arrow(begin.get());
    EXPECT_TRUE(arrow.hasNthSymbol(0));
    EXPECT_FALSE(arrow.hasNthSymbol(1));
    expectPointsAlong(arrow.getNthSymbol(0), -1, 0);

    auto both = makeCall(&settings, pzFunction::kAddArrow, {0, 0, 50, 0, Arg::empty(), Arg::empty(), Arg::empty(), 3});
    pzLine2DOLD twoHeads(both.get());
    EXPECT_TRUE(twoHeads.hasNthSymbol(0));
    EXPECT_TRUE(twoHeads.hasNthSymbol(1));

    auto defaultEnd = makeCall(&settings, pzFunction::kAddArrow, {0, 0, 50, 0});
    pzLine2DOLD oneHead(defaultEnd.get());
    EXPECT_FALSE(oneHead.hasNthSymbol(0));
    EXPECT_TRUE(oneHead.hasNthSymbol(1));
}

TEST_F(Line2D, CopiesAreDeep) {
    pzLine2DOLD line(&settings);
    line.setP1(1, 2);
    line.addArrow(pzLine2DOLD::kArrowOnTheEnd, 16, 8, 0, false);
    pzLine2DOLD copy(line);
    EXPECT_EQ(copy.getX1(), 1);
    ASSERT_TRUE(copy.hasNthSymbol(1));
    EXPECT_NE(copy.getNthSymbol(1), line.getNthSymbol(1));
    // If the copy shared its head with the original, this move would drag the original's head to
    // (0, 0).
    copy.setP2(0, 0);
    EXPECT_EQ(line.getNthSymbol(1)->getXCenter(), 100);
}

TEST_F(Line2D, DrawingOrder) {
    pzLine2DOLD line(&settings);
    pzShadowOLD shadow;
    shadow.setOffsets(2, 3);
    line.setShadow(&shadow);
    ASSERT_TRUE(line.hasShadow());
    line.addArrow(pzLine2DOLD::kArrowOnTheEnd, 16, 8, 0, false);

    pztest::TraceDevice device;
    line.draw(&device);
    const auto& lines = device.lines();
    ASSERT_FALSE(lines.empty());
    // The shadow pass keeps the segment's coordinates and shifts just the bounds in brackets, by
    // the offsets 2 and 3.
    EXPECT_EQ(lines.front(), "drawLine2D shadow 0.00 0.00 100.00 100.00 [2.00 3.00 102.00 103.00]");
    const auto body = std::find(lines.begin(), lines.end(), "drawLine2D paint 0.00 0.00 100.00 100.00 [0.00 0.00 100.00 100.00]");
    ASSERT_NE(body, lines.end());
    // The segment's shadow pass comes first; the head (which casts no shadow of its own)
    // is drawn after the segment.
    EXPECT_EQ(body - lines.begin(), 1);
    // One shadow and one paint entry make two, so further entries must come from the head.
    EXPECT_GT(lines.size(), 2u);

    line.setIsVisible(false);
    // The log still holds the first drawing and must be emptied before it can show that a hidden
    // line draws nothing.
    device.clear();
    line.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(Line2D, HeadsAfterMirroringAndEdgeMoves) {
    pzLine2DOLD line(&settings);
    line.setP2(100, 0);
    line.addArrow(pzLine2DOLD::kArrowOnTheEnd, 16, 8, 0, false);
    line.flip(pzTransform2DOLD::kFlipHorizontal);   // the ends swap places within the bounds
    EXPECT_EQ(line.getX2(), 0);
    pzSymbol* head = line.getNthSymbol(1);
    EXPECT_FLOAT_EQ(head->getXCenter(), 0);
    expectPointsAlong(head, -1, 0);

    // The edge setters move only the end points: the heads stay where they were.
    line.setLeft(50);
    // After the flip the second point is the left end at x = 0, so setLeft(50) puts it at 50.
    EXPECT_EQ(line.getX2(), 50);
    EXPECT_FLOAT_EQ(head->getXCenter(), 0);
}
