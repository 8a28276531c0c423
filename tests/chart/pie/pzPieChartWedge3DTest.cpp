#include "chart/types/pie/pzPieChartWedge3D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
const float kFrame[4] = {100, 50, 300, 150};   // ellipse 200 x 100 around (200, 100)
constexpr float kDepth = 20.0f;

float deg(float d) { return d * kPi / 180.0f; }

using Face = pzPieChartWedge3D::Face;

// The faces a plan names, in order, as short words.
std::vector<std::string> names(const pzPieChartWedge3D::Plan& plan) {
    std::vector<std::string> out;
    for (const auto& s : plan) {
        switch (s.face) {
        case Face::kTop: out.push_back("top"); break;
        case Face::kBottom: out.push_back(s.first < 0 ? "bottom" : "bottom" + std::to_string(s.first)); break;
        case Face::kFrontStart: out.push_back("front-start"); break;
        case Face::kFrontEnd: out.push_back("front-end"); break;
        case Face::kBackStart: out.push_back("back-start"); break;
        case Face::kBackEnd: out.push_back("back-end"); break;
        case Face::kArc: out.push_back("arc" + std::to_string(s.first)); break;
        case Face::kInnerArc: out.push_back("inner" + std::to_string(s.first)); break;
        case Face::kNone: break;
        }
    }
    return out;
}

const pzPath2DOLD* pathAt(const pzLayer& layer, std::int32_t n) {
    return dynamic_cast<const pzPath2DOLD*>(layer.getNthShape(n));
}

} // namespace

