/*
 * GoogleTest cases for pzGrid and pzGridManager, covering which elements a grid keeps, how script
 * calls reach grids and directions, and which layers come out in what drawing order. Plot holds
 * the axes and scaling flags of an imaginary chart, and TestGrid and TestManager feed them to the
 * real classes through overridden factories and queries, while other tests use the plain classes.
 * A typical path builds a script call with makeCall, hands it to an assign method, runs setUp and
 * then setUpLayer against a pzLayerManager. The test classes keep references to their Plot and
 * settings, so both must outlive them.
 */
#include "chart/grid/pzGridManager.h"

#include "chart/grid/pzGrid.h"
#include "chart/grid/pzGridFrame.h"
#include "chart/grid/pzGridLines.h"
#include "chart/grid/pzGridStripes.h"
#include "errors/pzError.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayerManager.h"
#include "../pzChartTestData.h"
#include "pzGridTestAxes.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Faked;
using gridtest::makeCall;

// Which scalings have minor values, and the coordinate system, of the plot under test.
struct Plot {
    gridtest::Axes axes = gridtest::cartesian(50.0f);
    // The cases below use 1 for plane charts and 2 for polar ones.
    std::int16_t system = 1;
    bool minorX = false, minorY = false;
    // Read through getNumOfRadialMinorIntervals. A count of 1 does not divide an interval, so the
    // polar case with 1 expects no minor elements, while the one with 3 keeps them.
    std::int32_t radialMinor = 0;
};

// A plane grid whose elements and axis questions come from a Plot.
class TestGrid : public pzGrid {
public:
    // The major lines are created here because virtual calls made while the pzGrid constructor
    // runs cannot reach these overrides. By the time this body runs, p is bound and the factories
    // below can use it.
    TestGrid(const Plot& plot, const pzUserSettings* settings, std::int32_t plane)
        : pzGrid(settings, plane), p(plot) {
        createMajorGridLines(kDirection1);
        createMajorGridLines(kDirection2);
    }
    // A shift in one direction alone already counts as depth.
    bool hasDepth() const override { return p.axes.xDepth != 0.0f || p.axes.yDepth != 0.0f; }
    float getXDepth() const override { return p.axes.xDepth; }
    float getYDepth() const override { return p.axes.yDepth; }

protected:
    // The element gets the axes from the Plot, so no real axis objects are needed and a null
    // pointer takes their place.
    std::unique_ptr<pzGridLines> makeGridLines(std::int16_t d, std::int16_t order) const override {
        return std::make_unique<Faked<pzGridLines>>(p.axes, nullptr, plane(), d, order);
    }
    std::unique_ptr<pzGridStripes> makeGridStripes(std::int16_t d, std::int16_t order) const override {
        return std::make_unique<Faked<pzGridStripes>>(p.axes, nullptr, plane(), d, order);
    }
    std::unique_ptr<pzGridFrame> makeGridFrame() const override {
        return std::make_unique<Faked<pzGridFrame>>(p.axes, nullptr, plane());
    }
    std::int16_t getCoordinateSystem() const override { return p.system; }
    // Axis 0 answers with minorX and any other index with minorY, so this double cannot describe a
    // z axis with minor values of its own.
    bool hasMinorScaling(std::int32_t axis) const override { return axis == 0 ? p.minorX : p.minorY; }
    std::int32_t getNumOfRadialMinorIntervals() const override { return p.radialMinor; }

private:
    std::int16_t plane() const { return static_cast<std::int16_t>(getPlaneIndex()); }
    // Held by reference, so a grid must not outlive the Plot it was built from, and later changes
    // to that Plot show through.
    const Plot& p;
};

class TestManager : public pzGridManager {
public:
    // Grids are created in this body for the same reason as in TestGrid: from the base
    // constructor, makeGrid below would not be reached. Both p and s must be set first, since
    // makeGrid reads them.
    TestManager(const Plot& plot, const pzUserSettings* settings) : pzGridManager(settings), p(plot), s(settings) {
        createGrids();
    }

protected:
    std::unique_ptr<pzGrid> makeGrid(std::int32_t plane) const override {
        return std::make_unique<TestGrid>(p, s, plane);
    }

private:
    const Plot& p;
    const pzUserSettings* s;
};

