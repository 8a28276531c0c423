#include "chart/types/pie/pzPieChartDoughnut3D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "settings/pzUserSettings.h"
#include "values/pzColorOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
const float kOuter[4] = {100, 50, 300, 150};   // ellipse 200 x 100 around (200, 100)
const float kInner[4] = {160, 80, 240, 120};   // a 40 % hole: 80 x 40
constexpr float kDepth = 20.0f;
const float kClip[4] = {0, 0, 400, 300};

float deg(float d) { return d * kPi / 180.0f; }

using Face = pzPieChartDoughnut3D::Face;

std::vector<std::string> names(const pzPieChartDoughnut3D::Plan& plan) {
    std::vector<std::string> out;
    for (const auto& s : plan) {
        switch (s.face) {
        case Face::kTop: out.push_back("top"); break;
        case Face::kBottom: out.push_back(s.first < 0 ? "bottom" : "bottom" + std::to_string(s.first)); break;
        case Face::kFrontStart: out.push_back("front-start"); break;
        case Face::kFrontEnd: out.push_back("front-end"); break;
        case Face::kBackStart: out.push_back("back-start"); break;
        case Face::kBackEnd: out.push_back("back-end"); break;
        case Face::kArc: out.push_back("outer" + std::to_string(s.first)); break;
        case Face::kInnerArc: out.push_back("inner" + std::to_string(s.first)); break;
        case Face::kNone: break;
        }
    }
    return out;
}

const pzPath2DOLD* pathAt(const pzLayer& layer, std::int32_t n) {
    return dynamic_cast<const pzPath2DOLD*>(layer.getNthShape(n));
}

pzPieChartDoughnut3D ring(const pzUserSettings& settings, float start, float arc, float lift = 0.0f) {
    return pzPieChartDoughnut3D(&settings, kInner, kOuter, 0.4, deg(start), deg(arc), 3, 4, kDepth, lift);
}

// Direction of a point seen from the centre (200, 100) on an ellipse of the given half axes,
// in degrees clockwise from 12 o'clock.
double direction(float x, float y, float a, float b) {
    double d = std::atan2((x - 200.0) / a, -(y - 100.0) / b) * 180.0 / 3.14159265358979;
    return d < 0 ? d + 360.0 : d;
}

} // namespace

