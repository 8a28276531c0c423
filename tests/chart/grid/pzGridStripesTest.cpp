/*
 * Tests the bands drawn between neighbouring grid boundaries: which tick marks bound them, their
 * outlines on rectangular, floor, radar and oval grids, their cycling paints, and what a copy
 * takes over. The drawing tests fill a table of axis points, put a Stripes on it, let it draw into
 * a layer and then count or measure the shapes. A Stripes reads the table by reference, so the
 * table is declared first and has to stay alive until drawing is done.
 */
#include "chart/grid/pzGridStripes.h"

#include "graphics/pzPaintOLD.h"
#include "pzGridTestAxes.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using gridtest::Arg;
using gridtest::Faked;
using gridtest::makeCall;
using gridtest::pathAt;
using Stripes = Faked<pzGridStripes>;

// The pointer must not be null; a paint of another class makes the cast throw std::bad_cast.
const pzBasicPaint& basic(const pzPaintOLD* p) { return dynamic_cast<const pzBasicPaint&>(*p); }

// "M0 m0 m1 M1" for a list of boundaries.
std::string spell(const std::vector<pzGridStripes::Boundary>& bounds) {
    std::string out;
    for (const auto& b : bounds)
        out += (out.empty() ? "" : " ") + std::string(b.major ? "M" : "m") + std::to_string(b.index);
    return out;
}

// Majors and minors both come from here and so share positions. In the interleaved case m3 lies at
// 30 and M2 at 20, yet m3 is expected first: the order has to come from the counts, not from the
// coordinates.
std::vector<gridtest::Pt> ticks(int n) {
    std::vector<gridtest::Pt> out;
    for (int i = 0; i < n; ++i)
        out.push_back({static_cast<float>(10 * i), 0});
    return out;
}

TEST(GridStripes, BandsLieBetweenNeighbouringTickMarks) {
    struct Case {
        const char* name;
        int majors, minors;
        bool dateTime, week;
        std::vector<std::int32_t> intervals;
        std::string major, minor;
    };
    // Four minors over two major intervals give two each, while two minors over three intervals
    // cannot be shared out evenly and leave the majors alone. Date-time counts are sub-intervals,
    // so {3, 1} means two minors in the first interval and none in the second. For weeks the
    // minors stand alone, without the majors.
    const Case cases[] = {
        {"five majors", 5, 0, false, false, {}, "M0 M1 M2 M3 M4", "M0 M1 M2 M3 M4"},
        {"one major", 1, 3, false, false, {}, "M0", ""},   // no band, and no division by zero
        {"no majors", 0, 4, false, false, {}, "", ""},
        {"interleaved", 3, 4, false, false, {}, "M0 M1 M2", "M0 m0 m1 M1 m2 m3 M2"},
        {"uneven minors stop at the last", 4, 2, false, false, {}, "M0 M1 M2 M3", "M0 M1 M2 M3"},
        {"date-time intervals", 3, 2, true, false, {3, 1}, "M0 M1 M2", "M0 m0 m1 M1 M2"},
        {"weeks", 3, 5, true, true, {}, "M0 M1 M2", "m0 m1 m2 m3 m4"},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridtest::Axes axes = gridtest::cartesian();
        axes.major[0] = ticks(c.majors);
        axes.minor[0] = ticks(c.minors);
        axes.dateTime = {c.dateTime, false};
        axes.week = {c.week, false};
        // Both axes get an entry, because the lookup indexes this list by axis without testing for
        // an empty one.
        axes.dateTimeIntervals = {c.intervals, {}};
        const Stripes stripes(axes, &settings, std::int16_t{1}, std::int16_t{1}, std::int16_t{2});
        EXPECT_EQ(spell(stripes.majorBoundaries(0)), c.major);
        EXPECT_EQ(spell(stripes.rectMinorBoundaries(0)), c.minor);
    }
}

