/*
 * Follows grid lines from their styling to the shapes they put into a layer. Calls fill three
 * separate lists of strokes, paints and patterns, and the line with index i finds its entry in a
 * list at i modulo the length of that list. setUpLayer then works from shape, plane, direction and
 * order: rectangular plots and minor spokes give straight lines, rings give paths. Combinations
 * without lines leave the layer empty and raise no error, whereas an error from the layer ends the
 * work. The axes have known coordinates, so the tests compare end points, radii and counts.
 */
#include "chart/grid/pzGridLines.h"

#include "errors/pzError.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPaintOLD.h"
#include "pzGridTestAxes.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gridtest::Arg;
using gridtest::Faked;
using gridtest::lineAt;
using gridtest::makeCall;
using gridtest::pathAt;

constexpr double kPi = 3.141592653589793;

// A paint of another class makes the reference cast throw std::bad_cast, which GoogleTest reports
// as a failure of the test. The pointer itself must not be null.
const pzBasicPaint& basic(const pzPaintOLD* p) { return dynamic_cast<const pzBasicPaint&>(*p); }

struct Seg {
    float x1, y1, x2, y2;
};

// The ends are kept in the order in which the line stores them.
Seg segmentOf(const pzLine2DOLD& line) {
    float a[2], b[2];
    line.getP1(a);
    line.getP2(b);
    return {a[0], a[1], b[0], b[1]};
}

// The order of the ends counts: a line drawn from the other side would fail although it looks the
// same.
void expectSegment(const pzLine2DOLD& line, Seg want) {
    const Seg got = segmentOf(line);
    EXPECT_NEAR(got.x1, want.x1, 1e-3);
    EXPECT_NEAR(got.y1, want.y1, 1e-3);
    EXPECT_NEAR(got.x2, want.x2, 1e-3);
    EXPECT_NEAR(got.y2, want.y2, 1e-3);
}

// The grey belongs to the order of the item: 136 for order 1, 221 for order 2. It cannot come from
// the function number, because the loop uses the three major functions for both orders.
TEST(GridLines, EachOrderStartsWithOneDefaultStrokePaintAndPattern) {
    struct Case {
        std::int16_t order;
        std::int16_t grey;
    };
    for (const Case c : {Case{1, 136}, Case{2, 221}}) {
        SCOPED_TRACE(testing::Message() << "order " << c.order);
        pzUserSettings settings;
        pzGridLines lines(&settings, 1, 0, c.order);
        // A call without values after the selectors gives the same single defaults.
        for (std::int32_t fn : {pzFunction::kMajorGridLineWidths, pzFunction::kMajorGridLineColors,
                                pzFunction::kMajorGridLinePatterns}) {
            // The offset of 2 skips the two selectors and already stands at the end of the list,
            // so the readers find no values.
            auto call = makeCall(&settings, fn, {1, 2}, 2);
            if (fn == pzFunction::kMajorGridLineWidths)
                lines.assignWidths(call.get());
            else if (fn == pzFunction::kMajorGridLineColors)
                lines.assignColors(call.get());
            else
                lines.assignPatterns(call.get());
        }
        // The counts stay at 1: a call without values leaves a single default in the list and does
        // not add a second one.
        ASSERT_EQ(lines.getNumOfLineStrokes(), 1);
        ASSERT_EQ(lines.getNumOfLinePaints(), 1);
        ASSERT_EQ(lines.getLinePatterns(), std::vector<std::int16_t>{0});
        const pzStrokeOLD* stroke = lines.getLineStroke(0);
        EXPECT_FLOAT_EQ(stroke->getLineWidth(), 1.0f);
        EXPECT_EQ(stroke->getLineCap(), pzStrokeOLD::kCapFlat);
        EXPECT_EQ(stroke->getLineJoin(), pzStrokeOLD::kJoinMiter);
        const pzBasicPaint& paint = basic(lines.getNthStoredPaint(0));
        EXPECT_EQ(paint.getRed(), c.grey);
        EXPECT_EQ(paint.getGreen(), c.grey);
        EXPECT_EQ(paint.getBlue(), c.grey);
        EXPECT_EQ(paint.getAlpha(), 255);
    }
}

