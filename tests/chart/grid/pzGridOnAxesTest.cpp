/*
 * Lays out axes with the real axis manager, builds a grid on them and compares the grid's shapes
 * with the points that same manager reports, so no expected coordinate is written down. The
 * fixture runs the axis set-up stage by stage; xyLayer then hands the axes to a grid manager and
 * returns the layer it filled. One test covers straight lines at tick marks, the other a polygonal
 * frame through the spoke ends.
 */
#include "chart/grid/pzGridManager.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/grid/pzGrid.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Grids on the chart's real axes: the lines stand where the axis manager puts its tick marks.
namespace {

using Data = Trelvin::pzDataConstants;

class GridOnAxes : public ::testing::Test {
protected:
    pzUserSettings settings;
    // The axis manager gets the addresses of depth and parameters; as fixture members they outlive
    // the managers, which are locals of each test.
    pzBaseChartDepthInfo depth;
    pzBaseChartParameters parameters;
    const float plot[4] = {40.0f, 20.0f, 280.0f, 220.0f};

    void layOutCartesian(pzAxisManager& m) {
        m.setUpCartesianAxes(2);
        m.setDepthInfo(&depth);
        m.setUpCartesianScalings(plot, {0.0, -5.0}, {100.0, 5.0}, {Data::kNumber, Data::kNumber}, {0, 0}, {0, 0},
                                 false, 8);
        m.setUpCartesianAxisLines(plot);
        m.setUpCartesianTickMarks(&parameters);
        m.setUpCartesianAxisLabels(plot);
    }
    void layOutPolar(pzAxisManager& m, std::int32_t spokes, float arc) {
        m.setUpPolarAxes(spokes);
        m.setDepthInfo(&depth);
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        // One entry per list, for the radius, where the cartesian set-up passes two.
        m.setUpPolarScalings(square, 0.0f, arc, 0.0f, {0.0}, {100.0}, {Data::kNumber}, {0}, {0}, 14);
        m.setUpPolarAxisLines();
        m.setUpPolarTickMarks({Data::kNumber});
        m.setUpPolarAxisLabels();
    }
    // The grid layer of the XY plane after a set-up with the given shape.
    const pzLayer* xyLayer(pzGridManager& grids, pzAxisManager& axes, pzLayerManager& layers, std::int16_t shape) {
        grids.setUp(nullptr, &axes);
        grids.setGridShape(0, shape);
        layers.setCurrentObjectIndex(0);
        grids.setUpLayer(&layers, 1);
        EXPECT_FALSE(grids.isError());
        // Fatal gtest assertions need a function returning void, so a missing layer goes back as
        // null and the caller's ASSERT_NE stops the test.
        return layers.getNumOfLayers() > 0 ? layers.getNthLayer(0) : nullptr;
    }
};

TEST_F(GridOnAxes, CartesianLinesStandOnTheTickMarks) {
    pzAxisManager axes(&settings);
    layOutCartesian(axes);
    ASSERT_FALSE(axes.isError());
    pzGridManager grids(&settings);
    pzLayerManager layers(&settings);
    const pzLayer* layer = xyLayer(grids, axes, layers, pzGrid::kRect);
    ASSERT_NE(layer, nullptr);
    const std::int32_t ny = axes.getNumOfMajorTickMarks(1);
    const std::int32_t nx = axes.getNumOfMajorTickMarks(0);
    ASSERT_GT(nx, 1);
    // Without y tick marks the loop below would pass without comparing anything.
    ASSERT_GT(ny, 1);
    // Minor lines come first (if the scalings have minor values), then the major lines of
    // direction 1 (horizontal, at the y tick marks) and of direction 2.
    const std::int32_t majorStart = layer->getNumOfShapes() - nx - ny;
    // With nx = 5, ny = 3 and 12 shapes, majorStart is 4: shapes 4 to 6 are the horizontal lines
    // compared below, 7 to 11 belong to the other direction.
    ASSERT_GE(majorStart, 0);
    float s0[2], e0[2];
    axes.getAxisStartPointDC(0, s0);
    axes.getAxisEndPointDC(0, e0);
    for (std::int32_t i = 0; i < ny; ++i) {
        SCOPED_TRACE(i);
        float tick[2], a[2], b[2];
        axes.getMajorTickMarkDC(1, i, tick);
        // The reference cast throws std::bad_cast if the shape is no line, which fails the test.
        const auto& line = dynamic_cast<const pzLine2DOLD&>(*layer->getNthShape(majorStart + i));
        line.getP1(a);
        line.getP2(b);
        EXPECT_NEAR(a[1], tick[1], 1e-3);
        EXPECT_NEAR(b[1], tick[1], 1e-3);
        EXPECT_NEAR(a[0], s0[0], 1e-3);
        EXPECT_NEAR(b[0], e0[0], 1e-3);
    }
}

TEST_F(GridOnAxes, PolarRingsAndARadarFrameFollowTheSpokes) {
    pzAxisManager axes(&settings);
    layOutPolar(axes, 5, 360.0f);
    ASSERT_FALSE(axes.isError());
    ASSERT_EQ(axes.getNumOfAxes(), 5);
    pzGridManager grids(&settings);
    // The frame must be requested before xyLayer runs, since the shapes are made there.
    auto frame = std::make_unique<pzAssign>(&settings, pzFunction::kGridFrame);
    grids.assign(frame.get());
    pzLayerManager layers(&settings);
    const pzLayer* layer = xyLayer(grids, axes, layers, pzGrid::kPolygonal);
    ASSERT_NE(layer, nullptr);
    // The frame, drawn last, is the pentagon through the five spoke ends.
    const auto& pentagon = dynamic_cast<const pzPath2DOLD&>(*layer->getNthShape(layer->getNumOfShapes() - 1));
    const auto xs = pentagon.getX();
    const auto ys = pentagon.getY();
    ASSERT_EQ(xs.size(), 5u);
    for (std::int32_t k = 0; k < 5; ++k) {
        float e[2];
        axes.getAxisEndPointDC(k, e);
        EXPECT_NEAR(xs[static_cast<std::size_t>(k)], e[0], 1e-3);
        EXPECT_NEAR(ys[static_cast<std::size_t>(k)], e[1], 1e-3);
    }
    // The path holds five points, not six; the close verb draws the edge back to spoke 0.
    EXPECT_EQ(pentagon.getVerbs().back(), pzPath2DOLD::kVerbClose);
}

}  // namespace
