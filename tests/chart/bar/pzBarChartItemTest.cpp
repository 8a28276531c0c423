/*
 * Checks flat bars from the outline geometry up to the paths and paints that reach a layer.
 * ItemFixture calls the outline builder for a direction directly and turns the result into text,
 * so caps and collapsed ends can be compared as strings. LayerFixture goes through addToLayer and
 * looks at which paints, strokes and looks the paths carry. Settings of the style steer both, and
 * the tests change them between cases on a shared style, so each case has to set every value it
 * depends on. Start means the base side of the bar and end the side it grows towards: with y
 * growing downwards, an upward bar on {10, 20, 30, 120} starts at y 120 and ends at y 20.
 */
#include "chart/styles/pzBarStyle.h"
#include "chart/types/bar/pzBarChartItem2D.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "graphics/pzPathOutline.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = Trelvin::pzAlignment;
using S = pzBarStyle;

// The outline as text: "M x y", "L x y", "C x y" (the end point of each cubic; how many
// cubics an arc takes is the path's choice), "Z".
std::string outline(const pzPath2DOLD& path) {
    std::string out;
    const std::vector<std::int16_t> verbs = path.getVerbs();
    const std::vector<float> xs = path.getX();
    const std::vector<float> ys = path.getY();
    // Counts the points used so far. Each verb first advances p by its own number of points, so p
    // - 1 is the index of that verb's end point.
    std::size_t p = 0;
    char buf[64];
    for (std::int16_t v : verbs) {
        if (!out.empty()) out += " ";
        // A close verb has no points, so it must skip the advance below; otherwise all later verbs
        // would read shifted coordinates.
        if (v == pzPath2DOLD::kVerbClose) {
            out += "Z";
            continue;
        }
        const char* tag = v == pzPath2DOLD::kVerbMoveTo ? "M" : v == pzPath2DOLD::kVerbLineTo ? "L" : "C";
        // A cubic takes three points and a quadratic two, of which the last is the end point;
        // control points are passed over and do not appear in the text. Quadratics print as C too.
        p += v == pzPath2DOLD::kVerbCubicTo ? 3 : v == pzPath2DOLD::kVerbQuadraticTo ? 2 : 1;
        // Rounding to hundredths hides float noise from the arcs. Adding 0.0 turns a negative zero
        // into a positive one, which %g would otherwise print as -0 and fail the string
        // comparison.
        std::snprintf(buf, sizeof buf, "%s %g %g", tag, std::round(xs[p - 1] * 100) / 100 + 0.0,
                      std::round(ys[p - 1] * 100) / 100 + 0.0);
        out += buf;
    }
    return out;
}

struct ItemFixture {
    pzUserSettings settings;
    S style{&settings, 1};

    // Calls the builder for the direction itself instead of addToLayer, so neither a layer nor
    // paints are involved. The same direction goes to the constructor and picks the builder.
    std::string shape(const std::array<float, 4>& rect, std::int16_t direction) {
        pzBarChartItem2D item(&settings, rect.data(), direction, &style);
        pzPathOutline built;
        switch (direction) {
        case A::kBarDirectionTop: item.addBarTop(built); break;
        case A::kBarDirectionBottom: item.addBarBottom(built); break;
        case A::kBarDirectionLeft: item.addBarLeft(built); break;
        case A::kBarDirectionRight: item.addBarRight(built); break;
        // An unknown direction leaves the outline empty, which gives the empty string the table
        // expects for direction 0.
        default: break;
        }
        pzPath2DOLD path(&settings);
        path.setOutline(built);
        return outline(path);
    }
    // Sets all five values at once because the cases share one style; a value left out would carry
    // over from the case before.
    void caps(std::int16_t start, std::int16_t end, float startPercent, float endPercent, std::int16_t flag) {
        style.setStartCapType(start);
        style.setEndCapType(end);
        style.setStartCapSizePercent(startPercent);
        style.setEndCapSizePercent(endPercent);
        style.setProfileFlag(flag);
    }
};