// Three widths, two colours and one pattern have different lengths on purpose, so that a lookup
// with a shared length would pick a wrong entry.
TEST(GridLines, AttributeListsCycleEachByItsOwnLength) {
    pzUserSettings settings;
    pzGridLines lines(&settings, 1, 0, 1);
    auto widths = makeCall(&settings, pzFunction::kMajorGridLineWidths, {0, 0, 1.5f, 2.5f, 3.5f}, 2);
    lines.assignWidths(widths.get());
    // Reading starts at offset 2 and takes three widths: 2 + 3 = 5.
    EXPECT_EQ(widths->getArgumentOffset(), 5);   // the widths reader moves past its arguments
    auto colors = makeCall(&settings, pzFunction::kMajorGridLineColors,
                           {0, 0, std::vector<float>{255, 0, 0}, std::vector<float>{0, 0, 255}}, 2);
    lines.assignColors(colors.get());
    // Two colours are read from offset 2, which leaves the offset at 4.
    EXPECT_EQ(colors->getArgumentOffset(), 4);
    auto patterns = makeCall(&settings, pzFunction::kMajorGridLinePatterns, {0, 0, 7}, 2);
    lines.assignPatterns(patterns.get());
    EXPECT_EQ(patterns->getArgumentOffset(), 2);   // the pattern reader does not move

    // Line 4: stroke 4 mod 3 = 1, paint 4 mod 2 = 0, pattern 4 mod 1 = 0.
    EXPECT_FLOAT_EQ(lines.getLineStroke(4)->getLineWidth(), 2.5f);
    EXPECT_EQ(lines.getLineStroke(4)->getLineCap(), pzStrokeOLD::kCapFlat);
    // The returned pointer is kept in a local, so the paint stays alive while its colour and its
    // pattern are read through plain references.
    const auto paint = lines.getLinePaint(4);
    EXPECT_EQ(basic(paint.get()).getRed(), 255);
    EXPECT_EQ(basic(paint.get()).getPatternIndex(), 7);
    // 5 mod 2 = 1 selects the second colour, blue.
    EXPECT_EQ(basic(lines.getLinePaint(5).get()).getBlue(), 255);
}

TEST(GridLines, APatternStaysOnItsOwnLine) {
    pzUserSettings settings;
    pzGridLines lines(&settings, 1, 0, 1);
    auto patterns = makeCall(&settings, pzFunction::kMajorGridLinePatterns, {0, 0, 5, 0}, 2);
    lines.assignPatterns(patterns.get());
    EXPECT_EQ(basic(lines.getLinePaint(0).get()).getPatternIndex(), 5);
    EXPECT_EQ(basic(lines.getLinePaint(1).get()).getPatternIndex(), 0);
    EXPECT_EQ(basic(lines.getNthStoredPaint(0)).getPatternIndex(), 0);   // the stored paint is untouched

    // A gradient takes no pattern.
    auto colors = makeCall(&settings, pzFunction::kMajorGridLineColors,
                           {0, 0, std::vector<float>{1, 0, 0, 0, 0, 0, 255, 1, 255, 255, 255, 255}}, 2);
    lines.assignColors(colors.get());
    EXPECT_EQ(lines.getLinePaint(0)->getID(), pzPaintOLD::kLinearGradient);
}

