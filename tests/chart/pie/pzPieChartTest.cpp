/*
 * Drives the pie chart through script-style calls and checks the numbers it lays out and the
 * shapes it puts into layers. Each test builds a fixture that packs arguments into a call,
 * constructs the chart from it, reads the data and sets the plot bounds. Options come next, then
 * the layout run, and only after that are angles, frames or layers read, since both the layout and
 * the layers depend on the options. Angles are in degrees clockwise from 12 o'clock with y growing
 * downwards, so a rim point is the centre plus (r sin a, -r cos a).
 */
#include "../pzChartTestData.h"

#include "chart/styles/pzStyleManager.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/pie/pzPieChart.h"
#include "chart/types/pie/pzPieChartAddOnChart.h"
#include "chart/types/pie/pzPieChartDoughnut3D.h"
#include "chart/types/pie/pzPieChartItem.h"
#include "chart/types/pie/pzPieChartLabels.h"
#include "chart/types/pie/pzPieChartWedge3D.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::int16_t kShadow = 1;
constexpr std::int16_t kOval = 64;

// The arguments of "piechart" after the appearance flags; empty ones are left out.
struct PieArgs {
    // Sum of flag bits. The tests rely on 1 for the shadow, 2 for the labels and 64 for the oval
    // shape.
    std::int16_t appearance = 0;
    // Percent of the pie's radius, one entry per slice and repeated from the front when there are
    // more slices than entries.
    std::optional<std::vector<float>> depths;
    // Percent of the pie's size: 40 on a pie 200 wide gives a hole 80 wide.
    std::optional<float> hole;
    std::optional<float> start;
    // Signed sweep in degrees; a negative value lays the slices out counter-clockwise.
    std::optional<float> arc;
};

// A pie over the data with the real style registry, laid out in the given plot bounds.
struct PieFixture {
    // Must stay the first member: the style manager and the layer manager are initialised with its
    // address, and members are built in declaration order and destroyed in reverse.
    pzUserSettings settings;
    pzStyleManager styles{&settings};
    pzcharttest::DataChart data;
    std::unique_ptr<pzPieChart> chart;
    pzLayerManager lm{&settings};

    // The default plot is a 200 by 200 square, so a plain pie has radius 100 around (100, 100) and
    // the expected values can be worked out by hand.
    PieFixture(const std::wstring& chartData, const PieArgs& a, std::array<float, 4> plot = {0, 0, 200, 200}) {
        pzAssign call(&settings, pzFunction::kPieChart);
        call.addShort(a.appearance);
        // The arguments are positional. An absent one is sent as a void placeholder, because
        // leaving it out would move the hole, start and arc into the wrong places.
        if (a.depths)
            call.addFloatArray(static_cast<std::int32_t>(a.depths->size()), a.depths->data());
        else
            call.addVoid();
        for (const auto& f : {a.hole, a.start, a.arc}) {
            if (f)
                call.addFloat(*f);
            else
                call.addVoid();
        }
        // The chart has to exist before the data is set up, since the data set-up below takes the
        // chart's basic parameters.
        chart = std::make_unique<pzPieChart>(&call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);
        // Larger than each plot used in these tests, the widest being 300 by 200, so there is room
        // around the pie on all four sides.
        const float view[4] = {-50, -50, 450, 450};
        chart->setPlotBounds(plot.data());
        chart->setViewClipRect(view);
    }

    // Sends an option call made of one float, or a void in its place, followed by longs. For the
    // radial explode the float is the percentage and the longs are slice numbers counted from 1.
    // Options that expect a short, such as the outline flag, are built by hand in the tests.
    void option(std::int32_t fn, std::optional<float> first, const std::vector<std::int32_t>& rest) {
        pzAssign call(&settings, fn);
        if (first)
            call.addFloat(*first);
        else
            call.addVoid();
        for (std::int32_t r : rest)
            call.addLong(r);
        chart->assignOptions(&call);
        ASSERT_FALSE(chart->isError());
    }

    // Runs the layout and reports the error's location on failure. The fatal assertion leaves only
    // this helper, not the calling test, so a test that expects an error calls the chart's own
    // set-up directly.
    void setUp() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getLocation();
    }

    // Lists the layer types in index order, so one comparison checks both which layers exist and
    // their sequence.
    std::vector<std::int32_t> layerTypes() const {
        std::vector<std::int32_t> ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.push_back(lm.getTypeID(k));
        return ids;
    }
};

