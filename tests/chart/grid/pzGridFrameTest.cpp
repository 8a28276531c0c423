/*
 * Draws the outline of a plot on axes with known coordinates and compares the path that comes out.
 * A test builds the axes, changes them where a case needs it and hands them to a frame; setUpLayer
 * then adds one path to a layer, or none when there is nothing to enclose. Two helpers turn the
 * path into points and compare them within a small tolerance. In the flat plots x runs from 10 to
 * 110 and y from 100 up to 0, while polar plots have their centre at (100, 100) and an outer
 * radius of 80.
 */
#include "chart/grid/pzGridFrame.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzStrokeOLD.h"
#include "pzGridTestAxes.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gridtest::Faked;
using gridtest::makeCall;
using gridtest::pathAt;
using Frame = Faked<pzGridFrame>;

// A close verb adds no coordinates, so a closed frame with four corners gives four points. The two
// lists are taken to be of equal length.
std::vector<gridtest::Pt> pointsOf(const pzPath2DOLD& path) {
    std::vector<gridtest::Pt> out;
    const auto xs = path.getX();
    const auto ys = path.getY();
    for (std::size_t i = 0; i < xs.size(); ++i)
        out.push_back({xs[i], ys[i]});
    return out;
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with its next check.
// The sizes are asserted first so that the loop cannot index past the end of got.
void expectPoints(const pzPath2DOLD& path, const std::vector<gridtest::Pt>& want) {
    const auto got = pointsOf(path);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i][0], want[i][0], 1e-3);
        EXPECT_NEAR(got[i][1], want[i][1], 1e-3);
    }
}

// Depth (6, 4) moves the back wall by +6, -4, so (10, 100) becomes (16, 96). With the x axis
// relocated the lower edge stays at the front and the upper edge alone moves. The floor spans the
// axis line moved by plus and by minus the depth, (16, 96) to (4, 104); with x relocated it spans
// the minus side and the unmoved line. Without depth, floor and side wall have no area and give no
// path.
TEST(GridFrame, RectangularFramesSpanTheOutermostTickMarks) {
    struct Case {
        const char* name;
        std::int16_t plane;
        float xDepth, yDepth;
        std::vector<bool> relocated;
        bool moveX;   // the x axis crosses the y axis halfway up
        std::vector<gridtest::Pt> corners;   // empty: no frame
    };
    const Case cases[] = {
        {"flat plot", 1, 0, 0, {}, false, {{10, 100}, {110, 100}, {110, 0}, {10, 0}}},
        {"x axis crossing inside", 1, 0, 0, {}, true, {{10, 100}, {110, 100}, {110, 0}, {10, 0}}},
        {"back wall with depth", 1, 6, 4, {}, false, {{16, 96}, {116, 96}, {116, -4}, {16, -4}}},
        {"back wall, x relocated", 1, 6, 4, {true, false}, false, {{10, 100}, {110, 100}, {116, -4}, {16, -4}}},
        {"floor with depth", 2, 6, 4, {}, false, {{16, 96}, {116, 96}, {104, 104}, {4, 104}}},
        {"floor, x relocated", 2, 6, 4, {true, false}, false, {{4, 104}, {104, 104}, {110, 100}, {10, 100}}},
        {"floor without depth", 2, 0, 0, {}, false, {}},
        {"side wall without depth", 3, 0, 0, {}, false, {}},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridtest::Axes axes = gridtest::cartesian(50.0f);
        axes.xDepth = c.xDepth;
        axes.yDepth = c.yDepth;
        axes.relocated = c.relocated;
        if (c.moveX) {
            // Line and tick marks of the x axis move up to 50 together, yet the corners stay at
            // 100 and 0. The height of the frame comes from the outermost tick marks of the y
            // axis, not from where the x axis crosses it.
            axes.lines[0] = {gridtest::Pt{10, 50}, gridtest::Pt{110, 50}};
            for (auto& t : axes.major[0])
                t[1] = 50;
        }
        Frame frame(axes, &settings, c.plane);
        pzLayer layer(50, gridtest::kNoClip);
        frame.setUpLayer(layer, pzGridIds::kShapeRect);
        EXPECT_FALSE(frame.isError());
        // Such a case adds no shape, so the checks on path 0 below have to be skipped.
        if (c.corners.empty()) {
            EXPECT_TRUE(layer.isEmpty());
            continue;
        }
        ASSERT_EQ(layer.getNumOfShapes(), 1);
        const pzPath2DOLD& path = pathAt(layer, 0);
        expectPoints(path, c.corners);
        // The fourth edge is drawn by the close verb and not by repeating the first corner.
        EXPECT_EQ(path.getVerbs().back(), pzPath2DOLD::kVerbClose);
        // Of the planes drawn here, the floor (2) gets round joins and caps and the back wall (1)
        // does not.
        const bool round = c.plane != 1;
        EXPECT_EQ(path.getBorderStroke()->getLineJoin() == pzStrokeOLD::kJoinRound, round);
        EXPECT_EQ(path.getBorderStroke()->getLineCap() == pzStrokeOLD::kCapRound, round);
    }
}

