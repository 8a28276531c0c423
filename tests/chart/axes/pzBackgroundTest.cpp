/*
 * Checks how the walls behind a chart get their look, their outline and their place in the drawing
 * order. Script calls reach the walls through the manager's assign; its setUp then takes the
 * geometry from a chart, one plane at a time, and shapes the wall's path. After that setUpLayer
 * adds a layer for a plane, and reorderLayers sorts the layers once the chart has added its own.
 * Two small chart classes supply fixed plot and pie sizes, so the expected corners follow by
 * simple sums.
 */
#include "chart/axes/pzBackground.h"
#include "chart/axes/pzBackgroundManager.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/grid/pzGrid.h"
#include "chart/grid/pzGridManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/base/pzChartKind.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Data = Trelvin::pzDataConstants;

// A chart type of a given kind over the plot (100, 50, 300, 250).
class WallChart : public pzBaseChart {
public:
    // The plot is given as left, top, right and bottom: 200 units wide and high, with its centre
    // at (200, 150). Most of the expected corners below start from these four numbers.
    explicit WallChart(std::int16_t kind) : mKind(kind) {
        setChartID(kind);
        const float plot[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        setPlotBounds(plot);
    }
    std::int16_t getID() const override { return mKind; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    void setUp() override {}
    // Answers the error state, so false means that all went well.
    bool setUpLayers(pzLayerManager*) override { return isError(); }
    void assignOptions(pzAssign*) override {}

private:
    std::int16_t mKind;
};

// A pie chart as its wall sees it: a pie of 120 by 80 about (200, 150).
class PieChart : public WallChart, public pzPieWallGeometry {
public:
    // The pie covers x 140 .. 260 and y 110 .. 190, well inside the plot, so a wall built from the
    // plot bounds would be told apart at once.
    PieChart() : WallChart(pzChartKind::kPieChart) {}
    float getPieCenterX() const override { return 200.0f; }
    float getPieCenterY() const override { return 150.0f; }
    float getPieWidth() const override { return 120.0f; }
    float getPieHeight() const override { return 80.0f; }
};

class BackgroundTest : public ::testing::Test {
protected:
    // Managers and walls are given the address of these settings, so the settings have to outlive
    // them; as a fixture member they do.
    pzUserSettings settings;

    std::unique_ptr<pzAssign> call(std::int32_t fn, std::optional<std::int16_t> plane) {
        auto c = std::make_unique<pzAssign>(&settings, fn);
        // No plane is passed as a void argument and not left out, so the first place stays filled
        // and the arguments after it keep their positions.
        plane ? c->addShort(*plane) : c->addVoid();
        return c;
    }
    // "chartbackground" for a plane with a border of the given width.
    void paint(pzBackgroundManager& m, std::optional<std::int16_t> plane, std::optional<float> border = {}) {
        auto c = call(pzFunction::kChartBackground, plane);
        // The width is the fourth argument, so two void ones hold the places between it and the
        // plane. Without a width the call ends after the plane and the border gets its default of
        // 1.
        if (border) {
            c->addVoid();
            c->addVoid();
            c->addFloat(*border);
        }
        m.assign(c.get());
    }
    // The helpers follow the path pointer without a test, so the wall must have been painted or
    // given a background before.
    static std::vector<float> xs(const pzBackground& wall) { return wall.getBackground()->getX(); }
    static std::vector<float> ys(const pzBackground& wall) { return wall.getBackground()->getY(); }
};

TEST_F(BackgroundTest, ABackgroundCallWithoutArgumentsPaintsTheThreeNearWallsWhiteWithABlackFrame) {
    pzBackgroundManager m(&settings);
    ASSERT_EQ(m.getNumOfBackgrounds(), 6);
    EXPECT_FALSE(m.getXYBackground()->isActive());
    paint(m, std::nullopt);
    ASSERT_FALSE(m.isError());
    for (const pzBackground* wall : {m.getXYBackground(), m.getXZBackground(), m.getYZBackground()}) {
        SCOPED_TRACE(wall->getPlaneIndex());
        ASSERT_TRUE(wall->hasBackground());
        const pzPath2DOLD& path = *wall->getBackground();
        // The cast gives null when the wall holds another kind of paint, such as a texture, so
        // both pointers are asserted before a colour is read from them.
        const auto* fill = dynamic_cast<const pzBasicPaint*>(path.getFillPaint());
        const auto* border = dynamic_cast<const pzBasicPaint*>(path.getBorderPaint());
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(border, nullptr);
        EXPECT_EQ((std::vector<int>{fill->getRed(), fill->getGreen(), fill->getBlue(), fill->getAlpha()}),
                  (std::vector<int>{255, 255, 255, 255}));
        EXPECT_EQ((std::vector<int>{border->getRed(), border->getGreen(), border->getBlue(), border->getAlpha()}),
                  (std::vector<int>{0, 0, 0, 255}));
        EXPECT_EQ(path.getBorderStroke()->getLineWidth(), 1.0f);
        EXPECT_FALSE(wall->hasThickness());
    }
    // A call that names no plane means the three near walls only. The opposite ones exist from the
    // start, as the count of six shows, but stay inactive.
    for (const pzBackground* wall :
         {m.getOppositeXYBackground(), m.getOppositeXZBackground(), m.getOppositeYZBackground()})
        EXPECT_FALSE(wall->isActive());
}

TEST_F(BackgroundTest, APlaneReachesItsOwnWallAndTheOppositePlanesNone) {
    struct Case {
        std::int16_t plane;
        std::vector<bool> active;
    };
    // Planes 1, 2 and 3 stand for the XY, XZ and YZ walls in this order. The numbers 5 and 9 must
    // leave all three alone and raise no wall by accident.
    for (const Case& c : {Case{1, {true, false, false}}, Case{2, {false, true, false}}, Case{3, {false, false, true}},
                          Case{5, {false, false, false}}, Case{9, {false, false, false}}}) {
        SCOPED_TRACE(c.plane);
        pzBackgroundManager m(&settings);
        paint(m, c.plane);
        EXPECT_EQ((std::vector<bool>{m.getXYBackground()->isActive(), m.getXZBackground()->isActive(),
                                     m.getYZBackground()->isActive()}),
                  c.active);
        EXPECT_FALSE(m.getOppositeXZBackground()->isActive());
    }
}

TEST_F(BackgroundTest, PictureAndColourReplaceEachOtherAndOptionsChangeNothing) {
    pzBackgroundManager m(&settings);
    paint(m, 1);
    auto picture = call(pzFunction::kChartBackgroundPict, 1);
    m.assign(picture.get());
    // This reference is used across all the calls that follow, so the manager has to change the
    // wall in place and must not replace the object.
    const pzBackground& wall = *m.getXYBackground();
    EXPECT_TRUE(wall.hasPicture());
    EXPECT_FALSE(wall.hasBackground());
    paint(m, 1);
    EXPECT_FALSE(wall.hasPicture());
    EXPECT_TRUE(wall.hasBackground());
    auto options = call(pzFunction::kChartBackgroundOptions, 1);
    options->addFloat(12.0f);
    m.assign(options.get());
    // The 12 sent with the options call must not arrive as a thickness, and the colour painted
    // just before must remain.
    EXPECT_EQ(wall.getThickness(), 0.0f);
    EXPECT_TRUE(wall.hasBackground());
    EXPECT_FALSE(wall.hasPicture());
}

// A flat chart draws its XY wall as the plot inset by the frame's rounded half width less
// half a unit: nothing for a frame of 1, 2 units for a frame of 4.
TEST_F(BackgroundTest, AFlatChartDrawsOnlyItsXYWallInsideThePlot) {
    struct Case {
        float border, inset;
    };
    // The inset is round(width / 2 - 0.5): a width of 4 gives round(1.5) = 2 and a width of 1
    // gives 0. A width of 0.5 gives round(-0.25) = 0, so a thin frame does not push the wall
    // outside the plot.
    for (const Case c : {Case{1.0f, 0.0f}, Case{4.0f, 2.0f}, Case{0.5f, 0.0f}}) {
        SCOPED_TRACE(c.border);
        pzBackgroundManager m(&settings);
        paint(m, std::nullopt, c.border);
        WallChart chart(pzChartKind::kLineChart2D);
        m.setUp(&chart, pzBackground::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        const float d = c.inset;
        const pzBackground& wall = *m.getXYBackground();
        // The corners run from bottom left over bottom right and top right to top left; y grows
        // downwards, so 250 is the bottom. The lists are compared in this order.
        EXPECT_EQ(xs(wall), (std::vector<float>{100 + d, 300 - d, 300 - d, 100 + d}));
        EXPECT_EQ(ys(wall), (std::vector<float>{250 - d, 250 - d, 50 + d, 50 + d}));
        // Painting gives a wall its look but no outline. Only the XY plane was set up, so the path
        // of the floor has no points yet.
        EXPECT_EQ(m.getXZBackground()->getBackground()->getNumOfPoints(), 0);
        pzLayerManager layers(&settings);
        m.setUpLayer(&layers, pzBackground::kXYPlaneIndex);
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        EXPECT_EQ(layers.getTypeID(0), pzLayer::kChartBackground);
        EXPECT_EQ(layers.getSubTypeID(0), pzBackground::kXYPlaneIndex);
    }
}

TEST_F(BackgroundTest, TheFloorAndTheSideWallReachBackByTheDepth) {
    pzBackgroundManager m(&settings);
    paint(m, std::nullopt);
    WallChart chart(pzChartKind::kBarChart2D);
    chart.setDepth(10.0f, 6.0f);
    for (const std::int16_t plane : {pzBackground::kXYPlaneIndex, pzBackground::kXZPlaneIndex, pzBackground::kYZPlaneIndex})
        m.setUp(&chart, plane);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getXZBackground()->getXDepth(), 10.0f);
    // The depth moves a point by (-10, +6). The floor joins the bottom edge of the plot to its
    // moved copy, so (100, 250) goes with (90, 256) and (300, 250) with (290, 256). The side wall
    // does the same with the left edge.
    EXPECT_EQ(xs(*m.getXZBackground()), (std::vector<float>{100, 90, 290, 300}));
    EXPECT_EQ(ys(*m.getXZBackground()), (std::vector<float>{250, 256, 256, 250}));
    EXPECT_EQ(xs(*m.getYZBackground()), (std::vector<float>{100, 100, 90, 90}));
    EXPECT_EQ(ys(*m.getYZBackground()), (std::vector<float>{250, 50, 56, 256}));
}

// The X axis on the far side takes the floor's settings to the top edge; that wall is drawn
// over everything the chart has drawn by then.
TEST_F(BackgroundTest, AFloorMovedToTheTopIsDrawnAlongTheTopEdgeAndOverTheChart) {
    pzBackgroundManager m(&settings);
    paint(m, std::nullopt);
    WallChart chart(pzChartKind::kBarChart2D);
    chart.setDepth(10.0f, 6.0f);
    const std::int16_t planes[3] = {pzBackground::kXYPlaneIndex, pzBackground::kOppositeXZPlaneIndex,
                                    pzBackground::kYZPlaneIndex};
    for (const std::int16_t plane : planes)
        m.setUp(&chart, plane);
    ASSERT_FALSE(m.isError());
    // The floor's own object takes over the opposite plane together with its paint, and the object
    // that held that plane becomes undefined. Code that looks for the moved wall therefore still
    // finds it through getXZBackground.
    EXPECT_EQ(m.getXZBackground()->getPlaneIndex(), pzBackground::kOppositeXZPlaneIndex);
    EXPECT_EQ(m.getOppositeXZBackground()->getPlaneIndex(), pzBackground::kUndefinedPlaneIndex);
    EXPECT_EQ(xs(*m.getXZBackground()), (std::vector<float>{90, 290, 300, 100}));
    EXPECT_EQ(ys(*m.getXZBackground()), (std::vector<float>{56, 56, 50, 50}));

    pzLayerManager layers(&settings);
    for (const std::int16_t plane : planes)
        m.setUpLayer(&layers, plane);
    ASSERT_EQ(layers.getNumOfLayers(), 3);
    const float clip[4] = {0.0f, 0.0f, 400.0f, 400.0f};
    pzLayer series(pzLayer::kSeriesFills, 0, clip);
    // A small shape gives the series layer something to draw; where it lies does not matter to the
    // order checked below.
    pzPath2DOLD shape(&settings);
    shape.addRect(0.0f, 0.0f, 5.0f, 5.0f);
    series.addPath(shape);
    layers.addLayer(series);
    m.reorderLayers(&layers);
    // Layers were added as 0 for XY, 1 for the moved floor, 2 for YZ and 3 for the series.
    // Reordering moves layer 1 to the end, so the top wall is drawn last, over the series.
    EXPECT_EQ(layers.getDrawingIndices(), (std::vector<std::int32_t>{0, 2, 3, 1}));
}

TEST_F(BackgroundTest, APieWallIsTheOvalAboutThePie) {
    for (const float border : {1.0f, 6.0f}) {
        SCOPED_TRACE(border);
        pzBackgroundManager m(&settings);
        paint(m, std::nullopt, border);
        PieChart pie;
        m.setUp(&pie, pzBackground::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        const float d = border > 1.0f ? 3.0f : 0.0f;   // round(6 / 2 - 0.5)
        const std::vector<float> x = xs(*m.getXYBackground());
        const std::vector<float> y = ys(*m.getXYBackground());
        ASSERT_FALSE(x.empty());
        // Only the extremes are compared, so the number of points along the oval is free to
        // change. With a border of 6 the oval shrinks on all sides, from 140 .. 260 to 143 .. 257
        // across.
        EXPECT_FLOAT_EQ(*std::min_element(x.begin(), x.end()), 140.0f + d);
        EXPECT_FLOAT_EQ(*std::max_element(x.begin(), x.end()), 260.0f - d);
        EXPECT_FLOAT_EQ(*std::min_element(y.begin(), y.end()), 110.0f + d);
        EXPECT_FLOAT_EQ(*std::max_element(y.begin(), y.end()), 190.0f - d);
    }
}

// A polar chart's wall follows its grid: the spokes' polygon, the full oval, a pie slice.
TEST_F(BackgroundTest, APolarWallFollowsTheGridShape) {
    struct Case {
        std::int16_t grid;
        float arc;
    };
    for (const Case c : {Case{pzGrid::kPolygonal, 360}, Case{pzGrid::kOval, 360}, Case{pzGrid::kOval, 90},
                         Case{pzGrid::kRect, 360}}) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " arc " << c.arc);
        WallChart chart(pzChartKind::kPolarChart);
        pzAxisManager axes(&settings);
        pzGridManager grids(&settings);
        grids.setGridShape(pzBackground::kXYPlaneIndex, c.grid);
        // The wall takes the spoke ends from the axes and the shape from the grids, both reached
        // through the chart, so these two must be set before the wall is set up.
        chart.setReferences(nullptr, &axes, &grids, nullptr, nullptr, nullptr, nullptr, nullptr);
        axes.setUpPolarAxes(4);
        const float plot[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        // The axes use the same plot as the chart, with 4 spokes and a radius of 100 about (200,
        // 150). Spokes, scalings and axis lines are set up in this order before the wall asks for
        // them.
        axes.setUpPolarScalings(plot, 0.0f, c.arc, 0.0f, {0.0}, {100.0}, {Data::kNumber}, {0}, {0},
                                pzChartKind::kPolarChart);
        axes.setUpPolarAxisLines();
        ASSERT_FALSE(axes.isError());
        pzBackgroundManager m(&settings);
        paint(m, 1);
        m.setUp(&chart, pzBackground::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        const std::vector<float> x = xs(*m.getXYBackground());
        const std::vector<float> y = ys(*m.getXYBackground());
        ASSERT_FALSE(x.empty());
        if (c.grid == pzGrid::kPolygonal) {
            // The outline starts at 12 o'clock, at (200, 50), and goes on clockwise to (300, 150).
            EXPECT_EQ(x.size(), 4u);   // through the four spoke ends: a diamond
            EXPECT_NEAR(x[0], 200.0f, 1e-3);
            EXPECT_NEAR(y[0], 50.0f, 1e-3);
            EXPECT_NEAR(x[1], 300.0f, 1e-3);
            EXPECT_NEAR(y[1], 150.0f, 1e-3);
            continue;
        }
        // A full circle of radius 100 about (200, 150) and the plot rectangle have the same
        // extremes, so the oval and the rectangular grid share these checks.
        const float right = *std::max_element(x.begin(), x.end());
        const float left = *std::min_element(x.begin(), x.end());
        const float bottom = *std::max_element(y.begin(), y.end());
        EXPECT_NEAR(right, 300.0f, 0.5f);
        if (c.arc < 360.0f) {
            EXPECT_NEAR(left, 200.0f, 0.5f);     // the quarter from 12 to 3 o'clock and the centre
            EXPECT_NEAR(bottom, 150.0f, 0.5f);
        } else {
            EXPECT_NEAR(left, 100.0f, 0.5f);
            EXPECT_NEAR(bottom, 250.0f, 0.5f);
        }
    }
}

TEST_F(BackgroundTest, AWallWithThicknessIsAPlateOfSixFaces) {
    pzBackground wall(&settings, pzBackground::kXYPlaneIndex);
    wall.createBackground();
    wall.setThickness(4.0f);
    wall.setDepth(10.0f, 6.0f);
    ASSERT_TRUE(wall.hasThickness());
    WallChart chart(pzChartKind::kBarChart2D);
    chart.setDepth(10.0f, 6.0f);
    // Called on the wall directly, without a manager, so thickness and depth had to be set on the
    // wall itself beforehand.
    wall.setUp3DBackground(&chart);
    ASSERT_FALSE(wall.isError());
    // Six faces with four corners each make 24 points; corners are repeated for each face they
    // belong to.
    EXPECT_EQ(wall.getBackground()->getNumOfPoints(), 24);
    // The front face is the plot inset by the frame's rounded half width (1 for width 1).
    const std::vector<float> x = xs(wall);
    // Each of the four front corners belongs to three faces, so the front x values 101 and 299
    // must turn up 4 * 3 = 12 times together.
    EXPECT_EQ(std::count(x.begin(), x.end(), 101.0f) + std::count(x.begin(), x.end(), 299.0f), 12);
    pzBackground thin(&settings, pzBackground::kXYPlaneIndex);
    thin.setThickness(4.0f);
    EXPECT_FALSE(thin.hasThickness());   // no depth, no plate
}

TEST_F(BackgroundTest, ACopyTakesTheWallsLookAndPlane) {
    pzBackground wall(&settings, pzBackground::kXZPlaneIndex);
    wall.createBackground();
    const pzBasicStroke wide(3.0f);
    wall.getBackground()->setBorderStroke(&wide);
    wall.setThickness(2.0f);
    pzBackground copy(&wall);
    EXPECT_EQ(copy.getPlaneIndex(), pzBackground::kXZPlaneIndex);
    EXPECT_EQ(copy.getThickness(), 2.0f);
    ASSERT_TRUE(copy.hasBackground());
    // The copy has a path of its own, so repainting one wall cannot change the other.
    EXPECT_NE(copy.getBackground(), wall.getBackground());
    EXPECT_EQ(copy.getBackground()->getBorderStroke()->getLineWidth(), 3.0f);
    pzBackgroundManager m(&settings);
    pzBackgroundManager other(&m);
    // Copying a manager, unlike copying a wall, brings no walls along. Its wall getters then
    // answer null, so a caller has to test the pointer before using it.
    EXPECT_EQ(other.getNumOfBackgrounds(), 0);
    EXPECT_EQ(other.getXYBackground(), nullptr);
}

} // namespace