TEST(GridStripes, RectangularBandsFillTheIntervalsWithCyclingPaints) {
    pzUserSettings settings;
    const gridtest::Axes axes = gridtest::cartesian(25.0f);   // 5 major tick marks on x
    Stripes stripes(axes, &settings, std::int16_t{1}, std::int16_t{1}, std::int16_t{1});
    // Offset 2 skips the two leading zeros. Two lists and one empty position follow, so reading
    // ends at 2 + 3 = 5.
    auto colors = makeCall(&settings, pzFunction::kMajorGridStripeColors,
                           {0, 0, std::vector<float>{255, 0, 0}, std::vector<float>{0, 0, 255}, Arg::empty()}, 2);
    stripes.assignColors(colors.get());
    EXPECT_EQ(colors->getArgumentOffset(), 5);
    auto patterns = makeCall(&settings, pzFunction::kMajorGridStripePatterns, {0, 0, 5, 0}, 2);
    stripes.assignPatterns(patterns.get());
    // Unlike the colours, reading the patterns leaves the offset where it was.
    EXPECT_EQ(patterns->getArgumentOffset(), 2);

    pzLayer layer(50, gridtest::kNoClip);
    stripes.setUpLayer(layer, pzGridIds::kShapeRect);
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    // Blue is listed before green here, so the rows below are not in the usual colour order.
    struct Want {
        float left, right;
        std::int16_t red, blue, green, pattern;
    };
    // Three colours and two patterns cycle independently: band 3 takes colour 3 % 3 = 0, red, and
    // pattern 3 % 2 = 1, which is 0. The empty colour position shows up as the grey 136, 136, 136
    // of band 2.
    const Want want[] = {{10, 35, 255, 0, 0, 5}, {35, 60, 0, 255, 0, 0}, {60, 85, 136, 136, 136, 5},
                         {85, 110, 255, 0, 0, 0}};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const pzPath2DOLD& band = pathAt(layer, k);
        float b[4];
        const_cast<pzPath2DOLD&>(band).getBounds(b);
        EXPECT_NEAR(b[0], want[k].left, 1e-3);
        EXPECT_NEAR(b[2], want[k].right, 1e-3);
        EXPECT_NEAR(b[1], 0, 1e-3);     // across the whole height of the y axis
        EXPECT_NEAR(b[3], 100, 1e-3);
        const pzBasicPaint& fill = basic(band.getFillPaint());
        EXPECT_EQ(fill.getRed(), want[k].red);
        EXPECT_EQ(fill.getBlue(), want[k].blue);
        EXPECT_EQ(fill.getPatternIndex(), want[k].pattern);
        EXPECT_EQ(band.getBorderStroke(), nullptr);   // a band has no outline
    }
}

TEST(GridStripes, TheFloorWithoutAThirdAxisIsOneBandIntoTheDepth) {
    struct Case {
        std::int16_t order;
        float xDepth, yDepth;
        std::int32_t bands;
    };
    // Only the major order draws on the floor, and only when there is depth to fill.
    const Case cases[] = {{1, 6, 4, 1}, {2, 6, 4, 0}, {1, 0, 0, 0}};
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " depth " << c.xDepth);
        gridtest::Axes axes = gridtest::cartesian();
        axes.xDepth = c.xDepth;
        axes.yDepth = c.yDepth;
        Stripes stripes(axes, &settings, std::int16_t{2}, std::int16_t{0}, c.order);
        pzLayer layer(50, gridtest::kNoClip);
        stripes.setUpLayer(layer, pzGridIds::kShapeRect);
        ASSERT_EQ(layer.getNumOfShapes(), c.bands);
        if (c.bands == 0)
            continue;
        // The parallelogram x start, x end, x end - D, x start - D.
        const auto xs = pathAt(layer, 0).getX();
        const auto ys = pathAt(layer, 0).getY();
        // The depth of 6 and 4 moves the back edge left and down: 110 - 6 = 104, 10 - 6 = 4 and
        // 100 + 4 = 104.
        const float wantX[] = {10, 110, 104, 4};
        const float wantY[] = {100, 100, 104, 104};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(xs[i], wantX[i], 1e-3);
            EXPECT_NEAR(ys[i], wantY[i], 1e-3);
        }
    }
}

TEST(GridStripes, RadarSectorsAndRings) {
    struct Case {
        const char* name;
        std::int16_t direction, order;
        float arc, inner;
        std::int32_t radialMinor, bands;
        std::size_t pointsOfFirst;
    };
    // Five spokes enclose five sectors in a full turn but four in a wedge, which has no sector
    // from the last spoke back to the first. A hole replaces the centre point by two inner
    // corners, hence 4 points instead of 3. Three minor intervals make 5 * 3 = 15 sectors; a
    // single one divides nothing and draws none. A wedge ring needs no return to spoke 0, so it
    // has 5 + 5 points.
    const Case cases[] = {
        {"sectors, full turn", 0, 1, 360.0f, 0, 0, 5, 3},   // triangles from the centre
        {"sectors, wedge", 0, 1, 180.0f, 0, 0, 4, 3},
        {"sectors with a hole", 0, 1, 360.0f, 20, 0, 5, 4},
        {"minor sectors of 3", 0, 2, 360.0f, 0, 3, 15, 3},
        {"minor sectors of 1", 0, 2, 360.0f, 0, 1, 0, 0},
        {"rings", 1, 1, 360.0f, 0, 0, 4, 12},   // inner 5, back to spoke 0, out, outer 5
        {"rings, wedge", 1, 1, 180.0f, 0, 0, 4, 10},
        {"minor rings", 1, 2, 360.0f, 0, 0, 8, 12},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridtest::Axes axes = gridtest::polar(5, c.arc, c.inner);
        axes.radialMinor = c.radialMinor;
        Stripes stripes(axes, &settings, std::int16_t{1}, c.direction, c.order);
        pzLayer layer(50, gridtest::kNoClip);
        stripes.setUpLayer(layer, pzGridIds::kShapePolygonal);
        ASSERT_EQ(layer.getNumOfShapes(), c.bands);
        if (c.bands > 0) {
            EXPECT_EQ(pathAt(layer, 0).getX().size(), c.pointsOfFirst);
        }
    }
    // The last sector of a full turn runs from spoke 4 back to spoke 0.
    const gridtest::Axes axes = gridtest::polar(5);
    Stripes stripes(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{1});
    pzLayer layer(50, gridtest::kNoClip);
    stripes.setUpLayer(layer, pzGridIds::kShapePolygonal);
    const auto xs = pathAt(layer, 4).getX();
    const auto ys = pathAt(layer, 4).getY();
    // Point 0 is the centre; points 1 and 2 are the outer ends of the two spokes.
    EXPECT_NEAR(xs[1], axes.lines[4][1][0], 1e-3);
    EXPECT_NEAR(ys[1], axes.lines[4][1][1], 1e-3);
    EXPECT_NEAR(xs[2], axes.lines[0][1][0], 1e-3);
    EXPECT_NEAR(ys[2], axes.lines[0][1][1], 1e-3);
}