// Returns -1 when the direction has no major lines. No expected width is negative, so a missing
// set fails the comparison instead of dereferencing null. It looks at the first stroke alone.
float majorWidth(const pzGrid* grid, std::int16_t direction) {
    const pzGridLines* lines = grid->getMajorGridLines(direction);
    return lines ? lines->getLineStroke(0)->getLineWidth() : -1.0f;
}

TEST(Grid, ANewGridHasOnlyMajorLinesInBothDirections) {
    pzUserSettings settings;
    // A plain pzGrid, not TestGrid, so the major lines found below come from its own constructor.
    const pzGrid grid(&settings, 2);
    EXPECT_EQ(grid.getPlaneIndex(), 2);
    EXPECT_EQ(grid.getGridShape(), pzGrid::kUndefined);
    EXPECT_EQ(grid.getGridLocation(), pzGrid::kBack);
    for (std::int16_t d : {pzGrid::kDirection1, pzGrid::kDirection2}) {
        ASSERT_NE(grid.getMajorGridLines(d), nullptr);
        EXPECT_EQ(grid.getMajorGridLines(d)->getPlaneIndex(), 2);
        EXPECT_EQ(grid.getMajorGridLines(d)->getGridDirection(), d);
        EXPECT_EQ(grid.getMinorGridLines(d), nullptr);
        EXPECT_EQ(grid.getMajorGridStripes(d), nullptr);
        EXPECT_EQ(grid.getMinorGridStripes(d), nullptr);
    }
    EXPECT_EQ(grid.getGridFrame(), nullptr);
}