// Collects the start angle of each slice as the per-slice getter reports it. For a
// counter-clockwise pie this is the lower end of the slice, not the end where the sweep begins: a
// slice from 0 over -120 degrees yields 240.
std::vector<float> startDegrees(const pzPieChart& c) {
    std::vector<float> out;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(c.getValues().size()); ++i)
        out.push_back(c.getNthStartAngleDeg(i));
    return out;
}

// Collects the flag for each slice. As the tests below show, 4 means both ends touch a resting
// neighbour, 2 only the start, and 3 only the end.
std::vector<std::int16_t> neighborFlags(const pzPieChart& c) {
    std::vector<std::int16_t> out;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(c.getValues().size()); ++i)
        out.push_back(c.getNeighborFlag(i));
    return out;
}

} // namespace

TEST(PieChart, CallDefaultsAndFilteredAppearance) {
    // Sets all seven lowest appearance bits. Shadow, label and oval must survive, while the
    // symbol, horizontal, stacked and proportional properties must stay off for a pie.
    PieFixture f(L"ChartData(1 2 3)", {1 + 2 + 4 + 8 + 16 + 32 + 64, {}, {}, {}, {}});
    const pzPieChart& c = *f.chart;
    EXPECT_EQ(c.getID(), pzChartKind::kPieChart);
    EXPECT_TRUE(c.getHasShadow());
    EXPECT_TRUE(c.getHasLabel());
    EXPECT_TRUE(c.getIsOval());
    EXPECT_FALSE(c.getHasSymbol() || c.getIsHorizontal() || c.getIsStacked() || c.getIsProportional());
    EXPECT_FLOAT_EQ(c.getArcAngle(), 360.0f);
    EXPECT_FLOAT_EQ(c.getStartAngle(), 0.0f);
    EXPECT_FALSE(c.getIsDoughnut());
    EXPECT_EQ(c.getPieDepthPercents(), std::vector<float>{0.0f});
    EXPECT_EQ(c.getPieShape(), pzPieChart::kDefaultPieShape);
    EXPECT_EQ(c.getOutlineFlag(), 4);

    // A void argument must leave the outline flag at its default of 4 rather than clear it.
    f.option(pzFunction::kPieChartOptions, std::nullopt, {});
    EXPECT_EQ(c.getOutlineFlag(), 4);
    // The flag travels as a short, which the fixture's option helper cannot send.
    pzAssign outline(&f.settings, pzFunction::kPieChartOptions);
    outline.addShort(1);
    f.chart->assignOptions(&outline);
    EXPECT_EQ(c.getOutlineFlag(), 1);
    // A function the pie does not know changes nothing.
    f.option(pzFunction::kLineChartOptions, 3.0f, {});
    // The ignored call carried a float just as an explode call would, yet no explode manager may
    // have been created from it.
    EXPECT_EQ(c.getExplodeManager(), nullptr);
}

// Slice angles are whole degrees that still add up to the requested arc, so no gap or overlap is
// left at the end. Three equal values over 100 degrees would be 33.33 each and become 34, 33 and
// 33. The middle angles may be halves: the second slice starts at 34 and its middle is 34 + 16.5 =
// 50.5.
TEST(PieChart, WholeDegreeArcsAddUpToTheArc) {
    struct Case {
        std::wstring data;
        float arc;
        // Starts follow the sweep and are brought into 0 to 360: over -360 degrees the second
        // slice starts at -120, listed as 240. The lower starts name the smaller end of each
        // slice, so that same slice, running from 240 down to 120, has 120 there.
        std::vector<float> angles, starts, mids, lowerStarts;
    };
    const Case cases[] = {
        {L"ChartData(1 1 1)", 360, {120, 120, 120}, {0, 120, 240}, {60, 180, 300}, {0, 120, 240}},
        {L"ChartData(1 1 1)", 100, {34, 33, 33}, {0, 34, 67}, {17, 50.5f, 83.5f}, {0, 34, 67}},
        {L"ChartData(241 241 238)", 360, {120, 121, 119}, {0, 120, 241}, {60, 180.5f, 300.5f}, {0, 120, 241}},
        {L"ChartData(1 1 1)", -360, {-120, -120, -120}, {0, 240, 120}, {300, 180, 60}, {240, 120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.data.begin(), c.data.end()) << " arc " << c.arc);
        PieFixture f(c.data, {0, {}, {}, {}, c.arc});
        f.setUp();
        EXPECT_EQ(f.chart->getAngles(), c.angles);
        EXPECT_EQ(f.chart->getStartAngles(), c.starts);
        EXPECT_EQ(f.chart->getMidAngles(), c.mids);
        EXPECT_EQ(startDegrees(*f.chart), c.lowerStarts);
    }
    // A start of a full turn is the same direction as 0 and must be reported as 0.
    PieFixture full(L"ChartData(1 1 1)", {0, {}, {}, 360.0f, {}});
    full.setUp();
    EXPECT_FLOAT_EQ(full.chart->getStartAngles()[0], 0.0f);
}

