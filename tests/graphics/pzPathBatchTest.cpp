/*
 * Compares a pzPathBatch with the separate pzPath2DOLD objects it stands for, by giving both the
 * same outlines and looks. Filling a batch has an order: addLook takes a look and returns its
 * index, newOutline gives an outline to write into, and addOutline then files that outline under a
 * look index. Drawing is compared through a trace device that turns device calls into text lines,
 * while bounds, picks and moved points are read back through the batch's getters and makeNthPath.
 */
#include "graphics/pzPathBatch.h"

#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzGObjectAppearanceOLD.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "settings/pzUserSettings.h"

#include "pzTraceDevice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The trace with what else decides the pixels of a path: every point, the paint's colour
// and the stroke's width.
class PixelTrace : public pztest::TraceDevice {
public:
    void fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override {
        // The base class must run first: it writes the trace line that details then picks up with
        // lines().back() and extends.
        TraceDevice::fillPath2D(paint, verbs, xs, ys, bounds, winding);
        details(paint, nullptr, xs, ys);
    }
    void fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override {
        TraceDevice::fillPath2D(shadow, verbs, xs, ys, bounds, winding);
        details(shadow->getPaint(), nullptr, xs, ys);
    }
    void drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override {
        TraceDevice::drawPath2D(stroke, paint, verbs, xs, ys, bounds);
        details(paint, stroke, xs, ys);
    }
    void drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override {
        TraceDevice::drawPath2D(stroke, shadow, verbs, xs, ys, bounds);
        details(shadow->getPaint(), stroke, xs, ys);
    }
    std::vector<std::string> calls;

private:
    // Copies the newest base trace line, adds colour, width and points, and stores the result in
    // calls. The points are walked by the length of xs, so ys has to be at least as long.
    void details(const pzPaintOLD* paint, const pzStrokeOLD* stroke, const Coords& xs, const Coords& ys) {
        std::string line = lines().back();
        if (const auto* basic = dynamic_cast<const pzBasicPaint*>(paint))
            line += " rgb " + std::to_string(basic->getRed()) + "," + std::to_string(basic->getGreen()) + "," +
                    std::to_string(basic->getBlue());
        if (stroke != nullptr)
            line += " width " + std::to_string(stroke->getLineWidth());
        char point[64];
        for (std::size_t k = 0; k < xs.size(); ++k) {
            // Six significant digits are kept, so 210 and 210.0001 give the same text.
            std::snprintf(point, sizeof point, " %.6g %.6g", xs[k], ys[k]);
            line += point;
        }
        calls.push_back(line);
    }
};

// Members are initialised in the order declared, so grey exists before shadow is given its
// address. Paths and batches made in a test body are destroyed before these members, which keeps
// the pointers they were given valid.
class PathBatch : public testing::Test {
protected:
    pzUserSettings settings;
    pzBasicPaint red{std::int16_t{200}, std::int16_t{0}, std::int16_t{0}};
    pzBasicPaint grey{std::int16_t{90}, std::int16_t{90}, std::int16_t{90}};
    pzBasicStroke thick{3.0f};
    pzShadowOLD shadow{&grey, 4.0f, 5.0f};

    // The looks of the table: fill only, border only, both with a shadow, and hidden.
    std::vector<std::function<void(pzPath2DOLD&)>> looks() {
        return {[this](pzPath2DOLD& p) { p.setFillPaint(&red); },
                [this](pzPath2DOLD& p) {
                    p.setBorderStroke(&thick);
                    p.setBorderPaint(&grey);
                },
                [this](pzPath2DOLD& p) {
                    p.setFillPaint(&red);
                    p.setBorderStroke(&thick);
                    p.setBorderPaint(&red);
                    p.setShadow(&shadow);
                },
                [this](pzPath2DOLD& p) {
                    p.setFillPaint(&red);
                    p.setIsVisible(false);
                }};
    }
    // Outlines: a bar, an oval of cubics and an open polyline.
    static void outline(int kind, float at, pzPathOutline& o) {
        // The value at is the left edge in all three kinds, e.g. kind 2 at 50 gives (50, 5), (57,
        // 40), (53, 60).
        switch (kind) {
        case 0: o.addRect(at, 10, 20, 80); break;
        case 1: o.addOval(at, 30, 25, 15); break;
        default:
            o.moveTo(at, 5);
            o.lineTo(at + 7, 40);
            o.lineTo(at + 3, 60);
            break;
        }
    }
};

}  // namespace