TEST(Grid, TwoAxesSpanAPlaneInEitherOrder) {
    struct Case {
        std::int32_t a, b, plane;
    };
    // For two different axes the plane is their sum minus 2: 1 and 3 give 2, 2 and 3 give 3. The
    // sum alone is not enough, as 2 and 2 would also give 2, yet a repeated axis must yield -1,
    // just like an axis outside 1 to 3.
    const Case cases[] = {{1, 2, 1}, {2, 1, 1}, {3, 1, 2}, {1, 3, 2}, {2, 3, 3}, {3, 2, 3},
                          {2, 2, -1}, {0, 1, -1}, {1, 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(pzGrid::getPlaneIndex(c.a, c.b), c.plane);
    }
}

TEST(Grid, SetUpKeepsMinorElementsOnlyWhereTheirAxisHasMinorValues) {
    struct Case {
        const char* name;
        std::int32_t plane;
        std::int16_t system;
        bool minorX, minorY;
        std::int32_t radialMinor;
        bool lines1, lines2, stripes1, stripes2;
    };
    // The flags isolate one source at a time. YZ sets minorX but not minorY and loses everything,
    // so x values do not count on that plane. The first polar row keeps both directions with
    // minorY false, so there the radial interval count decides in place of the y scaling.
    const Case cases[] = {
        {"XY both minor", 1, 1, true, true, 0, true, true, true, true},
        {"XY no minor values", 1, 1, false, false, 0, false, false, false, false},
        {"XZ: direction 1 never", 2, 1, true, true, 0, false, true, false, true},
        {"YZ: direction 2 by y", 3, 1, true, false, 0, false, false, false, false},
        {"polar", 1, 2, true, false, 3, true, true, true, true},
        {"polar, one radial interval", 1, 2, false, false, 1, false, false, false, false},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        plot.system = c.system;
        plot.minorX = c.minorX;
        plot.minorY = c.minorY;
        plot.radialMinor = c.radialMinor;
        TestGrid grid(plot, &settings, c.plane);
        // The script set up minor lines (width 4) and minor stripes in both directions.
        for (std::int16_t d : {pzGrid::kDirection1, pzGrid::kDirection2}) {
            // The two leading zeros stand where the manager would read its axis selectors. Here
            // the direction goes straight to grid.assign, so they choose nothing, and 4 is the
            // width. The trailing 2 matches the number of selectors; the location and frame calls
            // further down have one plane selector and pass 1.
            auto widths = makeCall(&settings, pzFunction::kMinorGridLineWidths, {0, 0, 4}, 2);
            grid.assign(d, widths.get());
            auto colors = makeCall(&settings, pzFunction::kMinorGridStripeColors, {0, 0}, 2);
            grid.assign(d, colors.get());
        }
        // Pruning happens in setUp, after the script calls: the elements exist in both directions
        // until this point, whatever the scalings say.
        grid.setUp(nullptr, nullptr);
        EXPECT_FALSE(grid.isError());
        EXPECT_EQ(grid.getMinorGridLines(0) != nullptr, c.lines1);
        EXPECT_EQ(grid.getMinorGridLines(1) != nullptr, c.lines2);
        EXPECT_EQ(grid.getMinorGridStripes(0) != nullptr, c.stripes1);
        EXPECT_EQ(grid.getMinorGridStripes(1) != nullptr, c.stripes2);
        for (std::int16_t d : {pzGrid::kDirection1, pzGrid::kDirection2})
            if (const pzGridLines* kept = grid.getMinorGridLines(d)) {
                EXPECT_FLOAT_EQ(kept->getLineStroke(0)->getLineWidth(), 4.0f);   // script settings stay
            }
    }
}

// The first shape of the grid layer that a set-up adds, as a line.
struct LayerOut {
    std::int32_t layers = 0;
    float x1 = 0, y1 = 0;
};

// Runs setUpLayer on a fresh layer manager, so the count covers this grid alone. The caller must
// have called setUp first. With no layer the coordinates stay 0. The checks are EXPECT and not
// ASSERT because GoogleTest's fatal assertions need a function returning void.
LayerOut setUpLayerOf(pzGrid& grid, const pzUserSettings* settings) {
    pzLayerManager layers(settings);
    layers.setCurrentObjectIndex(0);
    grid.setUpLayer(&layers);
    LayerOut out;
    out.layers = layers.getNumOfLayers();
    if (out.layers > 0) {
        const pzLayer* layer = layers.getNthLayer(0);
        EXPECT_EQ(layer->getTypeID(), pzLayer::kGrid);
        EXPECT_EQ(layer->getSubTypeID(), grid.getPlaneIndex());
        float p[2];
        gridtest::lineAt(*layer, 0).getP1(p);
        out.x1 = p[0];
        out.y1 = p[1];
    }
    return out;
}

TEST(Grid, AFrontGridMovesToTheFrontFaceAndNoneAddsNoLayer) {
    struct Case {
        const char* name;
        std::int16_t location;
        float xDepth, yDepth;
        std::int32_t layers;
        float x1, y1;   // start of the first line: the x axis line at y tick 0, moved
    };
    // With depth 6 and 4 a back grid starts at 10 + 6 = 16 and 100 - 4 = 96, as y grows downwards.
    // A front grid takes the same offset back and ends at 10, 100, the same point as on a flat
    // chart. A partial grid stays on the back face.
    const Case cases[] = {
        {"back, flat", 1, 0, 0, 1, 10, 100},
        {"front, flat", 2, 0, 0, 1, 10, 100},
        {"front with depth", 2, 6, 4, 1, 10, 100},   // +D by the builder, -D by the shift
        {"back with depth", 1, 6, 4, 1, 16, 96},
        {"partial with depth", 3, 6, 4, 1, 16, 96},
        {"none", 0, 0, 0, 0, 0, 0},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        plot.axes.xDepth = c.xDepth;
        plot.axes.yDepth = c.yDepth;
        TestGrid grid(plot, &settings, 1);
        // The shape starts as kUndefined, so it is chosen before setUp.
        grid.setGridShape(pzGrid::kRect);
        auto location = makeCall(&settings, pzFunction::kGridLocation, {1, c.location}, 1);
        grid.assignGridLocation(location.get());
        auto frame = makeCall(&settings, pzFunction::kGridFrame, {1}, 1);
        grid.assignGridFrame(frame.get());
        grid.setUp(nullptr, nullptr);
        const LayerOut out = setUpLayerOf(grid, &settings);
        EXPECT_EQ(out.layers, c.layers);
        if (c.layers == 0) {
            EXPECT_EQ(grid.getGridFrame(), nullptr);   // the grid is off: its elements are gone
            EXPECT_EQ(grid.getMajorGridLines(0), nullptr);
            continue;
        }
        EXPECT_NEAR(out.x1, c.x1, 1e-3);
        EXPECT_NEAR(out.y1, c.y1, 1e-3);
    }
}

TEST(GridManager, ANewManagerHoldsTheThreePlanesInOrder) {
    pzUserSettings settings;
    pzGridManager manager(&settings);
    ASSERT_EQ(manager.getNumOfGrids(), 3);
    EXPECT_EQ(manager.getXYGrid()->getPlaneIndex(), 1);
    EXPECT_EQ(manager.getXZGrid()->getPlaneIndex(), 2);
    EXPECT_EQ(manager.getYZGrid()->getPlaneIndex(), 3);
    // getGrid takes a position from 0 to 2, whereas planes are numbered 1 to 3. Position 3 is
    // therefore out of range although plane 3 exists, and the answer is null.
    EXPECT_EQ(manager.getGrid(3), nullptr);
    EXPECT_EQ(manager.getGrid(-1), nullptr);
    // Plane 0 addresses all planes when setting. When reading it names no single grid, so the
    // getter answers kUndefined even though the three agree.
    manager.setGridShape(0, pzGrid::kRect);
    EXPECT_EQ(manager.getGridShape(0), pzGrid::kUndefined);
    EXPECT_EQ(manager.getGridShape(1), pzGrid::kRect);
    // Set after the broadcast, so the check on plane 3 shows that a single plane changes without
    // touching its neighbours.
    manager.setGridShape(2, pzGrid::kOval);
    EXPECT_EQ(manager.getGridShape(2), pzGrid::kOval);
    EXPECT_EQ(manager.getGridShape(3), pzGrid::kRect);
    // Construction from another manager does not take over its grids; the result starts empty.
    const pzGridManager copy(&manager);
    EXPECT_EQ(copy.getNumOfGrids(), 0);
}

TEST(GridManager, AxisSelectorsRouteLineCallsToGridsAndDirections) {
    struct Case {
        std::int16_t a, b;
        // Width of the major lines of XY dir 1, XY dir 2, XZ dir 1, XZ dir 2, YZ dir 1, YZ dir 2.
        float widths[6];
    };
    // The pair picks the plane, and its order picks the direction: 2, 3 is YZ direction 1 and 3, 2
    // is YZ direction 2. A 0 matches any axis, so 1, 0 reaches direction 1 of XY and XZ but leaves
    // YZ alone, since x does not span it. The new width is 3 and untouched lines keep 1.
    const Case cases[] = {
        {1, 2, {3, 1, 1, 1, 1, 1}},
        {1, 0, {3, 1, 3, 1, 1, 1}},
        {0, 1, {1, 3, 1, 3, 1, 1}},
        {2, 3, {1, 1, 1, 1, 3, 1}},
        {3, 2, {1, 1, 1, 1, 1, 3}},
        {0, 0, {3, 3, 3, 3, 3, 3}},
        {5, 0, {1, 1, 1, 1, 1, 1}},   // no such axis: nothing, no error
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        pzGridManager manager(&settings);
        auto call = makeCall(&settings, pzFunction::kMajorGridLineWidths, {c.a, c.b, 3});
        manager.assign(call.get());
        EXPECT_FALSE(manager.isError());
        // The expected widths are stored plane by plane, two directions each, so XZ direction 2 is
        // entry 1 * 2 + 1 = 3.
        for (std::int32_t g = 0; g < 3; ++g)
            for (std::int16_t d = 0; d < 2; ++d)
                EXPECT_FLOAT_EQ(majorWidth(manager.getGrid(g), d), c.widths[g * 2 + d]) << "grid " << g << " dir " << d;
    }
}

TEST(GridManager, TheSameAxisTwiceIsRefusedAndChangesNothing) {
    pzUserSettings settings;
    pzGridManager manager(&settings);
    // Naming one real axis twice is an error, unlike 0, 0, which selects everything, or an unknown
    // axis, which is silently skipped.
    auto call = makeCall(&settings, pzFunction::kMajorGridLineWidths, {1, 1, 3});
    manager.assign(call.get());
    ASSERT_TRUE(manager.isError());
    EXPECT_EQ(manager.getError()->getErrorCode(), pzError::kInvalidAxisIndex);
    EXPECT_EQ(manager.getError()->getLocation(), L"pzGridManager/assign/1");
    for (std::int32_t g = 0; g < 3; ++g)
        for (std::int16_t d = 0; d < 2; ++d)
            EXPECT_FLOAT_EQ(majorWidth(manager.getGrid(g), d), 1.0f);
}

TEST(GridManager, FrameCallsGoToTheSelectedPlanes) {
    pzUserSettings settings;
    pzGridManager manager(&settings);
    // An unknown plane selects no grid and raises no error, the same rule as for an unknown axis.
    auto nowhere = makeCall(&settings, pzFunction::kGridFrame, {5});
    manager.assign(nowhere.get());
    EXPECT_FALSE(manager.isError());
    for (std::int32_t g = 0; g < 3; ++g)
        EXPECT_EQ(manager.getGrid(g)->getGridFrame(), nullptr);

    // With no arguments the call applies to all planes.
    auto everywhere = makeCall(&settings, pzFunction::kGridFrame, {});
    manager.assign(everywhere.get());
    for (std::int32_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        const pzGridFrame* frame = manager.getGrid(g)->getGridFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getFrame()->getBorderStroke()->getLineWidth(), 1.0f);
    }
    // The first 2 selects the XZ plane and the second is the location, front. XY is checked as
    // well to show that it keeps its default.
    auto location = makeCall(&settings, pzFunction::kGridLocation, {2, 2});
    manager.assign(location.get());
    EXPECT_EQ(manager.getXYGrid()->getGridLocation(), pzGrid::kBack);
    EXPECT_EQ(manager.getXZGrid()->getGridLocation(), pzGrid::kFront);
}