// Zero and negative values make no slice and add nothing to the total. The kept slice remembers
// its position in the data, here 2, so the arrays of slices and of data items are indexed
// differently.
TEST(PieChart, OnlyPositiveValuesBecomeSlices) {
    PieFixture f(L"ChartData(0 -3 5)", {});
    f.setUp();
    EXPECT_EQ(f.chart->getIndices(), std::vector<std::int32_t>{2});
    EXPECT_EQ(f.chart->getAngles(), std::vector<float>{360});
    EXPECT_DOUBLE_EQ(f.chart->getTotal(), 5.0);

    PieFixture none(L"ChartData(0 -3 0)", {});
    // Calls the chart directly because the fixture's helper would fail on the error wanted here.
    // With no positive value there is no total to divide by, so the layout must stop with an error
    // and leave the angles empty.
    none.chart->setUp();
    ASSERT_TRUE(none.chart->isError());
    EXPECT_EQ(none.chart->getError()->getErrorCode(), pzError::kNotEnoughData);
    EXPECT_EQ(none.chart->getError()->getLocation(), L"pzPieChart/setUpSliceArrays/1");
    EXPECT_TRUE(none.chart->getAngles().empty());
}

TEST(PieChart, FrameFromPlotBoundsDepthAndExplodes) {
    using Frame = std::array<float, 4>;
    // Not oval: the largest square, centred.
    PieFixture square(L"ChartData(1 2)", {}, {0, 0, 300, 200});
    // The side is the smaller plot dimension, 200, and the left edge is (300 - 200) / 2 = 50.
    square.setUp();
    EXPECT_EQ(square.chart->getPieFrame(), (Frame{50, 0, 250, 200}));
    EXPECT_FLOAT_EQ(square.chart->getPieCenterX(), 150.0f);
    EXPECT_FLOAT_EQ(square.chart->getPieCenterY(), 100.0f);

    // Oval keeps the plot's shape.
    PieFixture oval(L"ChartData(1 2)", {kOval, {}, {}, {}, {}}, {0, 0, 300, 200});
    oval.setUp();
    EXPECT_EQ(oval.chart->getPieFrame(), (Frame{0, 0, 300, 200}));

    // A depth of 100 % of the radius: the ellipse is the bottom face, half as high.
    PieFixture deep(L"ChartData(1 2)", {0, std::vector<float>{100}, {}, {}, {}});
    // The radius is 100, so the depth is 100 and leaves 200 - 100 = 100 for the ellipse. The frame
    // describes the bottom face, y from 100 to 200; the top face lies one depth higher.
    deep.setUp();
    EXPECT_TRUE(deep.chart->hasDepth());
    EXPECT_FLOAT_EQ(deep.chart->getMaxPieDepthDC(), 100.0f);
    EXPECT_EQ(deep.chart->getPieFrame(), (Frame{0, 100, 200, 200}));

    // Too deep to keep a tenth of the height: the pie narrows until it does.
    PieFixture deeper(L"ChartData(1 2)", {0, std::vector<float>{200}, {}, {}, {}});
    // At radius 100 the depth would be 200 and use up the whole height. At radius 90 it is 180,
    // which leaves 20, a tenth of 200, and the narrower pie is centred between 10 and 190.
    deeper.setUp();
    EXPECT_FLOAT_EQ(deeper.chart->getMaxPieDepthDC(), 180.0f);   // 200 % of a radius of 90
    EXPECT_EQ(deeper.chart->getPieFrame(), (Frame{10, 180, 190, 200}));

    // Depths cycle by data item: items 0 and 2 get 10, item 1 gets 20.
    PieFixture cycled(L"ChartData(1 2 3)", {0, std::vector<float>{10, 20}, {}, {}, {}});
    cycled.setUp();
    EXPECT_FLOAT_EQ(cycled.chart->getNthPieDepthPercent(0), 10.0f);
    EXPECT_FLOAT_EQ(cycled.chart->getNthPieDepthPercent(1), 20.0f);
    EXPECT_FLOAT_EQ(cycled.chart->getNthPieDepthPercent(2), 10.0f);
    EXPECT_FLOAT_EQ(cycled.chart->getMaxPieDepthPercent(), 20.0f);

    // A radial explode of 20 % shrinks the pie to 1/1.2 around the same centre.
    PieFixture exploded(L"ChartData(1 2)", {});
    exploded.option(pzFunction::kPieChartExplodeRadials, 20.0f, {1});
    // The shrink leaves room for the slice that moves outwards: 200 / 1.2 = 166.7. With an even
    // width the radius is a whole number, 83, so the frame keeps whole edges around the centre at
    // 100.
    exploded.setUp();
    EXPECT_FLOAT_EQ(exploded.chart->getPieWidth(), 166.0f);   // 166.7 to the even whole number below
    EXPECT_FLOAT_EQ(exploded.chart->getPieCenterX(), 100.0f);
    EXPECT_FLOAT_EQ(exploded.chart->getPieCenterY(), 100.0f);

    // A 40 % hole.
    PieFixture ring(L"ChartData(1 2)", {0, {}, 40.0f, {}, {}});
    // The hole is 40 % of 200, so 80 wide, and sits centred at 100 - 40 = 60 to 100 + 40 = 140.
    ring.setUp();
    EXPECT_TRUE(ring.chart->getIsDoughnut());
    EXPECT_EQ(ring.chart->getPieInnerFrame(), (Frame{60, 60, 140, 140}));
}