TEST(GridStripes, PolarRingBandsAndSectors) {
    struct Case {
        const char* name;
        std::int16_t direction, order;
        int axes;
        float arc, inner;
        std::int32_t radialMinor, bands;
    };
    // Ring counts depend on the radius ticks alone: 5 majors bound 4 bands with 3 spokes or 36,
    // and 4 minors in between raise that to 8. Sector counts follow the spokes, 4 of them, times 3
    // minor intervals in the last case.
    const Case cases[] = {
        {"rings", 1, 1, 3, 360.0f, 0, 0, 4},
        {"rings of a wedge", 1, 1, 3, 180.0f, 0, 0, 4},
        {"rings, many spokes", 1, 1, 36, 360.0f, 0, 0, 4},
        {"minor rings", 1, 2, 4, 360.0f, 0, 0, 8},
        {"sectors", 0, 1, 4, 360.0f, 0, 0, 4},
        {"sectors of a doughnut", 0, 1, 4, 360.0f, 20, 0, 4},
        {"minor sectors", 0, 2, 4, 360.0f, 0, 3, 12},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridtest::Axes axes = gridtest::polar(c.axes, c.arc, c.inner);
        axes.radialMinor = c.radialMinor;
        Stripes stripes(axes, &settings, std::int16_t{1}, c.direction, c.order);
        pzLayer layer(50, gridtest::kNoClip);
        stripes.setUpLayer(layer, pzGridIds::kShapeOval);
        EXPECT_FALSE(stripes.isError());
        ASSERT_EQ(layer.getNumOfShapes(), c.bands);
        // Every band stays inside the outermost ring (radius 80, a little slack for curves).
        for (std::int32_t k = 0; k < c.bands; ++k) {
            float b[4];
            const_cast<pzPath2DOLD&>(pathAt(layer, k)).getBounds(b);
            EXPECT_GE(b[0], 100 - 81.0f);
            EXPECT_LE(b[2], 100 + 81.0f);
        }
    }
    // With the centre as first ring, band 0 of a full turn is the disc of radius 20.
    const gridtest::Axes axes = gridtest::polar(3);
    Stripes stripes(axes, &settings, std::int16_t{1}, std::int16_t{1}, std::int16_t{1});
    pzLayer layer(50, gridtest::kNoClip);
    stripes.setUpLayer(layer, pzGridIds::kShapeOval);
    float b[4];
    const_cast<pzPath2DOLD&>(pathAt(layer, 0)).getBounds(b);
    EXPECT_NEAR(b[0], 80, 0.5);
    EXPECT_NEAR(b[2], 120, 0.5);
}

TEST(GridStripes, ACopyOwnsItsPaintsAndACopyOfAnErrorHasNone) {
    pzUserSettings settings;
    auto source = std::make_unique<pzGridStripes>(&settings, 1, 0, 2);
    auto colors = makeCall(&settings, pzFunction::kMinorGridStripeColors,
                           {0, 0, std::vector<float>{1, 2, 3}, std::vector<float>{4, 5, 6}}, 2);
    source->assignColors(colors.get());
    const pzGridStripes copy(*source);
    // The source goes away before the copy is read, so paints merely shared with it would be
    // dangling here.
    source.reset();
    ASSERT_EQ(copy.getNumOfFillPaints(), 2);
    EXPECT_EQ(basic(copy.getNthStoredPaint(1)).getRed(), 4);
    EXPECT_TRUE(copy.isMinor());

    pzGridStripes broken(&settings, 1, 0, 1);
    broken.setError(static_cast<std::int16_t>(77), L"x/y/1");
    pzGridStripes target(&settings, 2, 1, 1);
    // Copying from an object in error has to pass the error on and leave the target without
    // paints.
    target.set(broken);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getNumOfFillPaints(), 0);
}

}  // namespace
