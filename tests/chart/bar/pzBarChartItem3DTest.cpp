/*
 * Draws bars with depth into a layer and compares the resulting face polygons, paints and looks
 * with values worked out by hand. An item is built from a rectangle, a direction, a style and a
 * depth; addToLayer then puts its faces into the layer, and the tests read them back through
 * LayerShapes. pointsOf and rgb reduce shapes and paints to plain numbers that compare by value.
 * The gradient rules are tested on facePaint directly, without a layer. Tests that draw repeatedly
 * into one layer empty it between passes, because shapes accumulate there.
 */
#include "chart/styles/pzBarStyle.h"
#include "chart/types/bar/pzBarChartItem3D.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using A = Trelvin::pzAlignment;
using Pt = std::array<float, 2>;

// Rectangle {10, 20, 30, 120}, depth 10 and 10 (depth angle 5 pi / 4): back corners from the
// rectangle, front corners 10 to the left and 10 down.
const std::array<Pt, 8> kCorner{{{10, 120}, {30, 120}, {30, 20}, {10, 20}, {0, 130}, {20, 130}, {20, 30}, {0, 30}}};

// Keeps the order of the indices, and the comparisons depend on it, start corner included:
// face({5, 1, 2, 6}) gives (20,130) (30,120) (30,20) (20,30), the right side. Indices must stay
// within 0 to 7, since operator[] does not check them.
std::vector<Pt> face(std::initializer_list<int> corners) {
    std::vector<Pt> out;
    for (int c : corners)
        out.push_back(kCorner[static_cast<std::size_t>(c)]);
    return out;
}

std::vector<Pt> pointsOf(const pzGObjectOLD* shape) {
    std::vector<Pt> out;
    const auto* path = dynamic_cast<const pzPath2DOLD*>(shape);
    // The cast yields null for a null shape as well as for a shape of another type, so both come
    // back as an empty list.
    if (path == nullptr) return out;
    const std::vector<float> xs = path->getX();
    const std::vector<float> ys = path->getY();
    for (std::size_t k = 0; k < xs.size(); ++k)
        out.push_back({xs[k], ys[k]});
    return out;
}

std::array<int, 3> rgb(const pzPaintOLD* paint) {
    const auto* basic = dynamic_cast<const pzBasicPaint*>(paint);
    // No expected colour contains -1, so a missing paint, or one that is not a plain colour, fails
    // the comparison instead of being dereferenced.
    if (basic == nullptr) return {-1, -1, -1};
    return {basic->getRed(), basic->getGreen(), basic->getBlue()};
}

// Items receive the addresses of settings, style and depth, so the fixture has to outlive every
// item made from it. Settings stands before style because members are initialized in declaration
// order and the style's constructor is handed its address.
struct SolidFixture {
    pzUserSettings settings;
    pzBarStyle style{&settings, 1};
    pzBaseChartDepthInfo depth;
    const float clip[4] = {-100, -100, 500, 500};
    pzLayer layer{pzLayer::kSeriesBars, clip};
    pzBasicStroke stroke;
    pzBasicPaint border{std::int16_t{0}, std::int16_t{0}, std::int16_t{0}};
    const float rect[4] = {10, 20, 30, 120};

    // The corner table above holds for this depth alone; changing either value means recomputing
    // its four front corners.
    SolidFixture() { depth.setDepth(10, 10); }
    pzBarChartItem3D item(std::int16_t direction = A::kBarDirectionTop) {
        return pzBarChartItem3D(&settings, rect, direction, &style, &depth, 0, 0);
    }
    pztest::LayerShapes shapes() const { return pztest::LayerShapes(layer); }
    std::vector<std::vector<Pt>> faces() const {
        std::vector<std::vector<Pt>> out;
        const pztest::LayerShapes all = shapes();
        // Walks the shapes in layer order, so the result shows which face was added first as well
        // as where each one lies.
        for (std::int32_t k = 0; k < all.size(); ++k)
            out.push_back(pointsOf(all[k]));
        return out;
    }
};

