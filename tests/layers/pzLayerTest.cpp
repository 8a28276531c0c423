/*
 * These tests build small layers and layer managers, change them through their public calls and
 * compare what would be drawn. Each square has its own left edge, so a drawing order can be read
 * back as text: a layer's as left edges, a manager's as letters. Where the order alone is not
 * enough, the layer or manager draws on a trace device and the recorded calls are compared. Shapes
 * and layers are addressed by storage index, while a separate list of indices gives the order of
 * drawing; many of the tests check that the two stay consistent through moves, deletes, copies and
 * hand-overs.
 */
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzTraceDevice.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The empty-layer test expects these four numbers in its trace text, so a change here has to be
// made there too.
const float kClip[4] = {0.0f, 0.0f, 100.0f, 100.0f};

// A filled square path whose left edge tells it apart in a trace.
pzPath2DOLD square(const pzUserSettings& settings, float left) {
    pzPath2DOLD path(&settings);
    path.addRect(left, 0.0f, 5.0f, 5.0f);
    // The fill is what gives a square its line in a trace; the delete test counts one line for
    // each remaining square.
    const pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    path.setFillPaint(&red);
    return path;
}

// The left edges of the shapes in the order a layer draws them.
std::string drawnOrder(const pzLayer& layer) {
    // Goes from drawing position to storage index to shape. A space follows every edge, the last
    // one included, so expected strings end in a space: indices 1, 2, 0 of the three standard
    // squares give "10 20 0 ".
    std::ostringstream out;
    for (const std::int32_t i : layer.getDrawingIndices())
        out << const_cast<pzGObjectOLD*>(layer.getNthShape(i))->getLeft() << ' ';
    return out.str();
}

// The settings live in the fixture, so they outlast the layers and paths a test body creates from
// them. GoogleTest builds a new fixture for each test, so nothing carries over between tests.
class LayerTest : public testing::Test {
protected:
    pzLayer threeShapes() {
        pzLayer layer(pzLayer::kAdditions, kClip);
        // Shape k has its left edge at 10 * k, which lets a reader turn an expected string back
        // into storage indices.
        for (float left : {0.0f, 10.0f, 20.0f})   // shapes 0, 1, 2
            layer.addPath(square(settings, left));
        return layer;
    }
    pzUserSettings settings;
};

TEST_F(LayerTest, ReorderingMovesOnlyTheDrawingOrder) {
    struct Case {
        const char* name;
        // A pointer to member lets one table cover all four moves, as they share a signature.
        void (pzLayer::*move)(std::int32_t);
        std::int32_t shape;
        const char* order;
    };
    // The first four rows change the order: shape 0 to the front turns 0, 1, 2 into 1, 2, 0,
    // whereas one step forward only swaps it with its neighbour, giving 1, 0, 2. The last four
    // must change nothing, because the shape is already at that end or, for 7, does not exist.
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
        // A new layer for each row, since moves add up and a row's expected order assumes the
        // start 0, 1, 2.
        pzLayer layer = threeShapes();
        (layer.*c.move)(c.shape);
        EXPECT_EQ(drawnOrder(layer), c.order);
    }
    // Two moves in a row show that the argument stays a storage index. After the first the order
    // is 1, 2, 0; the second takes shape 2, not the shape at position 2, and gives 2, 1, 0.
    pzLayer layer = threeShapes();
    layer.bringShapeToFront(0);
    layer.sendShapeToBack(2);
    EXPECT_EQ(drawnOrder(layer), "20 10 0 ");
}