// The limits are the box around the centre, both rim ends and each of the four axis points the
// sweep passes. The sweep from 30 over 350 degrees ends at 20, in the quarter where it began, so
// looking at the two end quarters alone would miss that it passes all four axis points.
TEST(PieChart, LimitsCoverTheWedgesOfAPartialPie) {
    using Frame = std::array<float, 4>;
    struct Case { float start, arc; Frame limits; };
    // Frame 0..200, centre (100, 100).
    const Case cases[] = {
        {0, 90, {100, 0, 200, 100}},      // top to right
        {90, 180, {0, 100, 200, 200}},    // right through bottom to left
        {0, -90, {0, 0, 100, 100}},       // top to left, counter-clockwise
        {10, 20, {100, 0, 200, 100}},     // inside the first quarter, the short way
        {30, 350, {0, 0, 200, 200}},      // the long way round within one quarter
        {0, 360, {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc);
        PieFixture f(L"ChartData(1 1)", {0, {}, {}, c.start, c.arc});
        f.setUp();
        const Frame& l = f.chart->getPieLimits();
        // This row's table limits are only the quarter it lies in. The real box is tighter: its
        // top is 100 - 100 cos 10 = 1.5 and its right edge is 100 + 100 sin 30 = 150, as no axis
        // point is passed.
        if (c.start == 10) {
            // Only the centre and the two rim points: the start is higher, the end further right.
            EXPECT_FLOAT_EQ(l[0], 100.0f);
            EXPECT_FLOAT_EQ(l[3], 100.0f);
            EXPECT_NEAR(l[1], 100.0f - 100.0f * std::cos(10.0f * 3.14159265f / 180.0f), 1e-3f);
            EXPECT_NEAR(l[2], 100.0f + 100.0f * std::sin(30.0f * 3.14159265f / 180.0f), 1e-3f);
            continue;
        }
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(l[k], c.limits[k], 1e-3f) << k;
    }
}

// With depth, slices nearer the viewer cover those behind them, so the order runs from the back at
// 12 o'clock round both sides to the front at 6 o'clock. A flat pie has no such overlap and keeps
// the data order, apart from a slice too small to get a degree: 0.1 of 400.1 is 0.09 degrees.
TEST(PieChart, PaintingOrderPutsTheFrontSliceLast) {
    struct Case {
        std::wstring data;
        PieArgs args;
        std::vector<std::int32_t> order;
    };
    // Any test row using this depth takes the back-to-front ordering instead of the flat one.
    const std::vector<float> depth{10};
    // In the counter-clockwise row slice 0 covers 270 to 360 degrees and takes the back place that
    // slice 3 has clockwise. The half pie has slices of 60 degrees from 270, so slice 1, from 330
    // to 30, holds the back. In the last row slice 0 runs 270 degrees from 300 to 210 and covers
    // both 12 and 6 o'clock.
    const Case cases[] = {
        // Flat: the empty slice last.
        {L"ChartData(100 0.1 300)", {}, {0, 2, 1}},
        // Quarters clockwise from the top: back slice 3, front slice 1.
        {L"ChartData(1 1 1 1)", {0, depth, {}, {}, {}}, {3, 0, 2, 1}},
        {L"ChartData(1 1 1 1)", {0, depth, {}, {}, -360.0f}, {0, 3, 2, 1}},
        // A half pie across the top: no front slice, outwards from the back slice.
        {L"ChartData(1 1 1)", {0, depth, {}, 270.0f, 180.0f}, {1, 0, 2}},
        // One slice covering both back and front is painted first.
        {L"ChartData(3 1)", {0, depth, {}, 300.0f, {}}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data.begin(), c.data.end()));
        PieFixture f(c.data, c.args);
        f.setUp();
        EXPECT_EQ(f.chart->getDrawingIndices(), c.order);
    }
}