TEST(BarChartItem, CollapseAndAppearanceFlags) {
    pzUserSettings settings;
    S style(&settings, 1);
    const float rect[4] = {0, 0, 10, 10};
    pzBarChartItem2D item(&settings, rect, A::kBarDirectionTop, &style);
    struct Case {
        std::int16_t flag;
        bool start;
        bool end;
    };
    // The values separate this reading from a bit test. 5 has bit 2 clear yet collapses the end,
    // since it is above 1; -1 has all bits set yet collapses nothing, since it is not positive.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                          Case{5, true, true}, Case{-1, false, false}, Case{-3, false, false}}) {
        SCOPED_TRACE(c.flag);
        style.setProfileFlag(c.flag);
        EXPECT_EQ(item.doCollapseStart(), c.start);
        EXPECT_EQ(item.doCollapseEnd(), c.end);
        // The appearance mode reads the same way: odd and positive fills, above 1 borders.
        EXPECT_EQ(item.hasFill(c.flag), c.start);
        EXPECT_EQ(item.hasBorder(c.flag), c.end);
    }
    // The item was built with the upward direction, so a 0 afterwards shows that setDefaults
    // really resets it.
    item.setDefaults();
    EXPECT_EQ(item.getBarDirection(), 0);
}

TEST(BarChartItem, CapHeightsArePercentOfEdgeWidthSharedWhenTheyOverlap) {
    pzUserSettings settings;
    S style(&settings, 1);
    const float rect[4] = {0, 0, 10, 10};
    pzBarChartItem2D item(&settings, rect, A::kBarDirectionTop, &style);
    struct Case {
        float length, start, end, width, wantStart, wantEnd;
    };
    // A cap is its percentage of the edge width: 50 percent of 10 is 5. Two such caps need 10, so
    // on a bar of length 6 they shrink to 3 each, while a length of exactly 10 leaves them alone.
    // In the fifth case 20 + 10 fills the length 30 exactly and also stays. A negative percentage
    // is not clamped: -10 percent of 10 gives -1.
    for (const Case& c : {Case{100, 50, 50, 10, 5, 5}, Case{6, 50, 50, 10, 3, 3}, Case{10, 50, 50, 10, 5, 5},
                          Case{12, 50, 50, 20, 6, 6}, Case{30, 100, 50, 20, 20, 10}, Case{100, -10, 0, 10, -1, 0}}) {
        SCOPED_TRACE(c.length);
        style.setStartCapSizePercent(c.start);
        style.setEndCapSizePercent(c.end);
        // Start values that no case expects, so an entry the call fails to write shows up.
        float h[2] = {-99, -99};
        item.calculateCapHeights(c.length, c.width, c.width, h);
        EXPECT_FLOAT_EQ(h[0], c.wantStart);
        EXPECT_FLOAT_EQ(h[1], c.wantEnd);
    }
}