// The first number of a longer list selects the kind of paint: 2 gives a radial gradient, while 3
// is not known and falls back to the grey of the minor order.
TEST(GridLines, UnknownOrEmptyColoursGiveTheDefaultColour) {
    pzUserSettings settings;
    pzGridLines lines(&settings, 1, 0, 2);
    auto colors = makeCall(&settings, pzFunction::kMinorGridLineColors,
                           {0, 0, std::vector<float>{3, 1, 2, 3, 4}, Arg::empty(), std::vector<float>{2, 0.5f, 0.5f, 0, 0, 0, 0, 255}},
                           2);
    lines.assignColors(colors.get());
    // A colour that cannot be used keeps its place, so three arguments make three paints. If such
    // entries were dropped, the gradient would move from index 2 to 0 and later lines would change
    // colour.
    ASSERT_EQ(lines.getNumOfLinePaints(), 3);
    for (std::int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(lines.getNthStoredPaint(i)->getID(), pzPaintOLD::kBasic);
        EXPECT_EQ(basic(lines.getNthStoredPaint(i)).getRed(), 221);
    }
    EXPECT_EQ(lines.getNthStoredPaint(2)->getID(), pzPaintOLD::kRadialGradient);

    auto patterns = makeCall(&settings, pzFunction::kMinorGridLinePatterns, {0, 0, Arg::empty()}, 2);
    lines.assignPatterns(patterns.get());
    // The list gets one entry of 0 and does not stay empty, since a lookup by index modulo length
    // needs at least one entry.
    EXPECT_EQ(lines.getLinePatterns(), std::vector<std::int16_t>{0});
}

// In plane 1, direction 0 repeats the x axis line at the y marks 100, 50 and 0, or at 75 and 25
// for the minor order, and direction 1 repeats the y axis line at the x marks 10, 60 and 110.
// Depth moves the lines by +6, -4 unless the y axis is relocated. In plane 2, direction 1 joins
// each x mark to its moved copy, (16, 96) to (10, 100); with x relocated the copy lies on the
// other side, at (4, 104).
TEST(GridLines, RectangularLinesAreAxisLinesMovedOntoTheTickMarks) {
    struct Case {
        const char* name;
        std::int16_t plane, direction, order;
        float xDepth, yDepth;
        std::vector<bool> relocated;
        std::vector<Seg> lines;
    };
    const Case cases[] = {
        {"XY radial major", 1, 0, 1, 0, 0, {},
         {{10, 100, 110, 100}, {10, 50, 110, 50}, {10, 0, 110, 0}}},
        {"XY radial minor", 1, 0, 2, 0, 0, {}, {{10, 75, 110, 75}, {10, 25, 110, 25}}},
        {"XY tangential major", 1, 1, 1, 0, 0, {}, {{10, 100, 10, 0}, {60, 100, 60, 0}, {110, 100, 110, 0}}},
        {"XY radial with depth", 1, 0, 1, 6, 4, {}, {{16, 96, 116, 96}, {16, 46, 116, 46}, {16, -4, 116, -4}}},
        {"XY radial, y relocated", 1, 0, 1, 6, 4, {false, true}, {{10, 100, 110, 100}, {10, 50, 110, 50}, {10, 0, 110, 0}}},
        // The floor without a third axis: the x axis line and the same line moved by -D.
        {"XZ radial major", 2, 0, 1, 6, 4, {}, {{10, 100, 110, 100}, {4, 104, 104, 104}}},
        {"XZ radial minor", 2, 0, 2, 6, 4, {}, {}},
        {"XZ radial without depth", 2, 0, 1, 0, 0, {}, {}},
        {"XZ tangential", 2, 1, 1, 6, 4, {}, {{16, 96, 10, 100}, {66, 96, 60, 100}, {116, 96, 110, 100}}},
        {"XZ tangential, x relocated", 2, 1, 1, 6, 4, {true}, {{4, 104, 10, 100}, {54, 104, 60, 100}, {104, 104, 110, 100}}},
        {"YZ tangential", 3, 1, 1, 6, 4, {}, {{16, 96, 10, 100}, {16, 46, 10, 50}, {16, -4, 10, 0}}},
        {"unknown plane", 4, 0, 1, 0, 0, {}, {}},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridtest::Axes axes = gridtest::cartesian(50.0f);
        axes.xDepth = c.xDepth;
        axes.yDepth = c.yDepth;
        axes.relocated = c.relocated;
        // A case may name the first axis alone. The list is then filled up to two entries, so
        // {true} becomes {true, false}; an empty list stays empty.
        if (!axes.relocated.empty())
            axes.relocated.resize(2, false);
        Faked<pzGridLines> lines(axes, &settings, c.plane, c.direction, c.order);
        pzLayer layer(50, gridtest::kNoClip);
        lines.setUpLayer(layer, pzGridIds::kShapeRect);
        EXPECT_FALSE(lines.isError());
        // The number of shapes is asserted first, because lineAt below reads a shape for each
        // expected line.
        ASSERT_EQ(layer.getNumOfShapes(), static_cast<std::int32_t>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            expectSegment(lineAt(layer, static_cast<std::int32_t>(i)), c.lines[i]);
        }
    }
}