TEST_F(LayerTest, DeletingAShapeKeepsOrderAndStorageInStep) {
    pzLayer layer = threeShapes();
    layer.bringShapeToFront(0);   // drawn 1, 2, 0
    // Removing shape 1 from the order 1, 2, 0 leaves 2, 0, and the old shape 2 moves down to
    // storage index 1. The order must therefore be renumbered to 1, 0; a leftover 2 would point
    // beyond the two stored shapes.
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

    // The device gathers lines across draws, so the clip line of the empty layer has to go before
    // the hidden layer can be shown to add none.
    device.clear();
    pzLayer hidden = threeShapes();
    hidden.setIsVisible(false);
    hidden.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(LayerTest, CopiesAreDeepAndTypedAddsRefuseShapesInError) {
    pzLayer layer = threeShapes();
    const pzLayer copy(layer);
    // Reordering the original after the copy was made shows that the copy has its own drawing
    // order; the differing addresses below show that it has its own shapes.
    layer.bringShapeToFront(0);
    EXPECT_EQ(drawnOrder(copy), "0 10 20 ");
    EXPECT_NE(copy.getNthShape(0), layer.getNthShape(0));

    pzPath2DOLD broken = square(settings, 0.0f);
    broken.setError(5000, L"test/broken/1");
    pzLayer target(pzLayer::kAdditions, kClip);
    target.addPath(broken);
    // A refused path leaves two marks: nothing is stored, and the target layer itself goes into
    // error.
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.isError());
}

// A path whose error object is gone, as after a failed allocation.
struct PathWithoutErrorObject : pzPath2DOLD {
    explicit PathWithoutErrorObject(const pzUserSettings* settings) : pzPath2DOLD(settings) { deleteError(); }
};