TEST(BarChartItem2D, OutlinesOfCapsAndCollapsedEnds) {
    ItemFixture f;
    struct Case {
        const char* name;
        std::array<float, 4> rect;
        std::int16_t direction;
        std::int16_t start, end;
        float startPct, endPct;
        std::int16_t flag;
        const char* want;
    };
    // Edge 20 wide and bar 100 long, so a 50 percent cap is 10 high: a pike at the start has its
    // shoulders at y 110 and its tip at (20, 120).
    const std::array<float, 4> up{10, 20, 30, 120};
    // Corners run from the start edge to the end edge and back, and the text fixes the starting
    // corner too. Collapsed ends shrink to the middle of their edge; with both collapsed, the
    // sides meet the widest point halfway, at y (20 + 120) / 2 = 70. Upwards, a round start of 25
    // percent on a 40 wide edge is 10 high and leaves a flat piece from x 10 to 30, while 50
    // percent makes one arc over the whole edge.
    const std::vector<Case> cases = {
        {"pike start", up, A::kBarDirectionTop, S::kCapPike, S::kCapStraight, 50, 50, 0,
         "M 10 110 L 20 120 L 30 110 L 30 20 L 10 20 Z"},
        {"rhombus", up, A::kBarDirectionTop, 0, 0, 50, 50, 3, "M 20 120 L 30 70 L 20 20 L 10 70 Z"},
        {"taper to end", up, A::kBarDirectionTop, 0, 0, 50, 50, 2, "M 10 120 L 30 120 L 20 20 Z"},
        {"taper from start", up, A::kBarDirectionTop, 0, 0, 50, 50, 1, "M 20 120 L 30 20 L 10 20 Z"},
        {"notch end rightward", {0, 0, 100, 20}, A::kBarDirectionRight, 0, S::kCapNotch, 50, 50, 0,
         "M 0 0 L 0 20 L 100 20 L 90 10 L 100 0 Z"},
        {"downward straight", {0, 0, 10, 50}, A::kBarDirectionBottom, 0, 0, 50, 50, 0,
         "M 10 0 L 0 0 L 0 50 L 10 50 Z"},
        {"leftward pike end", {0, 0, 100, 20}, A::kBarDirectionLeft, 0, S::kCapPike, 50, 50, 0,
         "M 100 20 L 100 0 L 10 0 L 0 10 L 10 20 Z"},
        {"skew up both ends", up, A::kBarDirectionTop, S::kCapSkewUp, S::kCapSkewUp, 50, 50, 0,
         "M 10 120 L 30 110 L 30 30 L 10 20 Z"},
        {"skew down start", up, A::kBarDirectionTop, S::kCapSkewDown, 0, 50, 50, 0,
         "M 10 110 L 30 120 L 30 20 L 10 20 Z"},
        {"unknown cap is straight", up, A::kBarDirectionTop, 42, -1, 50, 50, 0,
         "M 10 120 L 30 120 L 30 20 L 10 20 Z"},
        {"small round start", {0, 0, 40, 100}, A::kBarDirectionTop, S::kCapRound, 0, 25, 0, 0,
         "M 0 90 C 10 100 L 30 100 C 40 90 L 40 0 L 0 0 Z"},
        {"large round start", {0, 0, 40, 100}, A::kBarDirectionTop, S::kCapRound, 0, 50, 0, 0,
         "M 0 80 C 40 80 L 40 0 L 0 0 Z"},
        {"round start downward", {0, 0, 40, 100}, A::kBarDirectionBottom, S::kCapRound, 0, 25, 0, 0,
         "M 40 10 C 0 10 L 0 100 L 40 100 Z"},
        {"round-up end", up, A::kBarDirectionTop, 0, S::kCapRoundUp, 50, 50, 0,
         "M 10 120 L 30 120 L 30 30 C 10 20 Z"},
        {"beak-down start", up, A::kBarDirectionTop, S::kCapBeakDown, 0, 50, 50, 0,
         "M 10 110 C 30 120 L 30 20 L 10 20 Z"},
        {"round notch end", up, A::kBarDirectionTop, 0, S::kCapRoundNotch, 50, 50, 0,
         "M 10 120 L 30 120 L 30 20 C 10 20 Z"},
        {"no direction", up, 0, 0, 0, 50, 50, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.caps(c.start, c.end, c.startPct, c.endPct, c.flag);
        EXPECT_EQ(f.shape(c.rect, c.direction), c.want);
    }
}

TEST(BarChartItem2D, ArcsFollowTheirEllipses) {
    // A half arc of the round cap passes through the edge's midpoint: sample the cubic at t = 1/2.
    ItemFixture f;
    // 50 percent of the 40 wide edge gives a cap 20 high, as much as half the width, so the
    // ellipse is a circle of radius 20 around (20, 80).
    f.caps(S::kCapRound, 0, 50, 0, 0);
    const float rect[4] = {0, 0, 40, 100};
    pzBarChartItem2D item(&f.settings, rect, A::kBarDirectionTop, &f.style);
    pzPathOutline path;
    item.addBarTop(path);
    const std::vector<float> xs = path.getX();
    const std::vector<float> ys = path.getY();
    // Every point on the cubics lies on the ellipse about (20, 80) with semi-axes 20 and 20
    // (within the tolerance of a cubic approximation) and on or below y = 80.
    for (std::size_t k = 1; k + 2 < xs.size(); k += 3) {
        // Point 0 is the move-to, so each cubic runs from index k - 1, the end of the piece before
        // it, to k + 2. This holds as long as the arc comes first in the outline.
        const double p[4][2] = {{xs[k - 1], ys[k - 1]}, {xs[k], ys[k]}, {xs[k + 1], ys[k + 1]}, {xs[k + 2], ys[k + 2]}};
        // At t = 1/2 the Bernstein weights are 1, 3, 3, 1 over 8. Controls at (0, 106.67) and (40,
        // 106.67), for instance, would give x = (120 + 40) / 8 = 20 and y = (80 + 320 + 320 + 80)
        // / 8 = 100, at distance 20 from the centre.
        const double x = (p[0][0] + 3 * p[1][0] + 3 * p[2][0] + p[3][0]) / 8;
        const double y = (p[0][1] + 3 * p[1][1] + 3 * p[2][1] + p[3][1]) / 8;
        EXPECT_NEAR(std::hypot(x - 20, y - 80), 20.0, 0.1);
        EXPECT_GE(y, 80.0);
        // Ends the sampling after k = 7 at the latest, so no more than three pieces are examined.
        if (k > 4) break;
    }
}

struct LayerFixture {
    pzUserSettings settings;
    S style{&settings, 1};
    const float clip[4] = {0, 0, 500, 500};
    pzLayer layer{pzLayer::kSeriesBars, clip};
    pzBasicStroke stroke;
    pzBasicPaint border{std::int16_t{0}, std::int16_t{0}, std::int16_t{0}};
    pzBasicPaint fill{std::int16_t{200}, std::int16_t{100}, std::int16_t{0}};

    // Path n of the layer, kept as long as the fixture; none outside.
    const pzPath2DOLD* path(std::int32_t n) {
        // Each call replaces the view held in shapes, so use a returned pointer only until the
        // next call of path. The member is declared after the layer and is therefore destroyed
        // before it.
        shapes = std::make_unique<pztest::LayerShapes>(layer);
        return shapes->path(n);
    }
    std::int32_t numOfPaths() const { return pztest::LayerShapes(layer).size(); }
    std::unique_ptr<pztest::LayerShapes> shapes;
};

TEST(BarChartItem2D, BodyModesSetOnlyTheirParts) {
    LayerFixture f;
    const float rect[4] = {10, 20, 30, 120};
    pzBarChartItem2D item(&f.settings, rect, A::kBarDirectionTop, &f.style);
    struct Case {
        std::int16_t mode;
        bool added, fill, border;
    };
    // Mode 0 adds no path at all, whereas -1 adds one with neither fill nor border: the test for
    // adding is on zero, the tests for the parts are on positive values.
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, false, true},
                          Case{3, true, true, true}, Case{-1, true, false, false}}) {
        SCOPED_TRACE(c.mode);
        f.layer.deleteAllShapes();
        item.addToLayer(f.layer, &f.stroke, &f.border, &f.fill, c.mode);
        EXPECT_FALSE(item.isError());
        ASSERT_EQ(f.numOfPaths(), c.added ? 1 : 0);
        // There is no path to inspect in mode 0, so the checks below would read a null pointer.
        if (!c.added) continue;
        const pzPath2DOLD* p = f.path(0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(outline(*p), "M 10 120 L 30 120 L 30 20 L 10 20 Z");
        EXPECT_EQ(p->getFillPaint() != nullptr, c.fill);
        EXPECT_EQ(p->getBorderPaint() != nullptr, c.border);
        EXPECT_EQ(p->getBorderStroke() != nullptr, c.border);
    }
}

