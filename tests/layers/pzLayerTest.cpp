#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzTraceDevice.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const float kClip[4] = {0.0f, 0.0f, 100.0f, 100.0f};

// A filled square path whose left edge tells it apart in a trace.
pzPath2DOLD square(const pzUserSettings& settings, float left) {
    pzPath2DOLD path(&settings);
    path.addRect(left, 0.0f, 5.0f, 5.0f);
    const pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    path.setFillPaint(&red);
    return path;
}

// The left edges of the shapes in the order a layer draws them.
std::string drawnOrder(const pzLayer& layer) {
    std::ostringstream out;
    for (const std::int32_t i : layer.getDrawingIndices())
        out << const_cast<pzGObjectOLD*>(layer.getNthShape(i))->getLeft() << ' ';
    return out.str();
}

class LayerTest : public testing::Test {
protected:
    pzLayer threeShapes() {
        pzLayer layer(pzLayer::kAdditions, kClip);
        for (float left : {0.0f, 10.0f, 20.0f})   // shapes 0, 1, 2
            layer.addPath(square(settings, left));
        return layer;
    }
    pzUserSettings settings;
};

TEST_F(LayerTest, ReorderingMovesOnlyTheDrawingOrder) {
    struct Case {
        const char* name;
        void (pzLayer::*move)(std::int32_t);
        std::int32_t shape;
        const char* order;
    };
    const Case cases[] = {
        {"to front", &pzLayer::bringShapeToFront, 0, "10 20 0 "},
        {"to back", &pzLayer::sendShapeToBack, 2, "20 0 10 "},
        {"forward", &pzLayer::bringShapeForward, 0, "10 0 20 "},
        {"backward", &pzLayer::sendShapeBackward, 2, "0 20 10 "},
        {"top forward", &pzLayer::bringShapeForward, 2, "0 10 20 "},
        {"bottom backward", &pzLayer::sendShapeBackward, 0, "0 10 20 "},
        {"top to front", &pzLayer::bringShapeToFront, 2, "0 10 20 "},
        {"unknown", &pzLayer::sendShapeToBack, 7, "0 10 20 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzLayer layer = threeShapes();
        (layer.*c.move)(c.shape);
        EXPECT_EQ(drawnOrder(layer), c.order);
    }
    pzLayer layer = threeShapes();
    layer.bringShapeToFront(0);
    layer.sendShapeToBack(2);
    EXPECT_EQ(drawnOrder(layer), "20 10 0 ");
}

TEST_F(LayerTest, DeletingAShapeKeepsOrderAndStorageInStep) {
    pzLayer layer = threeShapes();
    layer.bringShapeToFront(0);   // drawn 1, 2, 0
    layer.deleteNthShape(1);
    EXPECT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_EQ(drawnOrder(layer), "20 0 ");
    pztest::TraceDevice device;
    layer.draw(&device);
    EXPECT_EQ(device.lines().size(), 3U);   // the clip and two fills, nothing read past the end
}

TEST_F(LayerTest, DrawingHandsTheClipFirstAndSkipsInvisibleLayers) {
    pzLayer empty(pzLayer::kAdditions, kClip);
    pztest::TraceDevice device;
    empty.draw(&device);
    EXPECT_EQ(device.text(), "setClipRect [0.00 0.00 100.00 100.00]\n");

    device.clear();
    pzLayer hidden = threeShapes();
    hidden.setIsVisible(false);
    hidden.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(LayerTest, CopiesAreDeepAndTypedAddsRefuseShapesInError) {
    pzLayer layer = threeShapes();
    const pzLayer copy(layer);
    layer.bringShapeToFront(0);
    EXPECT_EQ(drawnOrder(copy), "0 10 20 ");
    EXPECT_NE(copy.getNthShape(0), layer.getNthShape(0));

    pzPath2DOLD broken = square(settings, 0.0f);
    broken.setError(5000, L"test/broken/1");
    pzLayer target(pzLayer::kAdditions, kClip);
    target.addPath(broken);
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.isError());
}

class LayerManagerTest : public LayerTest {
protected:
    // Layers A, B, C with indices 0, 1, 2.
    void fill(pzLayerManager& manager) {
        for (float left : {0.0f, 10.0f, 20.0f}) {
            pzLayer layer(pzLayer::kAdditions, kClip);
            layer.addPath(square(settings, left));
            manager.addLayer(layer);
        }
    }
    static std::string order(const pzLayerManager& manager) {
        std::string out;
        for (const std::int32_t i : manager.getDrawingIndices())
            out += static_cast<char>('A' + i);
        return out;
    }
};

TEST_F(LayerManagerTest, MoveLayerPlacesOneLayerRightAfterAnother) {
    struct Case {
        std::int32_t i, j, result;
        const char* order;
    };
    const Case cases[] = {{0, 2, 0, "BCA"}, {2, 0, 0, "ACB"}, {1, 1, 0, "ABC"}, {5, 0, 1, "ABC"}, {0, 5, 2, "ABC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " after " << c.j);
        pzLayerManager manager(&settings);
        fill(manager);
        EXPECT_EQ(manager.moveLayer(c.i, c.j), c.result);
        EXPECT_EQ(order(manager), c.order);
    }
    pzLayerManager empty(&settings);
    EXPECT_EQ(empty.moveLayer(0, 0), 1);
}

TEST_F(LayerManagerTest, AddLayerKeepsAStampedCopyAndSkipsEmptyLayers) {
    pzLayerManager manager(&settings);
    manager.addLayer(pzLayer(pzLayer::kAdditions, kClip));
    EXPECT_TRUE(manager.isEmpty());

    manager.setCurrentObjectIndex(7);
    pzLayer layer(pzLayer::kTitle, 3, kClip);
    layer.addPath(square(settings, 0.0f));
    layer.setObjectIndex(1);
    manager.addLayer(layer);
    layer.deleteAllShapes();
    EXPECT_EQ(manager.getObjectIndex(0), 7);
    EXPECT_EQ(manager.getTypeID(0), pzLayer::kTitle);
    EXPECT_EQ(manager.findLayerIndexByID(7, pzLayer::kTitle, 3), 0);
    EXPECT_EQ(manager.findLayerIndexByID(7, pzLayer::kTitle, 2), -1);
    EXPECT_EQ(manager.getTypeID(1), -1);
    EXPECT_FALSE(manager.getNthLayer(0)->isEmpty());
}

TEST_F(LayerManagerTest, FractionalMetricsAreSwitchedForOneLayerOnly) {
    pzLayerManager manager(&settings);
    fill(manager);
    pzLayerManager flagged(&settings);
    for (std::int16_t flag : {pzLayer::kUndefined, pzLayer::kOn, pzLayer::kUndefined}) {
        pzLayer layer(pzLayer::kAdditions, kClip);
        layer.addPath(square(settings, 0.0f));
        layer.setUseFractionalMetricsFlag(flag);
        flagged.addLayer(layer);
    }
    struct Probe : pztest::TraceDevice {
        std::string seen;
        void setClipRect(const float*) override { seen += getUseFractionalMetrics() ? '1' : '0'; }
    } device;
    flagged.draw(&device);
    EXPECT_EQ(device.seen, "010");
    EXPECT_FALSE(device.getUseFractionalMetrics());
}

} // namespace
