/*
 * Checks the geometry and drawing of pie slices: the flat wedge, the flat doughnut segment and the
 * face look of 3-D slices. A flat slice is built from a frame, a start angle and an arc in
 * radians, clockwise from twelve o'clock, and its rim points are compared with the ellipse inside
 * the frame. The drawing tests pass it to a layer with addToLayer and inspect the path that
 * arrives there. The 3-D look needs no geometry: a small subclass sets paints and strokes directly
 * on a path.
 */
#include "chart/types/pie/pzPieChartDoughnut2D.h"
#include "chart/types/pie/pzPieChartItem3D.h"
#include "chart/types/pie/pzPieChartWedge2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
const float kFrame[4] = {100, 50, 300, 150};   // ellipse 200 x 100 around (200, 100)

// Where a point lies relative to the frame's ellipse: 1 on the rim.
float ellipseRadius(float x, float y, const float* f) {
    const float rx = (f[2] - f[0]) * 0.5f;
    const float ry = (f[3] - f[1]) * 0.5f;
    // Dividing by the half width and half height turns the ellipse into a unit circle, so a rim
    // point can be compared with 1. For kFrame, (300, 100) gives dx = 1 and dy = 0, hence 1.
    const float dx = (x - (f[0] + rx)) / rx;
    const float dy = (y - (f[1] + ry)) / ry;
    return std::sqrt(dx * dx + dy * dy);
}

float deg(float d) { return d * kPi / 180.0f; }

} // namespace

TEST(PieSlice, ArcTypesAndSplitArcsByQuadrants) {
    pzUserSettings settings;
    struct Case { float start, arc; std::int16_t type; bool split; };
    // Clock hours: 10 o'clock is 300 degrees, 2 o'clock 60, 1 o'clock 30, 7 o'clock 210.
    const Case cases[] = {
        {300, 90, 41, false}, {60, 60, 12, false}, {30, 355, 112, true}, {210, 300, 32, false},
        {0, 360, 112, true}, {100, 340, 21, true}, {10, 340, 14, true}, {350, 20, 41, false},
        {10, 20, 111, false}, {0, 180, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc);
        pzPieChartWedge2D w(&settings, kFrame, deg(c.start), deg(c.arc), 3, 4);
        EXPECT_EQ(w.getArcType(), c.type);
        EXPECT_EQ(w.doSplitArc(), c.split);
    }
    pzPieChartWedge2D whole(&settings, kFrame, 0.0f, 2 * kPi, 3, 4);
    // For a full turn from zero the start is expected at 1e-5 and the end just above zero, not
    // near two pi.
    EXPECT_FLOAT_EQ(whole.getStartAngle(), 1e-5f);
    EXPECT_LT(whole.getEndAngle(), 1e-3f);
}

TEST(PieSlice, WedgeRimPointsLieOnTheEllipseFromStartToEnd) {
    pzUserSettings settings;
    // A cubic segment has four points, and a following one reuses the last of them as its start:
    // one segment gives 4 points, two give 3 * 2 + 1 = 7. A line keeps just one point.
    struct Case { float arc; std::size_t points; };
    // Half a turn and more are two segments; less is one; a sliver is a line.
    const Case cases[] = {{kPi, 7}, {0.99f * kPi, 4}, {0.5f * kPi, 4}, {0.0f, 1}, {0.0004f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arc);
        pzPieChartWedge2D w(&settings, kFrame, deg(90), c.arc, 3, 4);
        ASSERT_EQ(w.getXArc().size(), c.points);
        // The first point is 3 o'clock on the rim: (right, centre y).
        EXPECT_NEAR(w.getXArc()[0], 300.0f, 1e-3f);
        EXPECT_NEAR(w.getYArc()[0], 100.0f, 1e-3f);
        if (c.points == 1)
            continue;
        // Steps of three visit the ends of the segments, which lie on the rim; the points between
        // them are control points.
        for (std::size_t k = 0; k < c.points; k += 3)
            EXPECT_NEAR(ellipseRadius(w.getXArc()[k], w.getYArc()[k], kFrame), 1.0f, 1e-4f);
        const float end = deg(90) + c.arc;
        // Zero degrees points up and y grows downward, hence sine for x and minus cosine for y.
        // Half a turn from 90 ends at 270 degrees, the point (100, 100).
        EXPECT_NEAR(w.getXArc().back(), 200.0f + 100.0f * std::sin(end), 1e-2f);
        EXPECT_NEAR(w.getYArc().back(), 100.0f - 50.0f * std::cos(end), 1e-2f);
    }
}