TEST(BarChartItem2D, ShadowMovesByItsOffsetsInItsOwnPaint) {
    LayerFixture f;
    const float rect[4] = {10, 20, 30, 120};
    pzBarChartItem2D item(&f.settings, rect, A::kBarDirectionTop, &f.style);
    // A null shadow is a valid request for none: it leaves the layer as it was and sets no error.
    item.addToLayer(f.layer, &f.stroke, static_cast<const pzShadowOLD*>(nullptr), 3);
    EXPECT_EQ(f.numOfPaths(), 0);
    EXPECT_FALSE(item.isError());

    pzBasicPaint grey(std::int16_t{128}, std::int16_t{128}, std::int16_t{128});
    pzShadowOLD shadow(&grey, 4, 6);
    item.addToLayer(f.layer, &f.stroke, &shadow, 3);
    ASSERT_EQ(f.numOfPaths(), 1);
    const pzPath2DOLD* p = f.path(0);
    // The outline of the body moved by 4 in x and 6 in y: (10, 120) becomes (14, 126).
    EXPECT_EQ(outline(*p), "M 14 126 L 34 126 L 34 26 L 14 26 Z");
    const auto* paint = dynamic_cast<const pzBasicPaint*>(p->getFillPaint());
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 128);
    EXPECT_EQ(paint->getBlue(), 128);
}