TEST(BarChartItem3D, OpaqueBarsShowThreeFacesTranslucentOnesAll) {
    SolidFixture f;
    // Stops the test here if the angle differs, because every expected corner below is derived
    // from it.
    ASSERT_NEAR(f.depth.getDepthAngle(), 5 * M_PI / 4, 1e-5);
    pzBasicPaint opaque(std::int16_t{200}, std::int16_t{100}, std::int16_t{0});
    const auto right = face({5, 1, 2, 6});
    const auto top = face({7, 6, 2, 3});
    const auto front = face({4, 5, 6, 7});
    // The same faces whichever way the bar grows.
    for (std::int16_t direction : {A::kBarDirectionTop, A::kBarDirectionBottom, A::kBarDirectionLeft}) {
        SCOPED_TRACE(direction);
        // Without this, the faces of the previous direction would still be in the layer and the
        // comparison would see six or nine polygons instead of three.
        f.layer.deleteAllShapes();
        pzBarChartItem3D item(&f.settings, f.rect, direction, &f.style, &f.depth, 0, 0);
        item.addToLayer(f.layer, &f.stroke, &f.border, &opaque, 3);
        EXPECT_FALSE(item.isError());
        // The order is part of the expectation: the front face comes last, so it is laid over the
        // two side faces it shares edges with.
        EXPECT_EQ(f.faces(), (std::vector<std::vector<Pt>>{right, top, front}));
    }

    pzBasicPaint translucent(std::int16_t{200}, std::int16_t{100}, std::int16_t{0}, std::int16_t{128});
    // Back, left and bottom come first, then the three faces an opaque bar shows. Hidden faces
    // have to be added before the visible ones, or they would be painted over them.
    const std::vector<std::vector<Pt>> all{face({0, 1, 2, 3}), face({4, 0, 3, 7}), face({4, 5, 1, 0}), right, top,
                                           front};
    // Both entries are cast to the same pointer type because the list's element type is deduced
    // from them. A null fill counts as see-through, like the translucent paint, and gives all six
    // faces.
    for (const pzPaintOLD* fill : {static_cast<const pzPaintOLD*>(&translucent), static_cast<const pzPaintOLD*>(nullptr)}) {
        f.layer.deleteAllShapes();
        pzBarChartItem3D item(&f.settings, f.rect, A::kBarDirectionTop, &f.style, &f.depth, 0, 0);
        item.addToLayer(f.layer, &f.stroke, &f.border, fill, 2);   // border only: the fill still decides
        EXPECT_EQ(f.faces(), all);
    }
    f.layer.deleteAllShapes();
    pzBarChartItem3D item(&f.settings, f.rect, A::kBarDirectionTop, &f.style, &f.depth, 0, 0);
    // Mode 0 asks for neither fill nor border, so even a valid opaque paint adds no shape.
    item.addToLayer(f.layer, &f.stroke, &f.border, &opaque, 0);
    EXPECT_EQ(f.shapes().size(), 0);
}

TEST(BarChartItem3D, FacesAreDarkenedCopiesOfTheFill) {
    SolidFixture f;
    pzBasicPaint fill(std::int16_t{200}, std::int16_t{100}, std::int16_t{0});
    pzBarChartItem3D item(&f.settings, f.rect, A::kBarDirectionTop, &f.style, &f.depth, 0, 0);
    item.addToLayer(f.layer, &f.stroke, &f.border, &fill, 1);
    const pztest::LayerShapes shapes = f.shapes();
    ASSERT_EQ(shapes.size(), 3);
    // The right face keeps 75 percent of each channel (200 to 150, 100 to 75), the top 87 percent
    // (200 to 174, 100 to 87), and the front the full colour.
    EXPECT_EQ(rgb(shapes[0]->getFillPaint()), (std::array<int, 3>{150, 75, 0}));   // right
    EXPECT_EQ(rgb(shapes[1]->getFillPaint()), (std::array<int, 3>{174, 87, 0}));   // top
    EXPECT_EQ(rgb(shapes[2]->getFillPaint()), (std::array<int, 3>{200, 100, 0}));  // front
    EXPECT_EQ(rgb(&fill), (std::array<int, 3>{200, 100, 0}));   // the given paint is untouched
}

