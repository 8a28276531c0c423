// Moving averages: windows, placement, extrapolation, weights and gaps against numpy's
// windows and a brute-force oracle, exponential smoothing by runs, the drawn curves, and the
// manager's keys and template.

#include "pzOverlayTestSupport.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataManager.h"
#include "chart/overlays/pzMovingAverageItem.h"
#include "chart/overlays/pzMovingAverageMean.h"
#include "chart/overlays/pzMovingAverageMedian.h"
#include "chart/overlays/pzMovingAverageSmoothing.h"
#include "chart/overlays/pzMovingAverageStandard.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

using pzoverlaytest::OverlayChart;

namespace {

// The plot is 400 wide and 300 high and both ranges run from 0 to 10, so one data unit is 40
// device units in x and 30 in y. The data point (3, 2) lands on (220, 290), because y is measured
// up from the bottom at 350.
const std::array<float, 4> kPlot = {100.0f, 50.0f, 500.0f, 350.0f};
const std::array<double, 2> kRange = {0.0, 10.0};

// A series 1 with x = 1..n and the given y values ("null" for a missing one).
std::wstring series(const std::vector<std::wstring>& ys) {
    std::wstring xs;
    std::wstring values;
    // Numbers the items from 1, so the x of an item is its index plus one. Expected x lists below
    // can therefore be read as item positions: x = 4 is index 3.
    for (std::size_t i = 0; i < ys.size(); ++i) {
        xs += (i ? L" " : L"") + std::to_wstring(i + 1);
        values += (i ? L" " : L"") + ys[i];
    }
    return L"ChartData(" + xs + L";" + values + L")";
}

std::vector<std::wstring> texts(const std::vector<double>& values) {
    std::vector<std::wstring> out;
    for (double v : values) {
        std::wostringstream text;
        // Seventeen significant digits let a double survive the trip through text, so the expected
        // values can be computed from the same numbers that the script carries.
        text.precision(17);
        text << v;
        out.push_back(text.str());
    }
    return out;
}

// The manager's item for series 1 after the calls, set up with the data.
struct Fixture {
    OverlayChart chart;
    // Borrowed from the chart's manager and left null when no manager was made, so a test must
    // check or cast it before use.
    pzMovingAverageItem* item = nullptr;
    // A constructor cannot use the ASSERT macros, which return from the function, so failures are
    // recorded with EXPECT and the manager is tested again before it is used. The last item is
    // taken, so the calls should name the wanted average last.
    Fixture(const std::wstring& data, const std::wstring& calls) {
        EXPECT_EQ(chart.read(data + calls), L"");
        EXPECT_EQ(chart.setUpXY(), L"");
        EXPECT_TRUE(chart.movingAverages != nullptr);
        if (chart.movingAverages)
            item = chart.movingAverages->getNthMovingAverage(chart.movingAverages->getNumOfMovingAverages() - 1);
    }
};

// The curve of a window kind as its layer computes it: interval positions and values.
struct Curve {
    std::vector<double> x;
    std::vector<double> y;
};

// Both vectors get the item's own number of points, which depends on its options: five items under
// a window of 3 give 3 points, or 5 with extrapolation. The order matters, since extrapolate works
// on the values that smooth has just written. It is called for every case, and items without the
// option must come through unchanged.
Curve windowCurve(pzMovingAverageStandard& item) {
    Curve c;
    const auto m = static_cast<std::size_t>(item.getNumOfPoints());
    c.x.assign(m, 0.0);
    c.y.assign(m, 0.0);
    item.setUpIntervals(c.x);
    item.smooth(c.y);
    item.extrapolate(c.y);
    return c;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
    // Stops this helper before the loop could index past the shorter vector. The calling test goes
    // on, since ASSERT returns only from the function it stands in.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
}

TEST(MovingAverageTest, WindowsAgainstNumpy) {
    const std::vector<std::wstring> pi = texts({3, 1, 4, 1, 5, 9, 2, 6, 5, 3});
    // The calls follow the data in one script. In MovingAverage the arguments are series,
    // intervals, method (1 mean, 2 median) and weights; MovingAverageOptions repeats the first
    // three, then gives direction and extrapolation.
    struct Case {
        const char* name;
        std::vector<std::wstring> values;
        std::wstring calls;
        std::vector<double> x;
        std::vector<double> y;
    };
    // Two rows worked through: the weights 2 1 on the values 1 2 3 4 give 2 2 3 4, as items beyond
    // the list weigh 1, and windows of two give 4/2, 5/2 and 7/2. For 1 2 null 4 5 and a window of
    // 3, the sums 3, 6 and 9 are each divided by the two values present, giving 1.5, 3 and 4.5.
    const Case cases[] = {
        // numpy.convolve(v, ones(4) / 4, 'valid') at items 3..9 (x 4..10).
        {"mean of 4, trailing", pi, L"\rMovingAverage(1;4;1)", {4, 5, 6, 7, 8, 9, 10},
         {2.25, 2.75, 4.75, 4.25, 5.5, 5.5, 4}},
        // numpy.median over sliding_window_view(v, 3).
        {"median of 3, trailing", pi, L"\rMovingAverage(1;3;2)", {3, 4, 5, 6, 7, 8, 9, 10}, {3, 1, 4, 5, 5, 6, 5, 5}},
        {"median of an even window: the mean of the middle two", texts({5, 1, 3, 2}), L"\rMovingAverage(1;4;2)",
         {4}, {2.5}},
        {"mean leading", texts({1, 2, 3, 4, 5}), L"\rMovingAverage(1;3;1)\rMovingAverageOptions(1;3;1;2)", {1, 2, 3},
         {2, 3, 4}},
        {"extrapolated ends repeat the nearest value", texts({1, 2, 3, 4, 5}),
         L"\rMovingAverage(1;3;1)\rMovingAverageOptions(1;3;1;1;1)", {1, 2, 3, 4, 5}, {2, 2, 2, 3, 4}},
        {"centred backward, even window, extrapolated", texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         L"\rMovingAverage(1;4;1)\rMovingAverageOptions(1;4;1;3;1)", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {2.5, 2.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 8.5}},
        {"centred forward, even window", texts({1, 2, 3, 4, 5, 6}),
         L"\rMovingAverage(1;4;1)\rMovingAverageOptions(1;4;1;4)", {2, 3, 4}, {2.5, 3.5, 4.5}},
        {"a missing value leaves the window's count", {L"1", L"2", L"null", L"4", L"5"}, L"\rMovingAverage(1;3;1)",
         {3, 4, 5}, {1.5, 3, 4.5}},
        {"leading windows without values take the first value", {L"null", L"null", L"6", L"8"},
         L"\rMovingAverage(1;2;1)", {2, 3, 4}, {6, 6, 7}},
        {"one interval repeats the values, a gap the previous one", {L"4", L"null", L"7"}, L"\rMovingAverage(1;1;1)",
         {1, 2, 3}, {4, 4, 7}},
        {"weights by item position, divided by the count", texts({1, 2, 3, 4}), L"\rMovingAverage(1;2;1;2 1)",
         {2, 3, 4}, {2, 2.5, 3.5}},
        {"a window as long as the series: one point", texts({1, 2, 3}), L"\rMovingAverage(1;3;2)", {3}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(series(c.values), c.calls);
        // The cast also answers null for a null item, so the next check covers both a failed
        // set-up and an item of another kind.
        auto* item = dynamic_cast<pzMovingAverageStandard*>(f.item);
        ASSERT_NE(item, nullptr);
        const Curve curve = windowCurve(*item);
        // Positions are whole item numbers and must match exactly; the averages get a small
        // tolerance for rounding.
        expectNear(curve.x, c.x, 0.0);
        expectNear(curve.y, c.y, 1e-12);
    }
}

TEST(MovingAverageTest, WindowPlacementByDirection) {
    // n = 4: the item that carries window [0, 3]; n = 5: both centres at item 2.
    const std::array<std::int32_t, 5> four = {0, 3, 0, 2, 1};   // index = direction; 0 and 5 act as forward
    // The same item is changed through its setters from here on, without another script call, so
    // each answer must follow the item's current direction and interval count.
    Fixture f(series(texts({1, 2, 3, 4, 5, 6})), L"\rMovingAverage(1;4;1)");
    auto& item = dynamic_cast<pzMovingAverageStandard&>(*f.item);
    for (std::int16_t d = 1; d <= 4; ++d) {
        item.setDirection(d);
        EXPECT_EQ(item.getStartIndex(), four[static_cast<std::size_t>(d)]) << d;
    }
    // A direction outside 1 to 4 places the window as direction 2 does: its first item carries the
    // average.
    item.setDirection(9);
    EXPECT_EQ(item.getStartIndex(), 0);
    // An odd window has a true middle, (5 - 1) / 2 = 2, so the two centred directions agree; with
    // four intervals they differed, 2 against 1.
    item.setNumOfIntervals(5);
    for (std::int16_t d : {std::int16_t{3}, std::int16_t{4}}) {
        item.setDirection(d);
        EXPECT_EQ(item.getStartIndex(), 2) << d;
    }
    // Without a weight list the weight is 1, and an index below zero gets the same answer.
    EXPECT_EQ(item.getNthWeight(-1), 1.0);
    EXPECT_EQ(item.getNthWeight(0), 1.0);
}

// The sliding structures against every window recomputed from scratch, over a long series
// with gaps, weights and every direction.
TEST(MovingAverageTest, SlidingWindowsMatchBruteForce) {
    std::vector<std::wstring> values;
    std::vector<double> y;
    std::vector<bool> valid;
    // A fixed seed gives the same series on every run, so a failing window can be reproduced.
    std::uint32_t state = 12345u;
    const auto next = [&state] {
        // A linear congruential step that relies on unsigned 32-bit wrap-around. The low bits of
        // such a generator repeat after short periods, so the result drops eight of them.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < 400; ++i) {
        // About one item in seven is missing. The value is drawn even then, and y keeps it, so y
        // may only be read together with valid.
        const bool ok = next() % 7 != 0;
        // Values are multiples of 1/8 from -40 to 84.875, which a double holds exactly.
        const double v = static_cast<double>(next() % 1000) / 8.0 - 40.0;
        valid.push_back(ok);
        y.push_back(v);
        values.push_back(ok ? texts({v})[0] : L"null");
    }
    std::vector<double> weights;
    std::wstring weightText;
    // The weights cycle through 0.5, 1.5 and 2.5 and stop after 50 items, so the 400-item series
    // covers both weighted items and those beyond the list.
    for (int i = 0; i < 50; ++i) {
        weights.push_back(0.5 + (i % 3));
        weightText += (i ? L" " : L"") + texts({weights.back()})[0];
    }
    for (int method : {1, 2}) {
        for (std::int32_t n : {1, 2, 7, 50}) {
            SCOPED_TRACE("method " + std::to_string(method) + " n " + std::to_string(n));
            // The parenthesis stays open here; the weights and the closing one are added when the
            // fixture is made.
            const std::wstring head = L"\rMovingAverage(1;" + std::to_wstring(n) + L";" + std::to_wstring(method);
            Fixture f(series(values), head + L";" + weightText + L")");
            auto& item = dynamic_cast<pzMovingAverageStandard&>(*f.item);
            // One value per full window: 400 items give 400 windows for n = 1 and 351 for n = 50.
            // Extrapolation is off, so no further points are needed.
            std::vector<double> got(y.size() - static_cast<std::size_t>(n) + 1, 0.0);
            item.smooth(got);
            // The weight belongs to the item's place in the series, not to its place in the
            // window, so an item keeps one weighted value in every window that covers it.
            const auto weighted = [&](std::size_t i) { return (i < weights.size() ? weights[i] : 1.0) * y[i]; };
            const auto first = static_cast<std::size_t>(std::find(valid.begin(), valid.end(), true) - valid.begin());
            // Seeds the value for windows that come before any valid item. The series must hold at
            // least one valid item, as its index is used to read y.
            double held = weighted(first);
            for (std::size_t k = 0; k < got.size(); ++k) {
                std::vector<double> w;
                for (std::size_t i = k; i < k + static_cast<std::size_t>(n); ++i)
                    if (valid[i])
                        w.push_back(weighted(i));
                // A window without valid values keeps the previous window's result, or the first
                // valid weighted value when there is none yet. With n = 1 every missing item takes
                // this path.
                double expected = held;
                if (!w.empty() && method == 1) {
                    double sum = 0.0;
                    for (double v : w)
                        sum += v;
                    // Divides by the number of valid values, not by the sum of their weights.
                    expected = sum / static_cast<double>(w.size());
                } else if (!w.empty()) {
                    std::sort(w.begin(), w.end());
                    const std::size_t c = w.size();
                    // An even count averages the two middle values: for 1 2 3 5 these are at
                    // indices 1 and 2, giving 2.5. The count is of valid values, so a window of 7
                    // can also end up here.
                    expected = c % 2 ? w[c / 2] : (w[c / 2 - 1] + w[c / 2]) * 0.5;
                }
                held = expected;
                // Stops at the first window that differs, since a wrong held value would spoil
                // later ones as well. The tolerance leaves room for the two computations to round
                // differently.
                ASSERT_NEAR(got[k], expected, 1e-9) << "window " << k;
            }
        }
    }
}

// Each smoothed value is factor * value + (1 - factor) * previous. With 0.3 on 10 12 11 this gives
// 10, then 3.6 + 7 = 10.6, then 3.3 + 7.42 = 10.72. With a start value of 0 and factor 0.5, the
// first value 2 becomes 1 instead of staying 2.
TEST(MovingAverageTest, ExponentialSmoothingByRuns) {
    struct Case {
        const char* name;
        std::vector<std::wstring> values;
        std::wstring array;
        // Alternates between the index where a run starts and the index just past its end. A run
        // that reaches the end of the series gets no end entry: 1 2 null 10 20 gives 0, 2, 3, and
        // a series without gaps gives only 0.
        std::vector<std::size_t> boundaries;
        std::vector<double> smoothed;   // at the valid items
    };
    const Case cases[] = {
        {"factor 0.3", texts({10, 12, 11, 15, 14}), L"0.3", {0}, {10, 10.6, 10.72, 12.004, 12.6028}},
        {"a gap restarts from the raw value", {L"1", L"2", L"null", L"10", L"20"}, L"0.5", {0, 2, 3}, {1, 1.5, 10, 15}},
        {"a leading and a trailing gap", {L"null", L"3", L"5", L"null"}, L"0.5", {1, 3}, {3, 4}},
        {"a start value seeds the first", texts({2, 4}), L"0.5 0", {0}, {1, 2.5}},
        {"the default factor keeps the values", texts({2, 4, 6}), L"", {0}, {2, 4, 6}},
        {"factor 0 holds the first value", texts({2, 4, 6}), L"0", {0}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty array text leaves the fourth argument out altogether, which is how the default
        // factor is reached.
        Fixture f(series(c.values), c.array.empty() ? L"\rMovingAverage(1;5;3)" : L"\rMovingAverage(1;5;3;" + c.array + L")");
        auto& item = dynamic_cast<pzMovingAverageSmoothing&>(*f.item);
        std::vector<double> values(c.values.size(), 0.0);
        std::vector<std::size_t> boundaries;
        item.smooth(values, boundaries);
        EXPECT_EQ(boundaries, c.boundaries);
        std::vector<double> smoothed;
        // Only valid items are compared; what smooth leaves at a gap is not part of the
        // expectation.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            if (c.values[i] != L"null")
                smoothed.push_back(values[i]);
        if (!c.boundaries.empty())
            expectNear(smoothed, c.smoothed, 1e-12);
    }
    // Two elements set factor and start value; one element clears the start value again.
    Fixture f(series(texts({1})), L"\rMovingAverage(1;5;3;0.25 7 9)");
    // The reference is used again after the second read, which names the same series, intervals
    // and method and so must update this item in place. The third array element, 9, has no effect
    // on the two values checked.
    auto& item = dynamic_cast<pzMovingAverageSmoothing&>(*f.item);
    EXPECT_EQ(item.getSmoothingFactor(), 0.25);
    EXPECT_TRUE(item.getHasStartValue());
    EXPECT_EQ(item.getStartValue(), 7.0);
    ASSERT_EQ(f.chart.read(L"\rMovingAverage(1;5;3;0.5)"), L"");
    EXPECT_FALSE(item.getHasStartValue());
}

// The two vectors run in parallel, one entry per layer in the order the layers were added. The
// error is the code and its location, and stays empty when drawing succeeds.
struct Layers {
    std::vector<std::int32_t> series;
    std::vector<std::vector<std::string>> shapes;
    std::wstring error;
};

// Needs a chart whose data is already set up. Series are drawn from the last to the first, which
// is why expected lists read 2, 1. The index passed to the manager starts at 0, while the layers
// report series from 1. Drawing stops at the first error, but layers made before it are still
// reported.
Layers drawAll(OverlayChart& chart, std::int32_t numOfSeries, bool horizontal = false) {
    chart.setUpAxes(kPlot, kRange, kRange);
    pzLayerManager layers(chart.settings.get());
    Layers out;
    for (std::int32_t s = numOfSeries - 1; s >= 0; --s) {
        chart.movingAverages->setUpLayer(&layers, s, horizontal);
        if (chart.movingAverages->isError()) {
            const pzError* e = chart.movingAverages->getError();
            out.error = std::to_wstring(e->getErrorCode()) + L" " + e->getLocation();
            break;
        }
    }
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i) {
        EXPECT_EQ(layers.getNthLayer(i)->getTypeID(), pzLayer::kSeriesMovingAverages);
        out.series.push_back(layers.getNthLayer(i)->getSubTypeID());
        // The layer manager is local, so the shapes are turned into text before it goes away with
        // its layers.
        out.shapes.push_back(pzoverlaytest::describe(*layers.getNthLayer(i)));
    }
    return out;
}

std::string polyline(const std::vector<std::array<double, 2>>& points) {
    std::string out = "path m";
    for (std::size_t i = 1; i < points.size(); ++i)
        out += "l";
    for (const auto& p : points) {
        const auto d = pzoverlaytest::mapLinear(kPlot, kRange, kRange, p[0], p[1]);
        char text[48];
        std::snprintf(text, sizeof text, " %.1f %.1f", d[0], d[1]);
        out += text;
    }
    return out;
}

std::string symbolAt(double x, double y) {
    const auto d = pzoverlaytest::mapLinear(kPlot, kRange, kRange, x, y);
    char text[48];
    std::snprintf(text, sizeof text, "symbol %.1f %.1f", d[0], d[1]);
    return text;
}

TEST(MovingAverageTest, CurvesOnLayers) {
    const std::wstring data = series(texts({1, 2, 3, 4, 5}));
    struct Case {
        const char* name;
        std::wstring calls;
        bool horizontal;
        std::vector<std::string> shapes;
    };
    // The options behind extrapolation are the horizontal shift, the vertical shift and a relative
    // flag for each. A relative shift of 50 turns x = 3 into 4.5, while the absolute 1e-11 is too
    // small to show at one decimal. A window as long as the series leaves one point, so no path is
    // expected.
    const Case cases[] = {
        {"a polyline at the items carrying each window", L"\rMovingAverage(1;3;1)", false,
         {polyline({{3, 2}, {4, 3}, {5, 4}})}},
        {"a horizontal chart puts the averages along x", L"\rMovingAverage(1;3;1)", true,
         {polyline({{2, 3}, {3, 4}, {4, 5}})}},
        {"shifts move the finished curve", L"\rMovingAverage(1;3;1)\rMovingAverageOptions(1;3;1;1;0;1e-11;1;0;0)",
         false, {polyline({{3, 3}, {4, 4}, {5, 5}})}},
        {"a relative shift is a percentage", L"\rMovingAverage(1;3;1)\rMovingAverageOptions(1;3;1;1;0;50;0;1;0)",
         false, {polyline({{4.5, 2}, {6, 3}, {7.5, 4}})}},
        {"symbols on every point, after the line",
         L"\rMovingAverage(1;4;1)\rMovingAverageSymbolStyle(1;4;1;2;5)", false,
         {polyline({{4, 2.5}, {5, 3.5}}), symbolAt(4, 2.5), symbolAt(5, 3.5)}},
        {"one point: its symbol only", L"\rMovingAverage(1;5;2)\rMovingAverageSymbolStyle(1;5;2;2;5)", false,
         {symbolAt(5, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(data + c.calls), L"");
        ASSERT_EQ(chart.setUpXY(), L"");
        const Layers drawn = drawAll(chart, 1, c.horizontal);
        EXPECT_EQ(drawn.error, L"");
        ASSERT_EQ(drawn.shapes.size(), 1u);
        EXPECT_EQ(drawn.series, std::vector<std::int32_t>{1});
        EXPECT_EQ(drawn.shapes[0], c.shapes);
    }
    // A smooth line shape bends: cubic pieces instead of straight ones.
    OverlayChart chart;
    ASSERT_EQ(chart.read(data + L"\rMovingAverage(1;2;1)\rMovingAverageLineStyle(1;2;1;smooth)"), L"");
    ASSERT_EQ(chart.setUpXY(), L"");
    const Layers drawn = drawAll(chart, 1);
    ASSERT_EQ(drawn.shapes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the control points open.
    EXPECT_EQ(drawn.shapes[0][0].rfind("path mc", 0), 0u) << drawn.shapes[0][0];
    // Smoothing draws one curve per run of valid items.
    OverlayChart runs;
    ASSERT_EQ(runs.read(series({L"1", L"2", L"null", L"4", L"5"}) + L"\rMovingAverage(1;1;3;0.5)"), L"");
    ASSERT_EQ(runs.setUpXY(), L"");
    const Layers twoRuns = drawAll(runs, 1);
    // Each run comes on its own layer, and the second restarts from its raw value: 4, then 0.5 * 5
    // + 0.5 * 4 = 4.5.
    EXPECT_EQ(twoRuns.shapes, (std::vector<std::vector<std::string>>{{polyline({{1, 1}, {2, 1.5}})},
                                                                       {polyline({{4, 4}, {5, 4.5}})}}));
}

TEST(MovingAverageManagerTest, KeysTemplateAndErrors) {
    // Three pairs of x and y lists: two series of five items and a third of only two, which is too
    // short for a window of 3.
    const std::wstring three = L"ChartData(1 2 3 4 5;1 2 3 4 5;1 2 3 4 5;5 4 3 2 1;1 2;7 8)";
    struct Case {
        const char* name;
        std::wstring calls;
        std::vector<std::int32_t> series;   // of the layers in drawing order
        std::wstring error;
    };
    // A series too short for the window is passed over when the template serves it, but is an
    // error when a call names it. Series 3 is drawn first, so its error leaves the list empty even
    // though series 1 has a curve that would fit.
    const Case cases[] = {
        {"the template alone serves every series it fits", L"\rMovingAverage(0;3;1)", {2, 1}, L""},
        // Series 3 has two items: a one-point curve without symbols leaves no layer.
        {"a 2-item mean by default", L"\rMovingAverageOptions()", {2, 1}, L""},
        {"two curves on one series, in the order named", L"\rMovingAverage(1;2;1)\rMovingAverage(1;3;2)", {1, 1}, L""},
        {"a named series that is too short ends the drawing",
         L"\rMovingAverage(1;2;1)\rMovingAverage(3;5;1)", {}, L"2350 pzMovingAverageMean/setUpLayer/1"},
        {"a series that is not there: nothing, not even the template", L"\rMovingAverage(0;2;1)\rMovingAverage(7;2;1)",
         {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(three + c.calls), L"");
        ASSERT_EQ(chart.setUpXY(), L"");
        const Layers drawn = drawAll(chart, 3);
        EXPECT_EQ(drawn.series, c.series);
        EXPECT_EQ(drawn.error, c.error);
    }

    OverlayChart chart;
    ASSERT_EQ(chart.read(three + L"\rMovingAverage(2;5;1)\rMovingAverage(0;5;1;2 1)"), L"");
    pzMovingAverageManager& m = *chart.movingAverages;
    // The template took the window of the call (a copy replaced it) and the weights; so did
    // series 2's item, which the call reached as well.
    ASSERT_EQ(m.getNumOfMovingAverages(), 2);
    EXPECT_EQ(m.getNthMovingAverage(0)->getNumOfIntervals(), 5);
    // Series index 0 marks the template, which stands first although the call for series 2 was
    // read before it.
    EXPECT_EQ(m.getNthMovingAverage(0)->getSeriesIndex(), 0);
    // The lookup takes series, method, intervals, whereas the script call gives series, intervals,
    // method: MovingAverage(2;5;1) is found as (2, 1, 5).
    EXPECT_EQ(dynamic_cast<pzMovingAverageStandard&>(*m.getMovingAverage(2, 1, 5)).getWeights(),
              (std::vector<double>{2, 1}));
    EXPECT_EQ(m.getMovingAverage(3, 2, 9), m.getNthMovingAverage(0));   // unknown triple: the template

    // Options on a triple that does not exist make its item first.
    ASSERT_EQ(chart.read(L"\rMovingAverageOptions(1;5;3;1;0;0;2)"), L"");
    ASSERT_TRUE(m.hasMovingAverage(1, 3, 5));
    EXPECT_EQ(m.getMovingAverage(1, 3, 5)->getVShift(), 2.0);

    // Method 0 and out-of-range arguments change nothing.
    const std::int32_t before = m.getNumOfMovingAverages();
    // Both calls are accepted without a message, yet the template must keep its 5 intervals and no
    // item may be added for series 2.
    ASSERT_EQ(chart.read(L"\rMovingAverage(0;3;0)\rMovingAverage(2;3;0)"), L"");
    EXPECT_EQ(m.getNumOfMovingAverages(), before);
    EXPECT_EQ(m.getNthMovingAverage(0)->getNumOfIntervals(), 5);
    // Zero intervals and method 4 are refused with a message, unlike method 0 above.
    for (const wchar_t* bad : {L"\rMovingAverage(1;0;1)", L"\rMovingAverage(1;3;4)"}) {
        const std::wstring message = chart.read(bad);
        EXPECT_NE(message.find(L"Value out of range."), std::wstring::npos) << message;
        EXPECT_EQ(m.getNumOfMovingAverages(), before);
    }

    // A copied manager holds nothing; its first all-series call makes a template.
    pzMovingAverageManager copy(&m);
    EXPECT_FALSE(copy.hasMovingAverages());
}

// A series whose items are all invalid (the data layer refuses such a series from a script,
// so a data manager stands in for one).
class NoValidItems : public pzDataManager {
public:
    explicit NoValidItems(const pzUserSettings* settings) : pzDataManager(settings) {}
    // Four items are enough for a window of two, so it is the lack of valid values, not the
    // length, that must stop the drawing.
    std::int32_t getNumOfItems(std::int32_t) const override { return 4; }
    bool isValidItem(std::int32_t, std::int32_t) const override { return false; }
    // An ordinary number, so a curve that ignored validity would have something to draw.
    double getValue(std::int32_t, std::int32_t, std::int32_t) const override { return 7.0; }
};

// A mean or median of a series without any valid value draws nothing and reports nothing.
TEST(MovingAverageTest, NoValidValueDrawsNothing) {
    // Declared first and therefore destroyed last, as the objects below are built on a pointer to
    // it.
    pzUserSettings settings;
    NoValidItems data(&settings);
    pzAxisManager axes(&settings);
    pzLayerManager layers(&settings);
    pzMovingAverageMean mean(&settings, 1, 2);
    pzMovingAverageMedian median(&settings, 1, 2);
    pzMovingAverageSmoothing smoothing(&settings, 1, 2);
    // The list type is spelled out because the three addresses have different pointer types, from
    // which no common element type is deduced.
    for (pzMovingAverageItem* item : std::initializer_list<pzMovingAverageItem*>{&mean, &median, &smoothing}) {
        item->setUp(&data, &axes);
        item->setUpLayer(&layers, false);
        EXPECT_FALSE(item->isError());
    }
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

} // namespace