TEST_F(LayerTest, HandedOverPathsAreStoredThemselvesAndDrawLikeCopies) {
    pzLayer copied(pzLayer::kAdditions, kClip);
    pzLayer taken(pzLayer::kAdditions, kClip);
    // Addresses noted before ownership passes on. They stay valid for the comparison below only
    // because the layer stores the very object it was given.
    std::vector<const pzPath2DOLD*> handed;
    for (float left : {0.0f, 10.0f, 20.0f}) {
        copied.addPath(square(settings, left));
        auto path = std::make_unique<pzPath2DOLD>(square(settings, left));
        path->addOval(left, 20.0f, 4.0f, 3.0f);
        copied.addPath(*path);
        handed.push_back(path.get());
        taken.addPath(std::make_unique<pzPath2DOLD>(square(settings, left)));
        taken.addPath(std::move(path));
    }
    taken.addPath(std::unique_ptr<pzPath2DOLD>());   // none: nothing happens
    ASSERT_EQ(taken.getNumOfShapes(), 6);
    EXPECT_FALSE(taken.isError());
    // Each round adds a plain square and then the noted path, so the noted ones sit at the odd
    // indices 1, 3 and 5.
    for (std::int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(taken.getNthShape(2 * k + 1), handed[static_cast<std::size_t>(k)]);
    // Both layers get the same move, so their traces stay comparable and the order list is
    // exercised for handed-over paths too.
    taken.bringShapeToFront(0);
    copied.bringShapeToFront(0);
    pztest::TraceDevice fromCopies;
    pztest::TraceDevice fromHandedOver;
    copied.draw(&fromCopies);
    taken.draw(&fromHandedOver);
    EXPECT_EQ(fromHandedOver.text(), fromCopies.text());
}

// Either form refuses a path in error and reports why; a path that lost its error object
// reports out of memory rather than going missing unnoticed.
TEST_F(LayerTest, BothFormsRefuseAPathInErrorWithItsError) {
    struct Case {
        const char* name;
        bool handOver;
        bool lostErrorObject;
        std::int16_t code;
        const wchar_t* location;
    };
    // A path with its own error passes on both code and location. Without an error object there is
    // nothing to pass on, so the layer supplies its own location, the same one for both forms.
    const Case cases[] = {
        {"copied, own error", false, false, pzError::kPathError, L"test/broken/1"},
        {"handed over, own error", true, false, pzError::kPathError, L"test/broken/1"},
        {"copied, error object lost", false, true, pzError::kOutOfMemory, L"pzLayer/addPath/1"},
        {"handed over, error object lost", true, true, pzError::kOutOfMemory, L"pzLayer/addPath/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<pzPath2DOLD> path;
        if (c.lostErrorObject) {
            path = std::make_unique<PathWithoutErrorObject>(&settings);
        } else {
            path = std::make_unique<pzPath2DOLD>(square(settings, 0.0f));
            path->setError(pzError::kPathError, L"test/broken/1");
        }
        pzLayer layer(pzLayer::kAdditions, kClip);
        // One good square goes in first, so a count of 1 shows both that the bad path was refused
        // and that the stored shape survived.
        layer.addPath(square(settings, 10.0f));
        if (c.handOver)
            layer.addPath(std::move(path));
        else
            layer.addPath(*path);
        EXPECT_EQ(layer.getNumOfShapes(), 1);
        // Stops the test here if there is no error, because the next lines dereference the error
        // object.
        ASSERT_TRUE(layer.isError());
        EXPECT_EQ(layer.getError()->getErrorCode(), c.code);
        EXPECT_EQ(layer.getError()->getLocation(), c.location);
    }
}

TEST_F(LayerTest, AMovedLayerTakesShapesOrderAndErrorAlong) {
    pzLayer source = threeShapes();
    source.bringShapeToFront(0);
    source.setUseFractionalMetricsFlag(pzLayer::kOn);
    source.setError(pzError::kPathError, L"test/layer/1");
    // Finding the same address in the moved layer shows that the shape changed owner and was not
    // copied.
    const pzGObjectOLD* first = source.getNthShape(0);
    const pzLayer moved(std::move(source));
    EXPECT_EQ(drawnOrder(moved), "10 20 0 ");
    EXPECT_EQ(moved.getNthShape(0), first);
    EXPECT_EQ(moved.getTypeID(), pzLayer::kAdditions);
    EXPECT_EQ(moved.getUseFractionalMetricsFlag(), pzLayer::kOn);
    ASSERT_TRUE(moved.isError());
    EXPECT_EQ(moved.getError()->getErrorCode(), pzError::kPathError);
    // The source is read after the move on purpose: it must be left as an empty layer with no
    // drawing order and no error.
    EXPECT_TRUE(source.isEmpty());
    EXPECT_TRUE(source.getDrawingIndices().empty());
    EXPECT_FALSE(source.isError());
}

// Builds on the layer fixture for its squares and settings, and writes a manager's drawing order
// as letters so that it cannot be confused with left edges.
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
    // Layer i is taken out and put back right after layer j: moving 0 after 2 turns ABC into BCA,
    // and 2 after 0 gives ACB. The result is 0 on success, also when i equals j, 1 for an unknown
    // i and 2 for an unknown j; a failed move leaves the order alone.
    const Case cases[] = {{0, 2, 0, "BCA"}, {2, 0, 0, "ACB"}, {1, 1, 0, "ABC"}, {5, 0, 1, "ABC"}, {0, 5, 2, "ABC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " after " << c.j);
        pzLayerManager manager(&settings);
        fill(manager);
        EXPECT_EQ(manager.moveLayer(c.i, c.j), c.result);
        EXPECT_EQ(order(manager), c.order);
    }
    pzLayerManager empty(&settings);
    // With no layers both indices are unknown, and the answer 1 shows that i is judged first.
    EXPECT_EQ(empty.moveLayer(0, 0), 1);
}

TEST_F(LayerManagerTest, AddLayerKeepsAStampedCopyAndSkipsEmptyLayers) {
    pzLayerManager manager(&settings);
    manager.addLayer(pzLayer(pzLayer::kAdditions, kClip));
    EXPECT_TRUE(manager.isEmpty());

    // Has to be set before the add, since the stored layer is stamped with 7 in place of the 1 the
    // layer carries itself.
    manager.setCurrentObjectIndex(7);
    pzLayer layer(pzLayer::kTitle, 3, kClip);
    layer.addPath(square(settings, 0.0f));
    layer.setObjectIndex(1);
    manager.addLayer(layer);
    // Emptying the original afterwards must not reach the stored copy, which the last check finds
    // still filled.
    layer.deleteAllShapes();
    EXPECT_EQ(manager.getObjectIndex(0), 7);
    EXPECT_EQ(manager.getTypeID(0), pzLayer::kTitle);
    EXPECT_EQ(manager.findLayerIndexByID(7, pzLayer::kTitle, 3), 0);
    // Differs from the lookup above only in the last number, so object index and type alone do not
    // make a match.
    EXPECT_EQ(manager.findLayerIndexByID(7, pzLayer::kTitle, 2), -1);
    EXPECT_EQ(manager.getTypeID(1), -1);
    EXPECT_FALSE(manager.getNthLayer(0)->isEmpty());
}

// The three ways in give the same manager: same layers in the same order, stamped with the
// current object index, empty layers skipped, a layer in error refused with out of memory.
TEST_F(LayerManagerTest, EveryFormOfAddLayerAnswersAlike) {
    enum class Form { kCopy, kMove, kOwned };
    struct Case {
        const char* name;
        Form form;
    };
    const Case cases[] = {{"copy", Form::kCopy}, {"move", Form::kMove}, {"owned", Form::kOwned}};
    // Takes the layer by reference in every form, so the caller can look afterwards at what is
    // left of it.
    const auto add = [](pzLayerManager& manager, pzLayer& layer, Form form) {
        switch (form) {
        case Form::kCopy: manager.addLayer(layer); break;
        case Form::kMove: manager.addLayer(std::move(layer)); break;
        case Form::kOwned: manager.addLayer(std::make_unique<pzLayer>(std::move(layer))); break;
        }
    };
    // Filled by the first form in the table and kept across the loop, so the later forms are
    // measured against the copying one.
    std::string expectedTrace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzLayerManager manager(&settings);
        manager.setCurrentObjectIndex(4);
        for (float left : {0.0f, 10.0f}) {
            // The left edge doubles as the layer's second number, which is why the lookup for 10
            // below finds index 1.
            pzLayer layer(pzLayer::kSeriesBars, static_cast<std::int32_t>(left), kClip);
            layer.addPath(square(settings, left));
            add(manager, layer, c.form);
            EXPECT_EQ(layer.isEmpty(), c.form != Form::kCopy);   // a moved layer is left empty
        }
        pzLayer empty(pzLayer::kTitle, kClip);
        add(manager, empty, c.form);
        EXPECT_FALSE(manager.isError());
        ASSERT_EQ(manager.getNumOfLayers(), 2);
        EXPECT_EQ(order(manager), "AB");
        EXPECT_EQ(manager.findLayerIndexByID(4, pzLayer::kSeriesBars, 10), 1);
        pztest::TraceDevice device;
        manager.draw(&device);
        if (expectedTrace.empty())
            expectedTrace = device.text();
        EXPECT_EQ(device.text(), expectedTrace);

        pzLayer broken(pzLayer::kSeriesBars, kClip);
        // The layer gets a shape so that it is refused for its error and not skipped as empty.
        broken.addPath(square(settings, 20.0f));
        broken.setError(pzError::kPathError, L"test/layer/1");
        add(manager, broken, c.form);
        EXPECT_EQ(manager.getNumOfLayers(), 2);
        ASSERT_TRUE(manager.isError());
        EXPECT_EQ(manager.getError()->getErrorCode(), pzError::kOutOfMemory);
        EXPECT_EQ(manager.getError()->getLocation(), L"pzLayerManager/addLayer/1");
    }
    pzLayerManager manager(&settings);
    // A null pointer counts as nothing to add: no layer and no error.
    manager.addLayer(std::unique_ptr<pzLayer>());
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_FALSE(manager.isError());
}

TEST_F(LayerManagerTest, FractionalMetricsAreSwitchedForOneLayerOnly) {
    pzLayerManager manager(&settings);
    fill(manager);
    pzLayerManager flagged(&settings);
    // The flagged layer stands between two undefined ones, so the trace shows both that the switch
    // is made and that it is undone for the next layer.
    for (std::int16_t flag : {pzLayer::kUndefined, pzLayer::kOn, pzLayer::kUndefined}) {
        pzLayer layer(pzLayer::kAdditions, kClip);
        layer.addPath(square(settings, 0.0f));
        layer.setUseFractionalMetricsFlag(flag);
        flagged.addLayer(layer);
    }
    struct Probe : pztest::TraceDevice {
        std::string seen;
        // A layer hands over its clip before its shapes, so each layer leaves one digit here,
        // taken while its own setting is in force.
        void setClipRect(const float*) override { seen += getUseFractionalMetrics() ? '1' : '0'; }
    } device;
    flagged.draw(&device);
    EXPECT_EQ(device.seen, "010");
    EXPECT_FALSE(device.getUseFractionalMetrics());
}

} // namespace