TEST(PieDoughnut3D, QuadrantCasesShowOuterRimBelowAndHoleRimAbove) {
    pzUserSettings settings;
    struct Case {
        float start, arc;
        std::int16_t type;
        bool opaque, second;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        // Across 3 o'clock: the hole's rim above it, the outer rim below.
        {80, 20, 12, true, false, {"inner0", "outer1", "front-end", "top"}},
        // Over 12 o'clock only the hole's rim and both sides.
        {350, 20, 41, true, false, {"inner0", "front-start", "front-end", "top"}},
        // Not split although long: everything in one pass.
        {200, 260, 32, true, false, {"inner1", "outer0", "outer2", "front-start", "front-end", "top"}},
        {200, 260, 32, false, false,
         {"bottom", "outer1", "inner1", "inner0", "outer0", "inner2", "outer2", "front-start", "front-end", "top"}},
        // Open at 12 o'clock: the upper parts first, the front with the top after all slices.
        {10, 340, 14, true, false, {"inner0", "inner2"}},
        {10, 340, 14, true, true, {"outer1", "top"}},
        {10, 340, 14, false, false, {"bottom", "back-start", "outer0", "inner0", "back-end", "outer2", "inner2"}},
        {10, 340, 14, false, true, {"inner1", "outer1", "top"}},
        {100, 340, 21, true, false, {"inner1", "front-end"}},
        {100, 340, 21, true, true, {"outer0", "top"}},
        {100, 340, 21, false, false, {"bottom1", "outer1", "inner1", "front-end"}},
        {300, 355, 442, false, true, {"bottom1", "back-end", "outer2", "inner2", "inner1", "outer1", "top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc << (c.second ? " second" : ""));
        pzPieChartDoughnut3D d = ring(settings, c.start, c.arc);
        ASSERT_EQ(d.getArcType(), c.type);
        const auto* plan = pzPieChartDoughnut3D::facePlan(c.type, c.opaque, c.second);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(names(*plan), c.faces);
    }
    EXPECT_EQ(pzPieChartDoughnut3D::facePlan(7, true, false), nullptr);
    // Unlike the wedge, the ring splits a slice open at 12 o'clock.
    EXPECT_TRUE(pzPieChartDoughnut3D::isSplitCase(14));
    EXPECT_FALSE(pzPieChartDoughnut3D::isSplitCase(32));
}

TEST(PieDoughnut3D, BothRimsAreCutAlikeAndShareDirections) {
    pzUserSettings settings;
    struct Case { float start, arc; std::size_t points; std::int32_t offsets[3]; };
    const Case cases[] = {
        {0, 360, 10, {0, 1, 2}},          // 0-90, 90-270, 270-360
        {0, 90, 4, {0, -1, -1}},          // nothing after 3 o'clock
        {80, 20, 7, {0, 1, -1}},
        {30, 0.0001f, 1, {-1, -1, -1}},   // a sliver keeps one point per ellipse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc);
        pzPieChartDoughnut3D d = ring(settings, c.start, c.arc);
        ASSERT_EQ(d.getXOuterBottomArc().size(), c.points);
        ASSERT_EQ(d.getXInnerBottomArc().size(), c.points);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(d.getArcSegmentOffset(s), c.offsets[s]) << s;
        for (std::size_t k = 0; k < c.points; ++k) {
            EXPECT_FLOAT_EQ(d.getYOuterBottomArc()[k] - d.getYOuterTopArc()[k], kDepth);
            EXPECT_FLOAT_EQ(d.getYInnerBottomArc()[k] - d.getYInnerTopArc()[k], kDepth);
        }
        // Joint and end points (every third) lie on the same direction on both ellipses.
        for (std::size_t k = 0; k < c.points; k += 3)
            EXPECT_NEAR(direction(d.getXOuterBottomArc()[k], d.getYOuterBottomArc()[k], 100, 50),
                        direction(d.getXInnerBottomArc()[k], d.getYInnerBottomArc()[k], 40, 20), 1e-2)
                << k;
    }
    // Both short pieces of 89.99-90.01 gone: the lone point is at 3 o'clock on both ellipses.
    pzPieChartDoughnut3D edge = ring(settings, 89.99f, 0.02f);
    ASSERT_EQ(edge.getArcType(), 12);
    ASSERT_EQ(edge.getXOuterBottomArc().size(), 1u);
    EXPECT_NEAR(edge.getXOuterBottomArc()[0], 300.0f, 1e-2f);
    EXPECT_NEAR(edge.getXInnerBottomArc()[0], 240.0f, 1e-2f);
}

TEST(PieDoughnut3D, RimsShowTheirRingOfARadialGradient) {
    pzUserSettings settings;
    pzBasicStroke stroke(1.0f);
    pzBasicPaint black(std::int16_t{0}, std::int16_t{0}, std::int16_t{0});
    pzRadialGradient radial;
    radial.addColor(std::int16_t{255}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    radial.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{255}, 1.0f);
    // 80-100 opaque: hole rim 80-90, outer rim 90-100, end side, top.
    pzPieChartDoughnut3D d = ring(settings, 80, 20);
    pzLayer layer(pzLayer::kSeriesPies, 0, kClip);
    d.addToLayer(layer, &stroke, nullptr, &black, nullptr, &radial, 1, 4);
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    const auto solid = [](const pzPath2DOLD* p) {
        return dynamic_cast<const pzBasicPaint*>(p->getFillPaint());
    };
    // The hole's rim: 40 % of the way from red to blue, darkened as a rim.
    const pzBasicPaint* hole = solid(pathAt(layer, 0));
    ASSERT_NE(hole, nullptr);
    pzBasicPaint expectHole(std::int16_t{153}, std::int16_t{0}, std::int16_t{102});
    expectHole.darken(pzPieChartDoughnut3D::kInnerArcBrightnessFactor);
    EXPECT_NEAR(hole->getColor()->getRed(), expectHole.getColor()->getRed(), 1);
    EXPECT_NEAR(hole->getColor()->getBlue(), expectHole.getColor()->getBlue(), 1);
    // The outer rim: the last colour.
    const pzBasicPaint* rim = solid(pathAt(layer, 1));
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->getColor()->getRed(), 0);
    EXPECT_GT(rim->getColor()->getBlue(), 0);
    // The end side shows only the ring's part of the ramp: it starts at the hole's colour.
    const auto* side = dynamic_cast<const pzLinearGradient*>(pathAt(layer, 2)->getFillPaint());
    ASSERT_NE(side, nullptr);
    EXPECT_NEAR(side->getFirstOffset(), 0.0f, 1e-3f);
    EXPECT_NEAR(side->getLastOffset(), 1.0f, 1e-3f);
    EXPECT_GT(side->getFirstColor()->getBlue(), 0);
    EXPECT_GT(side->getFirstColor()->getRed(), side->getLastColor()->getRed());

    // A ring without width leaves no ramp to spread: the side takes the last colour.
    pzPieChartDoughnut3D flat(&settings, kOuter, kOuter, 1.0, deg(80), deg(20), 3, 4, kDepth, 0.0f);
    pzLayer other(pzLayer::kSeriesPies, 0, kClip);
    flat.addToLayer(other, &stroke, nullptr, &black, nullptr, &radial, 1, 4);
    ASSERT_EQ(other.getNumOfShapes(), 4);
    const pzBasicPaint* last = solid(pathAt(other, 2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getColor()->getRed(), 0);
    EXPECT_FALSE(flat.isError());
}

TEST(PieDoughnut3D, OutlinesFlagsAndShadows) {
    pzUserSettings settings;
    pzBasicStroke stroke(1.0f);
    pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    pzBasicPaint black(std::int16_t{0}, std::int16_t{0}, std::int16_t{0});
    {
        // Outline 1 on a split slice: the top and the slice's own side are still outlined in full.
        pzPieChartDoughnut3D d = ring(settings, 100, 340);
        pzLayer layer(pzLayer::kSeriesPies, 0, kClip);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, 3, 1);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, -3, 1);
        // inner1, front-end | outer0, top
        ASSERT_EQ(layer.getNumOfShapes(), 4);
        for (std::int32_t n : {1, 3}) {
            SCOPED_TRACE(n);
            EXPECT_NE(pathAt(layer, n)->getBorderPaint(), nullptr);
            EXPECT_NE(pathAt(layer, n)->getFillPaint(), nullptr);
        }
    }
    {
        // Outline 0 with a border: the top is followed by an empty border path, rims are stroked.
        pzPieChartDoughnut3D d = ring(settings, 80, 20);
        pzLayer layer(pzLayer::kSeriesPies, 0, kClip);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, 3, 0);
        // inner0, outer1, front-end (no border), top, empty border
        ASSERT_EQ(layer.getNumOfShapes(), 5);
        EXPECT_NE(pathAt(layer, 0)->getBorderPaint(), nullptr);
        EXPECT_EQ(pathAt(layer, 2)->getBorderPaint(), nullptr);
        EXPECT_TRUE(pathAt(layer, 4)->isEmpty());
    }
    {
        // Flag 0 adds nothing; a fill without paint is neither opaque nor filled.
        pzPieChartDoughnut3D d = ring(settings, 100, 340);
        pzLayer layer(pzLayer::kSeriesPies, 0, kClip);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, 0, 4);
        EXPECT_EQ(layer.getNumOfShapes(), 0);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, nullptr, 1, 4);
        d.addToLayer(layer, &stroke, nullptr, &black, nullptr, nullptr, -1, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 9);
        for (std::int32_t n = 0; n < 9; ++n)
            EXPECT_EQ(pathAt(layer, n)->getFillPaint(), nullptr) << n;
        EXPECT_FALSE(d.isError());
    }
    {
        // The shadow of a slice lifted by 12 falls where the resting ring would cast it.
        pzShadowOLD shadow;
        pzPieChartDoughnut3D d = ring(settings, 80, 20, 12.0f);
        pzLayer layer(pzLayer::kSeriesPieShadows, 0, kClip);
        d.addToLayer(layer, &stroke, nullptr, &shadow, 1, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 1);
        const pzPath2DOLD* p = pathAt(layer, 0);
        EXPECT_NEAR(p->getNthX(0), d.getXOuterBottomArc()[0] + shadow.getXOffset(), 1e-3f);
        EXPECT_NEAR(p->getNthY(0), d.getYOuterBottomArc()[0] + shadow.getYOffset() + 12.0f, 1e-3f);
    }
}