TEST(PieChart, NeighbourFlagsTellWhichEndsTouchAStillNeighbour) {
    PieFixture full(L"ChartData(1 1 1)", {});
    full.setUp();
    EXPECT_EQ(neighborFlags(*full.chart), (std::vector<std::int16_t>{4, 4, 4}));

    // An open arc has two free ends: the first slice has no neighbour at its start, giving 3, and
    // the last none at its end, giving 2.
    PieFixture half(L"ChartData(1 1 1)", {0, {}, {}, {}, 180.0f});
    half.setUp();
    EXPECT_EQ(neighborFlags(*half.chart), (std::vector<std::int16_t>{3, 4, 2}));

    PieFixture exploded(L"ChartData(1 1 1)", {});
    // Moves the middle slice, index 1. Its neighbours each lose the side facing it, while the
    // moved slice still reports 4 because both of its neighbours rest.
    exploded.option(pzFunction::kPieChartExplodeRadials, 10.0f, {2});
    exploded.setUp();
    EXPECT_EQ(neighborFlags(*exploded.chart), (std::vector<std::int16_t>{2, 4, 3}));

    pzAssign outline(&full.settings, pzFunction::kPieChartOptions);
    outline.addShort(1);
    // Outline flag 1 makes the flags 4 for each slice, even at the free ends of the half pie. No
    // new layout is run, so the flags must follow the current outline setting when they are asked
    // for.
    half.chart->assignOptions(&outline);
    EXPECT_EQ(neighborFlags(*half.chart), (std::vector<std::int16_t>{4, 4, 4}));
}

TEST(PieChart, LayersHoldOneStyledSliceEachInPaintingOrder) {
    for (bool shadow : {false, true}) {
        SCOPED_TRACE(shadow);
        // Both branches are 16-bit on purpose: a plain 0 would turn the expression into an int,
        // which brace initialisation refuses to narrow.
        PieFixture f(L"ChartData(30 20 10)", {shadow ? kShadow : std::int16_t{0}, {}, {}, {}, {}});
        f.setUp();
        EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
        const std::vector<std::int32_t> expected =
            shadow ? std::vector<std::int32_t>{pzLayer::kSeriesPieShadows, pzLayer::kSeriesPies}
                   : std::vector<std::int32_t>{pzLayer::kSeriesPies};
        ASSERT_EQ(f.layerTypes(), expected);
        // The slices are the last layer here because the labels are off; the shadows, if present,
        // come before them so that they lie underneath.
        const pzLayer* slices = f.lm.getNthLayer(f.lm.getNumOfLayers() - 1);
        ASSERT_EQ(slices->getNumOfShapes(), 3);
        for (std::int32_t s = 0; s < 3; ++s) {
            const auto* path = dynamic_cast<const pzPath2DOLD*>(slices->getNthShape(s));
            ASSERT_NE(path, nullptr);
            // Slice s is filled as series s of the registry would be.
            const auto* want = dynamic_cast<const pzBasicPaint*>(f.chart->pzBaseChart::getFillPaint(s));
            const auto* got = dynamic_cast<const pzBasicPaint*>(path->getFillPaint());
            ASSERT_NE(want, nullptr);
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->getRed(), want->getRed());
            EXPECT_EQ(got->getGreen(), want->getGreen());
            EXPECT_EQ(got->getBlue(), want->getBlue());
            // The path starts at the centre and its second point is the rim at the slice's start;
            // a shadow leaves its room at the bottom right, so the ellipse is read from the chart.
            const auto& fr = f.chart->getPieFrame();
            const float rx = (fr[2] - fr[0]) * 0.5f;
            const float ry = (fr[3] - fr[1]) * 0.5f;
            if (shadow) {
                // Without a shadow the right edge would be at 200, so a smaller value shows that
                // room was reserved.
                EXPECT_LT(fr[2], 200.0f);
            }
            float p[2];
            path->getNthPoint(0, p);
            EXPECT_FLOAT_EQ(p[0], fr[0] + rx);
            EXPECT_FLOAT_EQ(p[1], fr[1] + ry);
            path->getNthPoint(1, p);
            // The slices run clockwise in data order, so shape number and slice index agree and
            // the angle can be looked up with the same index.
            const float a = f.chart->getNthStartAngleRad(s);
            EXPECT_NEAR(p[0], fr[0] + rx + rx * std::sin(a), 0.05f);
            EXPECT_NEAR(p[1], fr[1] + ry - ry * std::cos(a), 0.05f);
        }
    }
}