TEST_F(PathBatch, DrawsCallForCallWhatItsPathsWould) {
    const auto lookMakers = looks();
    std::vector<std::unique_ptr<pzPath2DOLD>> paths;
    pzPathBatch batch(&settings);
    std::vector<std::int32_t> lookIndex;
    for (const auto& make : lookMakers) {
        auto look = std::make_unique<pzPath2DOLD>(&settings);
        // The same maker dresses the batch's look here and the single path below, so both sides
        // start from equal settings.
        make(*look);
        lookIndex.push_back(batch.addLook(std::move(look), nullptr));
    }
    for (int n = 0; n < 12; ++n) {
        // Four looks and three outline kinds share no factor, so twelve rounds meet each pairing
        // once. Round 7, for example, takes look 3, the hidden one, with outline 1, the oval, at x
        // 210.
        const auto look = static_cast<std::size_t>(n % 4);
        pzPathOutline o;
        outline(n % 3, 30.0f * static_cast<float>(n), o);
        auto path = std::make_unique<pzPath2DOLD>(&settings);
        lookMakers[look](*path);
        path->setOutline(o);
        paths.push_back(std::move(path));
        outline(n % 3, 30.0f * static_cast<float>(n), batch.newOutline());
        batch.addOutline(lookIndex[look]);
    }
    ASSERT_EQ(batch.getNumOfPaths(), 12);

    struct Pass {
        const char* name;
        std::function<void(pzGObjectOLD&, pzDevice_OLD&)> draw;
    };
    for (const Pass& pass : {Pass{"draw", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.draw(&d); }},
                             Pass{"shadows", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.drawShadowOnly(&d); }},
                             Pass{"bodies", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.drawWithoutShadow(&d); }}}) {
        SCOPED_TRACE(pass.name);
        PixelTrace one;
        PixelTrace all;
        // A shape's passes run per shape: the batch's shadow pass is every path's shadow pass.
        for (const auto& path : paths)
            pass.draw(*path, one);
        pass.draw(batch, all);
        // Two empty traces would also compare equal, so the batch must be seen to draw something
        // in each pass.
        EXPECT_FALSE(all.calls.empty());
        EXPECT_EQ(all.calls, one.calls);
    }
    // A copy draws the same again.
    PixelTrace original;
    PixelTrace copied;
    pzPathBatch copy(batch);
    batch.draw(&original);
    copy.draw(&copied);
    EXPECT_EQ(copied.calls, original.calls);
}