// Three different causes are covered: axes that span no plane, a shape without a rule for drawing,
// and a direction outside 0 and 1.
TEST(GridLines, ParallelAxesOrAnUndefinedShapeOrDirectionDrawNothing) {
    pzUserSettings settings;
    gridtest::Axes parallel = gridtest::cartesian(50.0f);
    // The y axis gets the same horizontal course as an x axis, so moving one line onto the marks
    // of the other gives no grid in either direction.
    parallel.lines[1] = {gridtest::Pt{10, 50}, gridtest::Pt{110, 50}};
    for (const std::int16_t direction : {std::int16_t{0}, std::int16_t{1}}) {
        Faked<pzGridLines> lines(parallel, &settings, std::int16_t{1}, direction, std::int16_t{1});
        pzLayer layer(50, gridtest::kNoClip);
        lines.setUpLayer(layer, pzGridIds::kShapeRect);
        EXPECT_TRUE(layer.isEmpty());
        EXPECT_FALSE(lines.isError());
    }
    const gridtest::Axes axes = gridtest::cartesian(50.0f);
    Faked<pzGridLines> undefinedShape(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{1});
    Faked<pzGridLines> badDirection(axes, &settings, std::int16_t{1}, std::int16_t{2}, std::int16_t{1});
    // Both items draw into this one layer, so the single check at the end covers them together.
    pzLayer layer(50, gridtest::kNoClip);
    undefinedShape.setUpLayer(layer, pzGridIds::kShapeUndefined);
    badDirection.setUpLayer(layer, pzGridIds::kShapeRect);
    EXPECT_TRUE(layer.isEmpty());
}

TEST(GridLines, LinesTakeTheirAttributesByIndex) {
    pzUserSettings settings;
    const gridtest::Axes axes = gridtest::cartesian(25.0f);
    Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{1});
    auto widths = makeCall(&settings, pzFunction::kMajorGridLineWidths, {0, 0, 1, 3}, 2);
    lines.assignWidths(widths.get());
    auto colors = makeCall(&settings, pzFunction::kMajorGridLineColors,
                           {0, 0, std::vector<float>{255, 0, 0}, std::vector<float>{0, 255, 0}, std::vector<float>{0, 0, 255}}, 2);
    lines.assignColors(colors.get());
    pzLayer layer(50, gridtest::kNoClip);
    lines.setUpLayer(layer, pzGridIds::kShapeRect);
    ASSERT_EQ(layer.getNumOfShapes(), 5);
    const float widthsWanted[] = {1, 3, 1, 3, 1};
    const std::int16_t redWanted[] = {255, 0, 0, 255, 0};
    for (std::int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const pzLine2DOLD& line = lineAt(layer, i);
        EXPECT_FLOAT_EQ(line.getBorderStroke()->getLineWidth(), widthsWanted[i]);
        EXPECT_EQ(basic(line.getBorderPaint()).getRed(), redWanted[i]);
    }
}

// Steps of 20 on 100 units would give 6 lines. The layer fails at the third, which stays in the
// layer, and the other three are not added. The code 4321 comes from the layer and must arrive in
// the error of the grid lines.
TEST(GridLines, ALayerErrorStopsTheBuilderAfterThatLine) {
    pzUserSettings settings;
    const gridtest::Axes axes = gridtest::cartesian(20.0f);   // 6 tick marks
    Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{1}, std::int16_t{1});
    gridtest::FailingLayer layer(3);
    lines.setUpLayer(layer, pzGridIds::kShapeRect);
    EXPECT_EQ(layer.getNumOfShapes(), 3);
    ASSERT_TRUE(lines.isError());
    EXPECT_EQ(lines.getError()->getErrorCode(), 4321);
}