TEST(PieChart, AnExplodedSliceMovesAlongItsMiddleDirection) {
    PieFixture f(L"ChartData(1 1 1 1)", {});
    f.option(pzFunction::kPieChartExplodeRadials, 25.0f, {2});
    f.setUp();
    // The option counts slices from 1 and the chart from 0, so slice 2 of the call is index 1
    // here.
    ASSERT_TRUE(f.chart->doRadialExplode(1));
    EXPECT_FLOAT_EQ(f.chart->getMaxRadialExplodeRelativeOffset(), 25.0f);
    float still[4];
    float moved[4];
    f.chart->calculateOuterArcFrame(0, still);
    f.chart->calculateOuterArcFrame(1, moved);
    const auto& frame = f.chart->getPieFrame();
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(still[k], frame[k]);
    // Slice 2 runs from 90 to 180 degrees: its middle points down and right, 25 % of the radius.
    const float r = f.chart->getPieWidth() * 0.5f * 0.25f;
    // The middle is at 135 degrees, where sin a and -cos a are both 0.7071, so one offset serves
    // both axes. With the pie shrunk to 200 / 1.25 = 160, the radius is 80, the explode 20, and
    // 14.14 rounds to a move of 14.
    const float d = std::round(r * std::sin(3.14159265f * 0.75f));
    EXPECT_FLOAT_EQ(moved[0], frame[0] + d);
    EXPECT_FLOAT_EQ(moved[1], frame[1] + d);
    EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
}

TEST(PieChart, DoughnutSlicesLeaveTheHoleOpen) {
    PieFixture f(L"ChartData(1 1)", {0, {}, 50.0f, {}, {}});
    f.setUp();
    EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
    ASSERT_EQ(f.lm.getNumOfLayers(), 1);
    const pzLayer* slices = f.lm.getNthLayer(0);
    ASSERT_EQ(slices->getNumOfShapes(), 2);
    // No point of a ring segment lies inside the hole (radius 50 around the centre).
    for (std::int32_t s = 0; s < 2; ++s) {
        const auto* path = dynamic_cast<const pzPath2DOLD*>(slices->getNthShape(s));
        ASSERT_NE(path, nullptr);
        for (std::int32_t k = 0; k < path->getNumOfPoints(); ++k) {
            float p[2];
            path->getNthPoint(k, p);
            // The bound is slightly under 50 to allow for float rounding of points lying exactly
            // on the inner rim.
            EXPECT_GE(std::hypot(p[0] - 100.0f, p[1] - 100.0f), 49.99f) << k;
        }
    }
}