TEST(PieWedge3D, QuadrantCasesChooseTheVisibleFacesBackToFront) {
    pzUserSettings settings;
    struct Case {
        float start, arc;
        std::int16_t type;
        bool opaque, second;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        // The rim shows only below 3 o'clock; the end side faces the viewer.
        {80, 20, 12, true, false, {"arc1", "front-end", "top"}},
        // Over 12 o'clock both sides face the viewer and no rim is seen.
        {350, 20, 41, true, false, {"front-start", "front-end", "top"}},
        // Nearly whole from 10 degrees: the front rim, drawn in one pass.
        {10, 340, 14, true, false, {"arc1", "top"}},
        {10, 340, 14, false, false, {"bottom", "back-start", "back-end", "arc0", "arc2", "arc1", "top"}},
        // Nearly whole from 100 degrees: split, the rest with the top after every other slice.
        {100, 340, 21, true, false, {"front-end"}},
        {100, 340, 21, true, true, {"arc0", "top"}},
        {100, 340, 21, false, false, {"bottom1", "arc1", "front-end"}},
        {100, 340, 21, false, true, {"bottom0", "back-start", "arc0", "top"}},
        {200, 350, 332, false, true, {"bottom2", "back-end", "arc2", "top"}},
        {300, 355, 442, false, true, {"bottom1", "back-end", "arc2", "arc1", "top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc << (c.second ? " second" : ""));
        pzPieChartWedge3D w(&settings, kFrame, deg(c.start), deg(c.arc), 3, 4, kDepth, 0.0f);
        ASSERT_EQ(w.getArcType(), c.type);
        const auto* plan = pzPieChartWedge3D::facePlan(c.type, c.opaque, c.second);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(names(*plan), c.faces);
    }
    EXPECT_EQ(pzPieChartWedge3D::facePlan(7, true, false), nullptr);
    EXPECT_TRUE(pzPieChartWedge3D::isSplitCase(21));
    EXPECT_FALSE(pzPieChartWedge3D::isSplitCase(14));
}

TEST(PieWedge3D, RimIsCutAtThreeAndNineOClockAndTheTopLiesOneDepthHigher) {
    pzUserSettings settings;
    struct Case { float start, arc; std::size_t points; std::int32_t offsets[3]; };
    const Case cases[] = {
        {0, 90, 4, {0, -1, -1}},          // the piece after 3 o'clock has no length
        {0, 360, 10, {0, 1, 2}},          // 0-90, 90-270, 270-360
        {80, 20, 7, {0, 1, -1}},          // 80-90, 90-100
        {350, 20, 4, {0, -1, -1}},        // crossing 12 o'clock is no cut
        {30, 0.0001f, 1, {-1, -1, -1}},   // a sliver keeps only its start point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc);
        pzPieChartWedge3D w(&settings, kFrame, deg(c.start), deg(c.arc), 3, 4, kDepth, 0.0f);
        ASSERT_EQ(w.getXBottomArc().size(), c.points);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(w.getArcSegmentOffset(s), c.offsets[s]) << s;
        for (std::size_t k = 0; k < c.points; ++k)
            EXPECT_FLOAT_EQ(w.getYBottomArc()[k] - w.getYTopArc()[k], kDepth);
        EXPECT_FLOAT_EQ(w.getYBottomCenter() - w.getYTopCenter(), kDepth);
    }
    // The segment joints lie on 3 and 9 o'clock of the bottom ellipse.
    pzPieChartWedge3D whole(&settings, kFrame, 0.0f, 2 * kPi, 3, 4, kDepth, 0.0f);
    EXPECT_NEAR(whole.getXBottomArc()[3], 300.0f, 1e-3f);
    EXPECT_NEAR(whole.getYBottomArc()[3], 100.0f, 1e-3f);
    EXPECT_NEAR(whole.getXBottomArc()[6], 100.0f, 1e-3f);
    EXPECT_NEAR(whole.getYBottomArc()[6], 100.0f, 1e-3f);
}

TEST(PieWedge3D, AddsOneShapePerFaceAndBareFacesOnARepeatedWholeSlice) {
    pzUserSettings settings;
    pzBasicStroke stroke(1.0f);
    pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    pzBasicPaint glass(std::int16_t{255}, std::int16_t{0}, std::int16_t{0}, std::int16_t{128});
    pzBasicPaint black(std::int16_t{0}, std::int16_t{0}, std::int16_t{0});
    const float clip[4] = {0, 0, 400, 300};
    {
        // 80-100 opaque: the first face is the rim patch from 3 o'clock on the bottom.
        pzPieChartWedge3D w(&settings, kFrame, deg(80), deg(20), 3, 4, kDepth, 0.0f);
        pzLayer layer(pzLayer::kSeriesPies, 0, clip);
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, 1, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 3);
        const pzPath2DOLD* rim = pathAt(layer, 0);
        ASSERT_NE(rim, nullptr);
        EXPECT_NEAR(rim->getNthX(0), 300.0f, 1e-2f);
        EXPECT_NEAR(rim->getNthY(0), 100.0f, 1e-2f);
        ASSERT_NE(rim->getFillPaint(), nullptr);
        EXPECT_FALSE(w.isError());
    }
    {
        // A see-through fill draws all seven faces of 10-350; a second call adds them bare.
        pzPieChartWedge3D w(&settings, kFrame, deg(10), deg(340), 3, 4, kDepth, 0.0f);
        pzLayer layer(pzLayer::kSeriesPies, 0, clip);
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, &glass, 3, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 7);
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, &glass, -3, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 14);
        for (std::int32_t n = 7; n < 14; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(pathAt(layer, n)->getFillPaint(), nullptr);
            EXPECT_EQ(pathAt(layer, n)->getBorderPaint(), nullptr);
        }
    }
    {
        // A fill left without paint hides nothing and is not filled; nothing crashes.
        pzPieChartWedge3D w(&settings, kFrame, deg(100), deg(340), 3, 4, kDepth, 0.0f);
        pzLayer layer(pzLayer::kSeriesPies, 0, clip);
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, nullptr, 1, 4);
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, nullptr, -1, 4);
        ASSERT_EQ(layer.getNumOfShapes(), 7);
        for (std::int32_t n = 0; n < 7; ++n)
            EXPECT_EQ(pathAt(layer, n)->getFillPaint(), nullptr);
        // Nothing at all for flag 0.
        w.addToLayer(layer, &stroke, nullptr, &black, nullptr, &red, 0, 4);
        EXPECT_EQ(layer.getNumOfShapes(), 7);
    }
}