TEST(PieSlice, DoughnutRunsOutwardClockwiseAndBackOnTheHole) {
    pzUserSettings settings;
    const float inner[4] = {150, 75, 250, 125};
    pzPieChartDoughnut2D d(&settings, inner, kFrame, 0.0f, deg(90), 3, 4);
    ASSERT_EQ(d.getXOuterArc().size(), 4u);
    ASSERT_EQ(d.getXInnerArc().size(), 4u);
    // Outer: top to right. Inner: right back to top.
    EXPECT_NEAR(d.getXOuterArc().front(), 200.0f, 1e-2f);
    EXPECT_NEAR(d.getYOuterArc().front(), 50.0f, 1e-2f);
    EXPECT_NEAR(d.getXOuterArc().back(), 300.0f, 1e-2f);
    // The inner arc starts at the angle where the outer one ends, so the two can be joined into
    // one outline without crossing.
    EXPECT_NEAR(d.getXInnerArc().front(), 250.0f, 1e-2f);
    EXPECT_NEAR(d.getYInnerArc().front(), 100.0f, 1e-2f);
    EXPECT_NEAR(d.getXInnerArc().back(), 200.0f, 1e-2f);
    EXPECT_NEAR(d.getYInnerArc().back(), 75.0f, 1e-2f);
    for (std::size_t k = 0; k < 4; k += 3)
        EXPECT_NEAR(ellipseRadius(d.getXInnerArc()[k], d.getYInnerArc()[k], inner), 1.0f, 1e-4f);

    // A line segment joins both rims at the start angle.
    pzPieChartDoughnut2D line(&settings, inner, kFrame, deg(90), 0.0f, 3, 4);
    ASSERT_EQ(line.getXOuterArc().size(), 1u);
    EXPECT_NEAR(line.getXOuterArc()[0], 300.0f, 1e-2f);
    EXPECT_NEAR(line.getXInnerArc()[0], 250.0f, 1e-2f);
}

TEST(PieSlice, DrawingFlagsChooseFillAndBorderOfTheAddedPath) {
    pzUserSettings settings;
    pzBasicPaint fill(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    pzBasicPaint border(std::int16_t{0}, std::int16_t{0}, std::int16_t{0});
    pzBasicStroke stroke(2.0f);
    struct Case { std::int16_t flag; bool added, filled, bordered; };
    // The positive flags work as two bits: 1 fills, 2 draws the border and 3 does both. Zero adds
    // no path, while -1 and -3 still add one, without fill or border.
    const Case cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, false, true},
                          {3, true, true, true},    {-1, true, false, false}, {-3, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        const float clip[4] = {0, 0, 400, 200};
        // A new layer for each case keeps the shape count and index 0 to that case's own path.
        pzLayer layer(pzLayer::kSeriesPies, 0, clip);
        pzPieChartWedge2D w(&settings, kFrame, 0.0f, deg(90), 3, 4);
        w.addToLayer(layer, &stroke, &stroke, &border, &border, &fill, c.flag, 4);
        EXPECT_FALSE(w.isError());
        ASSERT_EQ(layer.getNumOfShapes(), c.added ? 1 : 0);
        if (!c.added)
            continue;
        const auto* path = dynamic_cast<const pzPath2DOLD*>(layer.getNthShape(0));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getFillPaint() != nullptr, c.filled);
        EXPECT_EQ(path->getBorderPaint() != nullptr && path->getBorderStroke() != nullptr, c.bordered);
        // Centre, the rim start, one cubic segment: 5 points, the whole ellipse as bounds.
        EXPECT_EQ(path->getNumOfPoints(), 5);
        float p[2];
        path->getNthPoint(0, p);
        EXPECT_FLOAT_EQ(p[0], 200.0f);
        EXPECT_FLOAT_EQ(p[1], 100.0f);
    }
}

TEST(PieSlice, ShadowIsTheSliceMovedByItsOffsetsInTheShadowPaint) {
    pzUserSettings settings;
    pzBasicStroke stroke(1.0f);
    pzShadowOLD shadow;
    shadow.setXOffset(3.0f);
    shadow.setYOffset(3.0f);
    const float clip[4] = {0, 0, 400, 200};
    pzLayer plain(pzLayer::kSeriesPies, 0, clip);
    pzLayer shadows(pzLayer::kSeriesPieShadows, 0, clip);
    pzPieChartWedge2D w(&settings, kFrame, deg(30), deg(100), 3, 4);
    pzBasicPaint fill(std::int16_t{9}, std::int16_t{9}, std::int16_t{9});
    w.addToLayer(plain, &stroke, &stroke, &fill, &fill, &fill, 1, 4);
    w.addToLayer(shadows, &stroke, &stroke, &shadow, 1, 4);
    w.addToLayer(shadows, &stroke, &stroke, static_cast<const pzShadowOLD*>(nullptr), 1, 4);
    ASSERT_EQ(plain.getNumOfShapes(), 1);
    ASSERT_EQ(shadows.getNumOfShapes(), 1);   // a null shadow adds nothing
    const auto* a = dynamic_cast<const pzPath2DOLD*>(plain.getNthShape(0));
    const auto* b = dynamic_cast<const pzPath2DOLD*>(shadows.getNthShape(0));
    // The loop reads both paths with one index, so their counts have to agree first. It compares
    // control points too, so the whole curve has to move, not just its ends.
    ASSERT_EQ(a->getNumOfPoints(), b->getNumOfPoints());
    for (std::int32_t k = 0; k < a->getNumOfPoints(); ++k) {
        float pa[2];
        float pb[2];
        a->getNthPoint(k, pa);
        b->getNthPoint(k, pb);
        EXPECT_FLOAT_EQ(pb[0], pa[0] + 3.0f);
        EXPECT_FLOAT_EQ(pb[1], pa[1] + 3.0f);
    }
}