TEST(GridManager, AFlatChartAddsOnlyTheBackWallsLayer) {
    pzUserSettings settings;
    Plot plot;
    // Lines, major ticks and minor ticks are separate lists that share the axis index, so the
    // third axis needs an entry in each, even an empty one for the minor ticks.
    plot.axes.lines.push_back({gridtest::Pt{10, 100}, gridtest::Pt{30, 80}});   // a third axis
    plot.axes.major.push_back({{10, 100}, {30, 80}});
    plot.axes.minor.push_back({});
    TestManager manager(plot, &settings);
    manager.setGridShape(0, pzGrid::kRect);
    manager.setUp(nullptr, nullptr);
    // Plane 1 asks for the XY grid alone and yields one layer; 0 asks for all and yields three, XY
    // first. One setUp serves both passes, so adding layers must not use up the grids.
    for (std::int16_t plane : {std::int16_t{1}, std::int16_t{0}}) {
        SCOPED_TRACE(plane);
        pzLayerManager layers(&settings);
        layers.setCurrentObjectIndex(0);
        manager.setUpLayer(&layers, plane);
        EXPECT_FALSE(manager.isError());
        ASSERT_EQ(layers.getNumOfLayers(), plane == 1 ? 1 : 3);
        EXPECT_EQ(layers.getSubTypeID(0), 1);
    }
}