TEST(BarChartItem2D, TextureIsAnchoredAtTheBaseOnThePathsCopyOnly) {
    LayerFixture f;
    pzTexturePaintOLD texture;
    const float before[4] = {1, 2, 3, 4};
    // Recognizable bounds that match none of the expected anchors, so a change to the caller's
    // texture would be noticed at the end of the loop.
    texture.setAnchorBounds(before);
    // The expected anchor is a band of this depth along the base edge, across the full bar:
    // upwards it reaches from y 120 - d to 120, leftwards from x 30 - d to 30.
    const float d = texture.getStackValueDC();
    struct Case {
        std::int16_t direction;
        std::int16_t alignment;
        std::array<float, 4> bounds;
    };
    // Rectangle {10, 20, 30, 120}: base at y 120 upward, y 20 downward, x 10 rightward, x 30 leftward.
    for (const Case& c : {Case{A::kBarDirectionTop, A::kBottomCenter, {10, 120 - d, 30, 120}},
                          Case{A::kBarDirectionBottom, A::kTopCenter, {10, 20, 30, 20 + d}},
                          Case{A::kBarDirectionRight, A::kCenterLeft, {10, 20, 10 + d, 120}},
                          Case{A::kBarDirectionLeft, A::kCenterRight, {30 - d, 20, 30, 120}}}) {
        SCOPED_TRACE(c.direction);
        f.layer.deleteAllShapes();
        const float rect[4] = {10, 20, 30, 120};
        pzBarChartItem2D item(&f.settings, rect, c.direction, &f.style);
        item.addToLayer(f.layer, &f.stroke, &f.border, &texture, 1);
        ASSERT_EQ(f.numOfPaths(), 1);
        const auto* anchored = dynamic_cast<const pzTexturePaintOLD*>(f.path(0)->getFillPaint());
        ASSERT_NE(anchored, nullptr);
        EXPECT_EQ(anchored->getAlignment(), c.alignment);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(anchored->getAnchorBounds()[k], c.bounds[static_cast<std::size_t>(k)]);
        // The paint handed in is the style's: it keeps what it had.
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(texture.getAnchorBounds()[k], before[k]);
    }
}

TEST(BarChartItem2D, BarsOfOneLookShareItAnAnchoredTextureIsEachBarsOwn) {
    LayerFixture f;
    pzTexturePaintOLD texture;
    pzBasicPaint other(std::int16_t{0}, std::int16_t{90}, std::int16_t{0});
    const float rect[4] = {10, 20, 30, 120};
    pzBarChartItem2D item(&f.settings, rect, A::kBarDirectionTop, &f.style);
    pzBasicPaint grey(std::int16_t{128}, std::int16_t{128}, std::int16_t{128});
    pzShadowOLD shadow(&grey, 4, 6);
    struct Step {
        const pzPaintOLD* fill;
        std::int16_t mode;
        bool shadow;
        std::int32_t looks;   // after the step
    };
    // Body and shadow of the same paint differ, and so do modes; a texture never shares; the
    // last two repeat looks already made.
    for (const Step& step : {Step{&f.fill, 3, false, 1}, Step{&f.fill, 3, false, 1}, Step{&f.fill, 1, false, 2},
                             Step{&other, 3, false, 3}, Step{nullptr, 3, true, 4}, Step{&texture, 3, false, 5},
                             Step{&texture, 3, false, 6}, Step{&f.fill, 3, false, 6}, Step{nullptr, 3, true, 6}}) {
        if (step.shadow)
            item.addToLayer(f.layer, &f.stroke, &shadow, step.mode);
        else
            item.addToLayer(f.layer, &f.stroke, &f.border, step.fill, step.mode);
        ASSERT_EQ(f.layer.getNumOfShapes(), 1);   // one batch
        const auto* batch = dynamic_cast<const pzPathBatch*>(f.layer.getNthShape(0));
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getNumOfLooks(), step.looks);
    }
    // One path per step, including the steps that reused a look.
    EXPECT_EQ(f.numOfPaths(), 9);
}

}  // namespace