namespace {
// The face look of the 3-D base on its own; a slice without faces of its own.
class FaceProbe : public pzPieChartItem3D {
public:
    // The drawing methods stay empty because the test calls only the paint and stroke setters,
    // which are given their path directly.
    void addToLayer(pzLayer&, const pzStrokeOLD*, const pzStrokeOLD*, const pzPaintOLD*, const pzPaintOLD*,
                    const pzPaintOLD*, std::int16_t, std::int16_t) override {}
    void addToLayer(pzLayer&, const pzStrokeOLD*, const pzStrokeOLD*, const pzShadowOLD*, std::int16_t,
                    std::int16_t) override {}

protected:
    void addCap(pzLayer&, bool, const FacePaints&, std::int16_t, std::int16_t, std::int32_t, std::int32_t) override {}
    void addSide(pzLayer&, bool, bool, const FacePaints&, std::int16_t, std::int16_t) override {}
    void addRim(pzLayer&, bool, const FacePaints&, std::int16_t, std::int32_t) override {}
};
} // namespace

TEST(PieSlice, SideFacesAreDarkerCopiesWithFlatEnds) {
    pzUserSettings settings;
    FaceProbe probe;
    pzBasicPaint paint(std::int16_t{200}, std::int16_t{100}, std::int16_t{50});
    pzBasicPaint white(std::int16_t{255}, std::int16_t{1}, std::int16_t{0});
    pzBasicStroke stroke(2.0f);
    struct Case { std::int16_t face; std::int16_t red, green, blue; std::int16_t cap; bool adjusted; };
    // The four side faces keep three quarters of each colour, cut to a whole number: 200, 100 and
    // 50 become 150, 75 and 37, the last from 37.5. Top and bottom keep their colour and get round
    // caps, the sides flat ones. A number outside the six faces leaves colour and stroke as given,
    // and its cap column is not read.
    const Case cases[] = {
        {pzPieChartItem3D::kTop, 200, 100, 50, pzStrokeOLD::kCapRound, true},
        {pzPieChartItem3D::kBottom, 200, 100, 50, pzStrokeOLD::kCapRound, true},
        {pzPieChartItem3D::kFront, 150, 75, 37, pzStrokeOLD::kCapFlat, true},
        {pzPieChartItem3D::kBack, 150, 75, 37, pzStrokeOLD::kCapFlat, true},
        {pzPieChartItem3D::kOuterArc, 150, 75, 37, pzStrokeOLD::kCapFlat, true},
        {pzPieChartItem3D::kInnerArc, 150, 75, 37, pzStrokeOLD::kCapFlat, true},
        {0, 200, 100, 50, 0, false},
        {7, 200, 100, 50, 0, false},
        {-1, 200, 100, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        pzPath2DOLD path(&settings);
        probe.setFillPaint(c.face, &paint, path);
        // The border is darkened like the fill, so both get the same paint and are expected to
        // show the same blue.
        probe.setBorderPaint(c.face, &paint, path);
        probe.setBorderStroke(c.face, &stroke, path);
        const auto* fill = dynamic_cast<const pzBasicPaint*>(path.getFillPaint());
        const auto* border = dynamic_cast<const pzBasicPaint*>(path.getBorderPaint());
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(fill->getRed(), c.red);
        EXPECT_EQ(fill->getGreen(), c.green);
        EXPECT_EQ(fill->getBlue(), c.blue);
        EXPECT_EQ(border->getBlue(), c.blue);
        ASSERT_NE(path.getBorderStroke(), nullptr);
        if (c.adjusted) {
            EXPECT_EQ(path.getBorderStroke()->getLineJoin(), pzStrokeOLD::kJoinRound);
            EXPECT_EQ(path.getBorderStroke()->getLineCap(), c.cap);
        } else {
            EXPECT_EQ(path.getBorderStroke()->getLineJoin(), stroke.getLineJoin());
            EXPECT_EQ(path.getBorderStroke()->getLineCap(), stroke.getLineCap());
        }
    }
    // The chart's own paint never changes, and darkening rounds toward zero.
    EXPECT_EQ(paint.getRed(), 200);
    pzPath2DOLD side(&settings);
    // Green shows the cut best: three quarters of 1 is 0.75 and becomes 0, where rounding to
    // nearest would give 1. Red goes from 191.25 to 191.
    probe.setFillPaint(pzPieChartItem3D::kFront, &white, side);
    const auto* dark = dynamic_cast<const pzBasicPaint*>(side.getFillPaint());
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getRed(), 191);
    EXPECT_EQ(dark->getGreen(), 0);
    // A null paint leaves the face without one.
    pzPath2DOLD bare(&settings);
    probe.setFillPaint(pzPieChartItem3D::kFront, nullptr, bare);
    EXPECT_EQ(bare.getFillPaint(), nullptr);
}