TEST(GridFrame, ADefaultFrameIsAnOpaqueBlackLineAndACallRestylesIt) {
    pzUserSettings settings;
    pzGridFrame frame(&settings, 1);
    ASSERT_NE(frame.getFrame(), nullptr);
    const auto& paint = dynamic_cast<const pzBasicPaint&>(*frame.getFrame()->getBorderPaint());
    EXPECT_EQ(paint.getRed(), 0);
    EXPECT_EQ(paint.getAlpha(), 255);
    EXPECT_EQ(paint.getPatternIndex(), 0);
    EXPECT_FLOAT_EQ(frame.getFrame()->getBorderStroke()->getLineWidth(), 1.0f);

    // The last argument of makeCall is the offset at which reading starts. The leading 1 is
    // skipped, 3 is the line width, and the list is the colour blue.
    auto call = makeCall(&settings, pzFunction::kGridFrame, {1, 3, std::vector<float>{0, 0, 255}}, 1);
    frame.assign(call.get());
    EXPECT_FLOAT_EQ(frame.getFrame()->getBorderStroke()->getLineWidth(), 3.0f);
    // The paint is fetched again instead of using the reference taken above, which may not outlive
    // the assignment.
    EXPECT_EQ(dynamic_cast<const pzBasicPaint&>(*frame.getFrame()->getBorderPaint()).getBlue(), 255);

    // A call without arguments keeps the frame as it is.
    auto empty = makeCall(&settings, pzFunction::kGridFrame, {}, 1);
    // An offset of 1 already lies past the end of the empty argument list, so there is nothing to
    // read.
    frame.assign(empty.get());
    EXPECT_FLOAT_EQ(frame.getFrame()->getBorderStroke()->getLineWidth(), 3.0f);
}

// A move verb starts a separate outline. A polygon with a hole has two outlines, both closed by a
// verb. Full circles and rings end where they began and carry no close verb. A ring sector joins
// its outer and inner arc into one closed outline, hence one move where the full ring has two.
TEST(GridFrame, RadarAndPolarFrames) {
    struct Case {
        const char* name;
        std::int16_t shape;
        int axes;
        float arc, inner;
        std::int32_t moves, closes;
    };
    const Case cases[] = {
        {"pentagon", pzGridIds::kShapePolygonal, 5, 360.0f, 0, 1, 1},
        {"pentagon with a hole", pzGridIds::kShapePolygonal, 5, 360.0f, 20, 2, 2},
        {"radar wedge", pzGridIds::kShapePolygonal, 5, 180.0f, 0, 1, 1},
        {"circle of 3 spokes", pzGridIds::kShapeOval, 3, 360.0f, 0, 1, 0},
        {"circle of 36 spokes", pzGridIds::kShapeOval, 36, 360.0f, 0, 1, 0},
        {"sector", pzGridIds::kShapeOval, 3, 180.0f, 0, 1, 1},
        {"ring", pzGridIds::kShapeOval, 3, 360.0f, 20, 2, 0},
        {"ring sector", pzGridIds::kShapeOval, 3, 180.0f, 20, 1, 1},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gridtest::Axes axes = gridtest::polar(c.axes, c.arc, c.inner);
        Frame frame(axes, &settings, std::int16_t{1});
        pzLayer layer(50, gridtest::kNoClip);
        frame.setUpLayer(layer, c.shape);
        ASSERT_EQ(layer.getNumOfShapes(), 1);
        std::int32_t moves = 0, closes = 0;
        for (std::int16_t v : pathAt(layer, 0).getVerbs()) {
            moves += v == pzPath2DOLD::kVerbMoveTo ? 1 : 0;
            closes += v == pzPath2DOLD::kVerbClose ? 1 : 0;
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(closes, c.closes);
        float b[4];
        // getBounds is not const, hence the cast. The limit for b[2] is the centre at 100 plus the
        // radius of 80 and half a unit.
        const_cast<pzPath2DOLD&>(pathAt(layer, 0)).getBounds(b);
        EXPECT_LE(b[2], 100 + 80.5f);   // inside the outermost ring, a little slack for curves
    }
    // The pentagon runs through the five spoke ends.
    const gridtest::Axes axes = gridtest::polar(5);
    Frame frame(axes, &settings, std::int16_t{1});
    pzLayer layer(50, gridtest::kNoClip);
    frame.setUpLayer(layer, pzGridIds::kShapePolygonal);
    // The second point of an axis line is its outer end. The comparison also fixes the order: the
    // path starts at spoke 0 and follows the axes.
    std::vector<gridtest::Pt> ends;
    for (const auto& line : axes.lines)
        ends.push_back(line[1]);
    expectPoints(pathAt(layer, 0), ends);
}

// The three frames share one layer, so a single isEmpty at the end covers them together.
TEST(GridFrame, FewerThanTwoAxesOrAnUndefinedShapeDrawNothing) {
    pzUserSettings settings;
    gridtest::Axes one = gridtest::polar(2);
    // Two axes are built and one line is taken away again, which leaves a plot with a single
    // spoke.
    one.lines.resize(1);
    Frame lonely(one, &settings, std::int16_t{1});
    const gridtest::Axes axes = gridtest::cartesian();
    Frame undefined(axes, &settings, std::int16_t{1});
    gridtest::Axes noTicks = gridtest::cartesian();
    noTicks.major[0].clear();
    Frame bare(noTicks, &settings, std::int16_t{1});
    pzLayer layer(50, gridtest::kNoClip);
    lonely.setUpLayer(layer, pzGridIds::kShapePolygonal);
    undefined.setUpLayer(layer, pzGridIds::kShapeUndefined);
    bare.setUpLayer(layer, pzGridIds::kShapeRect);   // no outermost tick marks: no frame
    EXPECT_TRUE(layer.isEmpty());
    // Missing tick marks count as nothing to draw, not as a failure.
    EXPECT_FALSE(bare.isError());
}

}  // namespace