TEST(BarChartItem3D, BarsShareTheirFaceLooksUnlessARampFollowsTheBar) {
    SolidFixture f;
    pzBasicPaint fill(std::int16_t{200}, std::int16_t{100}, std::int16_t{0});
    pzLinearGradient oblique(M_PI / 4, false);
    oblique.addColor(std::int16_t{240}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    oblique.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{240}, 1.0f);
    struct Case {
        const pzPaintOLD* fill;
        std::int32_t looks;   // after three bars
    };
    // A plain fill: right, top and front once. A ramp: right and top are laid over each bar's
    // own width and height, the front keeps the ramp as given.
    for (const Case& c : {Case{&fill, 3}, Case{&oblique, 7}}) {
        f.layer.deleteAllShapes();
        for (float left : {10.0f, 50.0f, 90.0f}) {
            const float rect[4] = {left, 20, left + 20, 120};
            pzBarChartItem3D item(&f.settings, rect, A::kBarDirectionTop, &f.style, &f.depth, 0, 0);
            item.addToLayer(f.layer, &f.stroke, &f.border, c.fill, 3);
            ASSERT_FALSE(item.isError());
        }
        ASSERT_EQ(f.layer.getNumOfShapes(), 1);
        const auto* batch = dynamic_cast<const pzPathBatch*>(f.layer.getNthShape(0));
        ASSERT_NE(batch, nullptr);
        // Three bars with three faces each; sharing looks does not reduce the number of paths.
        EXPECT_EQ(batch->getNumOfPaths(), 9);
        EXPECT_EQ(batch->getNumOfLooks(), c.looks);
    }
}

TEST(BarChartItem3D, GradientsFollowTheSharedEdge) {
    SolidFixture f;
    pzBarChartItem3D item = f.item();
    using F = pzBarChartItem3D;

    pzRadialGradient radial;
    radial.addColor(std::int16_t{255}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    radial.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{255}, 1.0f);
    // keep means the face uses the given paint as it is, so made is not consulted. A radial
    // gradient stays on the front, and the other five faces take its last colour as a plain paint.
    EXPECT_TRUE(item.facePaint(F::kFront, radial).keep);
    for (F::Face face : {F::kBack, F::kTop, F::kBottom, F::kLeft, F::kRight}) {
        SCOPED_TRACE(face);
        const F::FacePaint p = item.facePaint(face, radial);
        EXPECT_FALSE(p.keep);
        EXPECT_EQ(rgb(p.made.get()), (std::array<int, 3>{0, 0, 255}));
    }

    // A vertical ramp red to blue: top and bottom take the colour of their edge, the sides
    // the whole ramp laid diagonally.
    pzLinearGradient vertical(M_PI / 2, false);
    vertical.addColor(std::int16_t{255}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    vertical.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{255}, 1.0f);
    EXPECT_EQ(rgb(item.facePaint(F::kTop, vertical).made.get()), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rgb(item.facePaint(F::kBottom, vertical).made.get()), (std::array<int, 3>{0, 0, 255}));
    EXPECT_TRUE(item.facePaint(F::kBack, vertical).keep);
    for (F::Face face : {F::kLeft, F::kRight}) {
        // The FacePaint needs a name here because g points into the paint it holds; with a
        // temporary, g would dangle after the statement.
        const F::FacePaint p = item.facePaint(face, vertical);
        const auto* g = dynamic_cast<const pzLinearGradient*>(p.made.get());
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->getAngle(), M_PI / 4, 1e-9);
        EXPECT_FALSE(g->getIsAngleScalable());
    }

    // A horizontal ramp: left takes the first colour, right the last.
    pzLinearGradient horizontal(0.0, false);
    horizontal.addColor(std::int16_t{255}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    horizontal.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{255}, 1.0f);
    EXPECT_EQ(rgb(item.facePaint(F::kLeft, horizontal).made.get()), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rgb(item.facePaint(F::kRight, horizontal).made.get()), (std::array<int, 3>{0, 0, 255}));

    // An oblique ramp keeps the stretch the shared edge covers: at pi/4 on a 20 x 100 front
    // face the top edge covers [0, 20/120], so its ramp starts red and ends at 1/6 of the way.
    pzLinearGradient oblique(M_PI / 4, false);
    oblique.addColor(std::int16_t{240}, std::int16_t{0}, std::int16_t{0}, 0.0f);
    oblique.addColor(std::int16_t{0}, std::int16_t{0}, std::int16_t{240}, 1.0f);
    const F::FacePaint top = item.facePaint(F::kTop, oblique);
    const auto* g = dynamic_cast<const pzLinearGradient*>(top.made.get());
    ASSERT_NE(g, nullptr);
    // At pi/4 width and height weigh the same, so the top edge takes 20 / (20 + 100) = 1/6 of the
    // ramp. Red there is 240 * 5/6 = 200 and blue 240 * 1/6 = 40; the checks below allow one step
    // for rounding.
    const pzColorOLD end = g->getColor(1.0f);
    const pzColorOLD start = g->getColor(0.0f);
    const pzBasicPaint endPaint(&end);
    const pzBasicPaint startPaint(&start);
    EXPECT_EQ(rgb(&startPaint), (std::array<int, 3>{240, 0, 0}));
    EXPECT_NEAR(rgb(&endPaint)[0], 200, 1);
    EXPECT_NEAR(rgb(&endPaint)[2], 40, 1);

    // A gradient without stops leaves the face without that paint.
    pzLinearGradient empty(M_PI / 2, false);
    const F::FacePaint none = item.facePaint(F::kTop, empty);
    // Neither keep nor made is set, a third outcome that users of facePaint must tell apart from a
    // kept paint.
    EXPECT_FALSE(none.keep);
    EXPECT_EQ(none.made, nullptr);
}