// A sector cut into 4 intervals needs 3 spokes. Four spokes enclose 4 sectors on a full turn, 4 *
// 3 = 12, and 3 sectors in a wedge, 3 * 3 = 9. With 1 or 0 intervals there is nothing to divide.
TEST(GridLines, MinorSpokesDivideEverySectorOfAPolarPlot) {
    struct Case {
        std::int16_t shape;
        float arc;
        std::int32_t intervals, spokes;
    };
    const Case cases[] = {
        {pzGridIds::kShapeOval, 360.0f, 4, 12},   // 3 per sector, the last back to axis 0
        {pzGridIds::kShapeOval, 270.0f, 4, 9},    // a wedge leaves the last sector out
        {pzGridIds::kShapePolygonal, 360.0f, 4, 12},
        {pzGridIds::kShapePolygonal, 270.0f, 4, 9},
        {pzGridIds::kShapeOval, 360.0f, 1, 0},
        {pzGridIds::kShapePolygonal, 360.0f, 0, 0},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " arc " << c.arc << " intervals " << c.intervals);
        gridtest::Axes axes = gridtest::polar(4, c.arc);
        axes.radialMinor = c.intervals;
        Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{2});
        pzLayer layer(50, gridtest::kNoClip);
        lines.setUpLayer(layer, c.shape);
        ASSERT_EQ(layer.getNumOfShapes(), c.spokes);
        for (std::int32_t i = 0; i < c.spokes; ++i) {
            const Seg s = segmentOf(lineAt(layer, i));
            EXPECT_NEAR(s.x1, 100, 1e-3);   // from the centre
            EXPECT_NEAR(s.y1, 100, 1e-3);
            // In a polygonal plot a minor spoke ends on the chord between two neighbouring spokes.
            // With these 90 degrees apart, the middle one is 80 * cos 45 = about 56.6 long, well
            // short of the ring at 80.
            const double r = std::hypot(s.x2 - 100.0, s.y2 - 100.0);
            if (c.shape == pzGridIds::kShapeOval)
                EXPECT_NEAR(r, 80.0, 1e-3);   // on the outermost major ring
            else
                EXPECT_LT(r, 80.0);           // on the straight edge between two spoke ends
        }
    }
    // On a full turn of 4 spokes 90 degrees apart, the first minor spokes stand at 22.5,
    // 45 and 67.5 degrees.
    gridtest::Axes axes = gridtest::polar(4);
    axes.radialMinor = 4;
    Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{2});
    pzLayer layer(50, gridtest::kNoClip);
    lines.setUpLayer(layer, pzGridIds::kShapeOval);
    for (std::int32_t i = 0; i < 3; ++i) {
        const Seg s = segmentOf(lineAt(layer, i));
        EXPECT_NEAR(std::atan2(s.x2 - 100.0, 100.0 - s.y2), (i + 1) * kPi / 8, 1e-5);
    }
}