TEST_F(PathBatch, SharesALookPerKeyAndGivesEachPathBackWithItsLook) {
    pzPathBatch batch(&settings);
    const pzLookKey redKey(&red, nullptr, nullptr, 1);
    EXPECT_EQ(batch.findLook(redKey), -1);
    auto look = std::make_unique<pzPath2DOLD>(&settings);
    look->setFillPaint(&red);
    // Passing a key makes the look findable by findLook, whereas the look added below with a null
    // key just raises the count.
    const std::int32_t shared = batch.addLook(std::move(look), &redKey);
    EXPECT_EQ(batch.findLook(redKey), shared);
    EXPECT_EQ(batch.findLook(pzLookKey(&red, nullptr, nullptr, 2)), -1);   // another form
    EXPECT_EQ(batch.findLook(pzLookKey(&grey, nullptr, nullptr, 1)), -1);
    const std::int32_t own = batch.addLook(std::make_unique<pzPath2DOLD>(&settings), nullptr);
    EXPECT_EQ(batch.getNumOfLooks(), 2);

    // The bar covers x 0 to 20 and y 10 to 90, the polyline x 50 to 57 and y 5 to 60. Together
    // they give the bounds 0, 5, 57, 90 checked below.
    outline(0, 0, batch.newOutline());
    batch.addOutline(shared);
    outline(2, 50, batch.newOutline());
    batch.addOutline(own);
    const auto first = batch.makeNthPath(0);
    const auto second = batch.makeNthPath(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(batch.makeNthPath(2), nullptr);
    EXPECT_EQ(first->getX(), (std::vector<float>{0, 20, 20, 0}));
    EXPECT_TRUE(first->hasFill());
    EXPECT_EQ(second->getY(), (std::vector<float>{5, 40, 60}));
    EXPECT_FALSE(second->hasFill());
    // Bounds and picks: the box of all paths; the topmost path under the cursor, in its look.
    EXPECT_EQ(std::vector<float>(batch.getBounds(), batch.getBounds() + 4), (std::vector<float>{0, 5, 57, 90}));
    pzObjectSpecs onBoth(5, 30);   // the bar only: the polyline's box starts at x 50
    EXPECT_TRUE(batch.getSpecs(&onBoth));
    EXPECT_EQ(onBoth.getID(), pzGObjectOLD::kPath2D);
    pzObjectSpecs onLine(52, 30);
    EXPECT_TRUE(batch.getSpecs(&onLine));
    EXPECT_NE(onLine.getObjectAppearance(), onBoth.getObjectAppearance());
    pzObjectSpecs outside(200, 200);
    EXPECT_FALSE(batch.getSpecs(&outside));
}

TEST_F(PathBatch, MovesEachPathAsAPathMoves) {
    struct Case {
        const char* name;
        std::function<void(pzGObjectOLD&)> change;
    };
    pzTransform2DOLD scale;
    scale.setToScale(2.0f, 0.5f);
    // In the in-place, left and height cases each path counts by itself. The bar, oval and
    // polyline start at x 0, 40 and 80, and the batch has to give the points that each path's own
    // setLeft(4) gives, not shift the group as a whole.
    const Case cases[] = {
        {"translate", [](pzGObjectOLD& o) { o.translate(3.5f, -2.0f); }},
        {"translate along y", [](pzGObjectOLD& o) { o.translate(7.0f, false); }},
        {"transform", [&scale](pzGObjectOLD& o) { o.transform(&scale); }},
        {"rotate about a point", [](pzGObjectOLD& o) { o.rotate(0.5f, 10.0f, 20.0f); }},
        {"rotate in place", [](pzGObjectOLD& o) { o.rotate(0.5f); }},
        {"flip about a point", [](pzGObjectOLD& o) { o.flip(pzTransform2DOLD::kFlipBothAxes, 10.0f, 20.0f); }},
        {"flip in place", [](pzGObjectOLD& o) { o.flip(pzTransform2DOLD::kFlipHorizontal); }},
        {"left", [](pzGObjectOLD& o) { o.setLeft(4.0f); }},
        {"height", [](pzGObjectOLD& o) { o.setHeight(9.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzPathBatch batch(&settings);
        const std::int32_t look = batch.addLook(std::make_unique<pzPath2DOLD>(&settings), nullptr);
        std::vector<std::unique_ptr<pzPath2DOLD>> paths;
        for (int kind = 0; kind < 3; ++kind) {
            outline(kind, 40.0f * static_cast<float>(kind), batch.newOutline());
            batch.addOutline(look);
            // Taken out before the change, so these paths hold the starting points and then go
            // through the same change on their own.
            paths.push_back(batch.makeNthPath(kind));
        }
        c.change(batch);
        for (int kind = 0; kind < 3; ++kind) {
            c.change(*paths[static_cast<std::size_t>(kind)]);
            const auto moved = batch.makeNthPath(kind);
            // The floats are compared exactly, so a result that is merely close fails.
            EXPECT_EQ(moved->getX(), paths[static_cast<std::size_t>(kind)]->getX());
            EXPECT_EQ(moved->getY(), paths[static_cast<std::size_t>(kind)]->getY());
        }
    }
}