TEST(GridManager, FrontGridsMoveOverTheSeriesButUnderTheirLabels) {
    struct Case {
        const char* name;
        bool labels, later;
        std::vector<std::int32_t> order;   // drawing order of the stored layers
    };
    // Stored layers: 0 grid, 1 axis, 2 series, [3 labels], [then a layer of the next object].
    const Case cases[] = {
        {"no labels", false, false, {1, 2, 0}},
        {"labels", true, false, {1, 2, 0, 3}},
        {"a later object", false, true, {1, 2, 0, 3}},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzLayerManager layers(&settings);
        layers.setCurrentObjectIndex(0);
        const std::int32_t types[] = {pzLayer::kGrid, pzLayer::kAxis, pzLayer::kSeriesBars, pzLayer::kSeriesLabels};
        pzLine2DOLD line(&settings);
        // The label layer is last in the list, so stopping at 3 leaves it out.
        for (std::int32_t i = 0; i < (c.labels ? 4 : 3); ++i) {
            // The grid layer carries plane 1 as its subtype, the number a grid gives its own
            // layer, which ties it to the XY grid moved to the front below.
            pzLayer layer(types[i], i == 0 ? 1 : 0, gridtest::kNoClip);
            layer.addLine(line);
            layers.addLayer(layer);
        }
        if (c.later) {
            layers.setCurrentObjectIndex(1);
            pzLayer layer(pzLayer::kGrid, 1, gridtest::kNoClip);
            layer.addLine(line);
            layers.addLayer(layer);
            // Back to the first object, so that reorderLayers runs with object 0 current and not
            // the one whose layer was just added. That later layer, index 3, must keep its place
            // at the end.
            layers.setCurrentObjectIndex(0);
        }
        pzGridManager manager(&settings);
        // Only the XY grid goes to the front. Its location is all the reordering needs here, as
        // neither setUp nor setUpLayer is called on this manager.
        auto front = makeCall(&settings, pzFunction::kGridLocation, {1, 2});
        manager.assign(front.get());
        manager.reorderLayers(&layers);
        EXPECT_EQ(layers.getDrawingIndices(), c.order);
    }
}