// The value axis has 5 major marks. In an oval plot the one at the centre gives no ring, which
// leaves 4; with an inner radius of 20 it becomes a ring as well. Polygons keep it as a path
// without size and so count 5. The minor marks lie in the 4 gaps between major ones. A single axis
// offers nothing to join, and its closed value is not looked at.
TEST(GridLines, RingsOfPolarAndRadarPlots) {
    struct Case {
        const char* name;
        std::int16_t shape, order;
        int axes;
        float arc, inner;
        std::int32_t rings;
        bool closed;
    };
    const Case cases[] = {
        {"oval major", pzGridIds::kShapeOval, 1, 3, 360.0f, 0, 4, true},           // tick 0 is the centre
        {"oval major doughnut", pzGridIds::kShapeOval, 1, 3, 360.0f, 20, 5, true},
        {"oval minor", pzGridIds::kShapeOval, 2, 36, 360.0f, 0, 4, true},
        {"oval wedge", pzGridIds::kShapeOval, 1, 3, 180.0f, 0, 4, false},
        {"polygon major", pzGridIds::kShapePolygonal, 1, 5, 360.0f, 0, 5, true},
        {"polygon wedge", pzGridIds::kShapePolygonal, 1, 5, 180.0f, 0, 5, false},
        {"one axis", pzGridIds::kShapeOval, 1, 1, 360.0f, 0, 0, true},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gridtest::Axes axes = gridtest::polar(c.axes, c.arc, c.inner);
        Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{1}, c.order);
        pzLayer layer(50, gridtest::kNoClip);
        lines.setUpLayer(layer, c.shape);
        ASSERT_EQ(layer.getNumOfShapes(), c.rings);
        for (std::int32_t i = 0; i < c.rings; ++i) {
            SCOPED_TRACE(i);
            const pzPath2DOLD& ring = pathAt(layer, i);
            const auto verbs = ring.getVerbs();
            const auto xs = ring.getX();
            const auto ys = ring.getY();
            ASSERT_FALSE(verbs.empty());
            if (c.shape == pzGridIds::kShapePolygonal) {
                // Straight edges through the tick marks of one number on every spoke.
                EXPECT_EQ(verbs.back() == pzPath2DOLD::kVerbClose, c.closed);
                // The first point sets the radius for the rest. On the innermost polygon without a
                // hole the points fall together in the centre, and the check holds there with a
                // distance of 0.
                for (std::size_t p = 0; p < xs.size(); ++p)
                    EXPECT_NEAR(std::hypot(xs[p] - 100.0, ys[p] - 100.0), std::hypot(xs[0] - 100.0, ys[0] - 100.0), 1e-3);
            } else {
                // A smooth curve that returns to its first point when the turn is full.
                const bool back = std::hypot(xs.back() - xs.front(), ys.back() - ys.front()) < 1e-3;
                // For ovals the test looks at the end points and not at a close verb, because a
                // full ring is a curve that runs back to its start. In a half-turn wedge the two
                // ends lie apart.
                EXPECT_EQ(back, c.closed);
                // A ring drawn for the mark at the centre would have a radius of 0 and fail here.
                EXPECT_GT(std::hypot(xs[0] - 100.0, ys[0] - 100.0), 1.0);
            }
        }
    }
}

TEST(GridLines, ARingBetweenThreeSpokesFollowsTheOval) {
    pzUserSettings settings;
    const gridtest::Axes axes = gridtest::polar(3);   // 120 degrees apart: interpolated
    Faked<pzGridLines> lines(axes, &settings, std::int16_t{1}, std::int16_t{1}, std::int16_t{1});
    // Without interpolation the ring would pass through the three tick marks alone, and the counts
    // below would not apply.
    ASSERT_TRUE(lines.doInterpolate());
    pzLayer layer(50, gridtest::kNoClip);
    lines.setUpLayer(layer, pzGridIds::kShapeOval);
    // Four shapes mean that the mark at the centre was left out, so index 0 is the first ring
    // outside it.
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    const pzPath2DOLD& ring = pathAt(layer, 0);   // radius 20
    // Three arcs of 8 intervals chained without repeated joints: 24 points, one cubic each
    // plus the closing one.
    std::int32_t cubics = 0;
    for (std::int16_t v : ring.getVerbs())
        cubics += v == pzPath2DOLD::kVerbCubicTo ? 1 : 0;
    EXPECT_EQ(cubics, 24);
    // A cubic adds two control points and an end point, so the ring has 1 + 24 * 3 = 73
    // coordinates. Indices 0, 3, 6 and so on lie on the curve; the control points between them do
    // not have to lie on the circle and are passed over.
    const auto xs = ring.getX();
    const auto ys = ring.getY();
    const auto verbs = ring.getVerbs();
    // The on-curve points (every third after the first) lie on the circle of radius 20.
    for (std::size_t p = 0; p < xs.size(); p += 3)
        EXPECT_NEAR(std::hypot(xs[p] - 100.0, ys[p] - 100.0), 20.0, 1e-3);
}

}  // namespace