TEST(BarChartItem3D, ShadowIsTheBackFaceMovedOtherProfilesDrawNothing) {
    SolidFixture f;
    pzBasicPaint grey(std::int16_t{128}, std::int16_t{128}, std::int16_t{128});
    pzShadowOLD shadow(&grey, 4, 6);
    pzBarChartItem3D item = f.item();
    item.addToLayer(f.layer, &f.stroke, &shadow, 1);
    const pztest::LayerShapes shadows = f.shapes();
    ASSERT_EQ(shadows.size(), 1);
    // The back face {10, 20, 30, 120} moved by 4 and 6: x 10 and 30 become 14 and 34, y 120 and 20
    // become 126 and 26. The depth plays no part in it.
    EXPECT_EQ(pointsOf(shadows[0]), (std::vector<Pt>{{14, 126}, {34, 126}, {34, 26}, {14, 26}}));
    EXPECT_EQ(rgb(shadows[0]->getFillPaint()), (std::array<int, 3>{128, 128, 128}));

    pzBasicPaint fill(std::int16_t{200}, std::int16_t{100}, std::int16_t{0});
    for (std::int16_t profile : {pzBarStyle::kProfilePlate, std::int16_t{3}, std::int16_t{7}, std::int16_t{-1}}) {
        SCOPED_TRACE(profile);
        // The item was built before this change and still follows it, so it reads the profile from
        // the style when drawing, not when constructed.
        f.style.setProfileType(profile);
        f.layer.deleteAllShapes();
        item.addToLayer(f.layer, &f.stroke, &f.border, &fill, 3);
        item.addToLayer(f.layer, &f.stroke, &shadow, 3);
        const pztest::LayerShapes empty = f.shapes();
        // Body and shadow each still add one entry to the layer, but no points are found in
        // either.
        ASSERT_EQ(empty.size(), 2);
        EXPECT_TRUE(pointsOf(empty[0]).empty());
        EXPECT_TRUE(pointsOf(empty[1]).empty());
    }
}

}  // namespace