// The debug dump walks the manager's grids in plane order, each with its settings and its
// elements one level deeper.
TEST(GridManager, TheDebugDumpWalksEveryGridAndItsElements) {
    pzUserSettings settings;
    pzGridManager manager(&settings);
    auto everywhere = makeCall(&settings, pzFunction::kGridFrame, {});
    manager.assign(everywhere.get());
    const std::string log = pzcharttest::debugDumpOf([&] { manager.dump(4, L""); });
    // Counts occurrences in the log, resuming one character after each hit, so overlapping matches
    // would count too.
    auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_NE(log.find("numOfGrids: 3"), std::string::npos);
    // The search text includes the padding after the colon, so a change to the dump's layout
    // breaks it. find returns the first hit, so the comparisons below order the places where each
    // plane first appears.
    const std::size_t xy = log.find("planeIndex:   1");
    const std::size_t xz = log.find("planeIndex:   2");
    const std::size_t yz = log.find("planeIndex:   3");
    ASSERT_NE(xy, std::string::npos);
    ASSERT_NE(xz, std::string::npos);
    ASSERT_NE(yz, std::string::npos);
    EXPECT_LT(xy, xz);
    EXPECT_LT(xz, yz);
    // Two major line sets and one frame per plane.
    EXPECT_EQ(count("numOfLineStrokes: "), 6u);
    EXPECT_EQ(count("/pzGridFrame\n"), 3u);
    // Three planes with two line sets and one frame each make 3 * 3 = 9 elements, each writing its
    // direction once.
    EXPECT_EQ(count("gridDirection: "), 9u);
    // A depth of 1 writes the manager's own lines only.
    const std::string shallow = pzcharttest::debugDumpOf([&] { manager.dump(1, L""); });
    EXPECT_NE(shallow.find("numOfGrids: 3"), std::string::npos);
    EXPECT_EQ(shallow.find("planeIndex"), std::string::npos);
}

}  // namespace