// Slices up to and including the threshold are recorded by index, value and total. With flag 0 the
// threshold is compared with the values themselves: 2 and 5 qualify at 5, whereas 5 % of the total
// 23 would be 1.15 and catch nothing.
TEST(PieChart, AddOnRecordCollectsTheSmallSlicesAndDrawsNothing) {
    struct Case {
        std::vector<float> args;   // after the absolute/relative flag; empty: no arguments
        std::vector<std::int32_t> indices;
        std::vector<double> values;
        double total;
    };
    const Case cases[] = {
        {{5.0f, 3.0f, 2.0f}, {0, 2}, {2, 5}, 7},
        {{}, {0, 2}, {2, 5}, 7},   // the default threshold is 5
        {{0.0f}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        PieFixture f(L"ChartData(2 10 5 6)", {});
        pzAssign call(&f.settings, pzFunction::kPieChartAddOn);
        // With no arguments the call is sent bare, so that the default threshold, location and
        // type are used. Otherwise the flag comes first, then the threshold as a float, then
        // location and type as shorts.
        if (!c.args.empty()) {
            call.addShort(0);
            call.addFloat(c.args[0]);
            for (std::size_t k = 1; k < c.args.size(); ++k)
                call.addShort(static_cast<std::int16_t>(c.args[k]));
        }
        f.chart->assignOptions(&call);
        f.setUp();
        const pzPieChartAddOnChart* addOn = f.chart->getAddOnChart();
        ASSERT_NE(addOn, nullptr);
        // Holds also for threshold 0, where nothing is collected: the record exists because of the
        // call, not because of its contents.
        EXPECT_TRUE(addOn->getShowAddOnChart());
        EXPECT_EQ(addOn->getAddOnIndices(), c.indices);
        EXPECT_EQ(addOn->getAddOnValues(), c.values);
        EXPECT_DOUBLE_EQ(addOn->getAddOnTotal(), c.total);
        EXPECT_EQ(addOn->getNumOfAddOnItems(), static_cast<std::int32_t>(c.values.size()));
        EXPECT_EQ(addOn->getAddOnChartLocation(), c.args.size() > 1 ? 3 : pzPieChartAddOnChart::kAddOnChartRight);
        EXPECT_EQ(addOn->getAddOnChartType(), c.args.size() > 2 ? 2 : pzPieChartAddOnChart::kAddOnPieChart);
        // The collected slices stay slices of the pie.
        EXPECT_EQ(f.chart->getValues().size(), 4u);
        EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
        EXPECT_EQ(f.lm.getNthLayer(0)->getNumOfShapes(), 4);
    }
}

TEST(PieChart, CopyTakesTheSetUpButNotTheExplodesAndNullResets) {
    PieFixture f(L"ChartData(1 1 1)", {0, std::vector<float>{10, 20}, 30.0f, 90.0f, 180.0f});
    f.option(pzFunction::kPieChartExplodeRadials, 10.0f, {1});
    f.setUp();
    // Built from a pointer to the other chart. Angles, indices, depths and the frame are carried
    // over, the frame still shrunk for the explode, although the explode manager itself is not.
    pzPieChart copy(f.chart.get());
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getAngles(), f.chart->getAngles());
    EXPECT_EQ(copy.getIndices(), f.chart->getIndices());
    EXPECT_EQ(copy.getPieDepthPercents(), (std::vector<float>{10, 20}));
    EXPECT_EQ(copy.getPieFrame(), f.chart->getPieFrame());
    EXPECT_EQ(copy.getExplodeManager(), nullptr);
    EXPECT_FLOAT_EQ(copy.getMaxPieDepthPercent(), 0.0f);   // left to the next set-up

    // Setting from null must drop the copied layout and put the settings back to the defaults of a
    // fresh pie.
    copy.set(nullptr);
    EXPECT_TRUE(copy.getAngles().empty());
    EXPECT_EQ(copy.getPieDepthPercents(), std::vector<float>{0.0f});
    EXPECT_EQ(copy.getOutlineFlag(), 4);
}

TEST(PieChart, DepthBuildsThreeDimensionalSlicesAndDrawsTheSplitSliceLast) {
    struct Case {
        std::optional<float> hole;
        bool doughnut;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{40.0f, true}}) {
        SCOPED_TRACE(c.doughnut);
        // 340 of 360 degrees from 3 o'clock: the big slice (100-80) runs round behind the others.
        PieFixture f(L"ChartData(10 340 10)", {0, std::vector<float>{20}, c.hole, 90.0f, {}});
        // The values add up to 360, so one unit is one degree. From 90, the slices run 90 to 100,
        // 100 round to 80, and 80 to 90. The big one is both behind and in front of the small
        // ones, so its drawing is split and its remainder, with the top face, comes after them.
        f.setUp();
        ASSERT_TRUE(f.chart->hasDepth());
        EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
        const auto& items = f.chart->getItems();
        ASSERT_EQ(items.size(), 3u);
        for (const auto& item : items) {
            if (c.doughnut)
                EXPECT_NE(dynamic_cast<const pzPieChartDoughnut3D*>(item.get()), nullptr);
            else
                EXPECT_NE(dynamic_cast<const pzPieChartWedge3D*>(item.get()), nullptr);
        }
        ASSERT_EQ(f.layerTypes(), std::vector<std::int32_t>{pzLayer::kSeriesPies});
        const pzLayer* layer = f.lm.getNthLayer(0);
        // The last face is the top of the big slice: it lies one depth above the bottom
        // ellipse and holds the slice's own colour, undarkened.
        const auto* top = dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(layer->getNumOfShapes() - 1));
        ASSERT_NE(top, nullptr);
        const auto* fill = dynamic_cast<const pzBasicPaint*>(top->getFillPaint());
        // Index 1 is the big slice, whose top face is expected to be the last shape.
        const auto* want = dynamic_cast<const pzBasicPaint*>(f.chart->getFillPaint(0, 1));
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(fill->getRed(), want->getRed());
        EXPECT_EQ(fill->getBlue(), want->getBlue());
        // Confirms that the data really produced a split slice; without one the check on the last
        // shape would not test that order.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return i->doSplitArc(); }));
    }
}

TEST(PieChart, LabelLayerComesLastAndOnlyWithLabels) {
    struct Case {
        std::int16_t appearance;
        bool centreText;
        std::vector<std::int32_t> layers;
        std::int32_t labels;
    };
    const Case cases[] = {
        {0, false, {pzLayer::kSeriesPies}, 0},
        // Three outer labels.
        {2, false, {pzLayer::kSeriesPies, pzLayer::kSeriesLabels}, 3},
        // A centre text alone makes the labels, but no outer ones.
        {0, true, {pzLayer::kSeriesPies, pzLayer::kSeriesLabels}, 1},
        {2 + kShadow, true, {pzLayer::kSeriesPieShadows, pzLayer::kSeriesPies, pzLayer::kSeriesLabels}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.appearance << " " << c.centreText);
        PieFixture f(L"ChartData(30 20 10)", {c.appearance, {}, {}, {}, {}});
        if (c.centreText) {
            // The placeholder in the text is replaced by the total, 30 + 20 + 10 = 60.
            pzAssign text(&f.settings, pzFunction::kPieChartCenterLabelText);
            text.addString(L"Total |u|");
            f.chart->assignOptions(&text);
        }
        // The chart object runs the layout up to five times; the centre text stays the same.
        for (int run = 0; run < 5; ++run)
            f.setUp();
        EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
        ASSERT_EQ(f.layerTypes(), c.layers);
        // Without labels the last layer is the slices with three shapes, so the label count must
        // not be compared with it.
        if (c.labels == 0)
            continue;
        const pzLayer* labels = f.lm.getNthLayer(f.lm.getNumOfLayers() - 1);
        EXPECT_EQ(labels->getNumOfShapes(), c.labels);
        if (c.centreText) {
            ASSERT_NE(f.chart->getLabels()->getCenterLabel(), nullptr);
            EXPECT_EQ(f.chart->getLabels()->getCenterLabel()->getText()->getInputString(), L"Total 60");
        }
    }
}

// Overhang is rounded to the nearest whole unit before it is taken off the plot: 12.4 gives 12,
// 12.6 gives 13 and 7.7 gives 8. A side with room to spare, such as the -5 at the bottom, is left
// alone and the plot does not grow there.
TEST(PieChart, LabelsOutsideTheGraphShrinkThePlotByWholeUnits) {
    // How far the outer labels stick out of the graph area on each side (left, top, right,
    // bottom; negative: inside), and what the next run takes off the plot area there.
    struct Case {
        const char* name;
        std::array<float, 4> out;
        std::array<float, 4> taken;
    };
    const Case cases[] = {
        {"left 12.4", {12.4f, 0, 0, 0}, {12, 0, 0, 0}},
        {"left 12.6, right 7.7", {12.6f, 0, 7.7f, 0}, {13, 0, 8, 0}},
        {"top 3.2, bottom inside", {0, 3.2f, 0, -5}, {0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PieFixture f(L"ChartData(30 20 10 5)", {2, {}, {}, {}, {}});
        // Without graph bounds the pie hands back plot and labels united as its graph area.
        f.setUp();
        // Copied after the first run, so that the second run is compared with the plot the labels
        // were placed around.
        float plot[4];
        f.chart->getPlotBounds(plot);
        float labels[4];
        f.chart->getLabels()->getBounds(labels);
        const float* united = f.chart->getGraphBounds();
        EXPECT_FLOAT_EQ(united[0], std::min(plot[0], labels[0]));
        EXPECT_FLOAT_EQ(united[2], std::max(plot[2], labels[2]));
        // Puts the graph area relative to the measured labels: adding on the left and top and
        // subtracting on the right and bottom moves each edge inwards, so a positive number makes
        // the labels stick out by exactly that much.
        const float graph[4] = {labels[0] + c.out[0], labels[1] + c.out[1], labels[2] - c.out[2],
                                labels[3] - c.out[3]};
        f.chart->setGraphBounds(graph);
        // The second run sees how far the first run's labels overshoot the new graph area and
        // shrinks the plot accordingly.
        f.setUp();
        float shrunk[4];
        f.chart->getPlotBounds(shrunk);
        EXPECT_FLOAT_EQ(shrunk[0], plot[0] + c.taken[0]);
        EXPECT_FLOAT_EQ(shrunk[1], plot[1] + c.taken[1]);
        EXPECT_FLOAT_EQ(shrunk[2], plot[2] - c.taken[2]);
        EXPECT_FLOAT_EQ(shrunk[3], plot[3] - c.taken[3]);
    }
}
