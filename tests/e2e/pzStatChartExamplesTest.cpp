// The statistics examples run whole through the command-line host: a histogram with its ogive,
// notched box plots with outliers, curve fits of every kind and moving averages of every kind.
// Each saved file passes the tool that reads its format and shows the picture stream's plot;
// pixels placed from the chart's own drawn layout show the bars, boxes, notches, outliers and
// curves where the data and numpy put them; the fits' results, read back by a host after the
// request, are numpy's to the precision of their text.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using pzprobe::AxisMap;
using pzprobe::Blob;
using pzprobe::Rgb;

constexpr Rgb kSeries1 = {255, 49, 0};
constexpr Rgb kSeries2 = {0, 0, 222};

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

// Numbers printed by a numpy script, one line of them per request.
std::vector<std::vector<double>> numpyLines(const std::string& code) {
    const pztest::RunResult run = pztest::runPython("import numpy as np\n" + code);
    EXPECT_TRUE(run.ok()) << run.output;
    std::vector<std::vector<double>> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream numbers(line);
        lines.emplace_back();
        for (double v; numbers >> v;)
            lines.back().push_back(v);
    }
    return lines;
}

bool isDark(const pze2e::Pixels& p, int x, int y) {
    return std::max({p.channel(x, y, 0), p.channel(x, y, 1), p.channel(x, y, 2)}) <= 110;
}

bool darkNear(const pze2e::Pixels& p, double px, double py, int reach) {
    const int cx = static_cast<int>(std::lround(px));
    const int cy = static_cast<int>(std::lround(py));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height && isDark(p, x, y))
                return true;
    return false;
}

bool isColour(const pze2e::Pixels& p, double px, double py, const Rgb& rgb, int tolerance) {
    return pze2e::near(p, static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), rgb[0],
                       rgb[1], rgb[2], tolerance);
}

// How a saved file's picture comes about: through a lossy code, by a vector rasteriser that
// smooths edges its own way, or by one that also puts thin lines a fraction of a pixel
// elsewhere (a dense grid then differs along every line, but not block for block).
enum class Rendering { Lossy, Vector, LinesApart };

// A saved file agrees with the stream: within the plot, away from the tick labels each format
// sets itself, pixel for pixel up to edge smoothing and block for block; over the whole
// picture, texts included, block for block.
void expectSamePlot(const pze2e::Pixels& stream, const pze2e::Pixels& file, int left, int top, int right,
                    int bottom, Rendering rendering) {
    ASSERT_FALSE(file.empty());
    const pze2e::Pixels a = pze2e::crop(stream, left, top, right, bottom);
    const pze2e::Pixels b = pze2e::crop(file, left, top, right, bottom);
    ASSERT_FALSE(a.empty());
    const auto blocks = [&](int size, int tolerance) {
        return pze2e::differingShare(pze2e::blockAverages(a, size), pze2e::blockAverages(b, size), tolerance);
    };
    switch (rendering) {
    case Rendering::Lossy: // ringing beside the thin lines
        EXPECT_LT(pze2e::differingShare(a, b, 40), 0.03);
        EXPECT_LT(blocks(4, 24), 0.02);
        break;
    case Rendering::Vector:
        EXPECT_LT(pze2e::differingShare(a, b, 40), 0.03);
        EXPECT_LT(blocks(4, 24), 0.01);
        break;
    case Rendering::LinesApart:
        EXPECT_LT(pze2e::differingShare(a, b, 80), 0.04);
        EXPECT_LT(blocks(4, 40), 0.02);
        EXPECT_LT(blocks(8, 24), 0.005);
        break;
    }
    EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(stream, 4), pze2e::blockAverages(file, 4), 40),
              0.05);
}

// The bounding box of several groups of pixels.
Blob unite(const std::vector<Blob>& blobs) {
    Blob all;
    all.left = all.top = 1 << 20;
    all.right = all.bottom = -1;
    for (const Blob& b : blobs) {
        all.count += b.count;
        all.left = std::min(all.left, b.left);
        all.top = std::min(all.top, b.top);
        all.right = std::max(all.right, b.right);
        all.bottom = std::max(all.bottom, b.bottom);
    }
    return all;
}

// The symbols of series 1 (crosses in (255,49,0)), blended with the background at their edges.
bool isSymbolRed(const pze2e::Pixels& p, int x, int y) {
    return p.channel(x, y, 0) > 200 && p.channel(x, y, 1) < 150 && p.channel(x, y, 2) < 120;
}

// The x and y maps that the centres of a scatter chart's symbols give, for the symbols that lie
// between two columns of the picture.
struct PlotMap {
    AxisMap x, y;
    double px(double v) const { return x.at(v); }
    double py(double v) const { return y.at(v); }
};

PlotMap symbolMap(const pze2e::Pixels& p, int fromX, int toX, const std::vector<double>& xs,
                  const std::vector<double>& ys) {
    std::vector<double> cx, cy;
    for (const Blob& symbol : pzprobe::blobsWhere(p, isSymbolRed))
        if (symbol.count > 6 && symbol.cx() >= fromX && symbol.cx() < toX) {
            cx.push_back(symbol.cx());
            cy.push_back(symbol.cy());
        }
    PlotMap m;
    EXPECT_EQ(cx.size(), xs.size());
    if (cx.size() != xs.size())
        return m;
    m.x = pzprobe::fitMap(xs, cx);
    m.y = pzprobe::fitMap(ys, cy);
    // Straight scales, x to the right and y upwards, on which every symbol sits at its values.
    EXPECT_LT(m.x.worst, 1.0);
    EXPECT_LT(m.y.worst, 1.0);
    EXPECT_GT(m.x.scale, 10.0);
    EXPECT_LT(m.y.scale, -5.0);
    return m;
}

// A curve over x: its colour and its values, sampled finely enough to be read as a polyline.
struct Curve {
    const char* name;
    Rgb rgb;
    std::vector<double> xs, ys;
    double at(double x) const {
        for (std::size_t i = 1; i < xs.size(); ++i)
            if (x <= xs[i] + 1e-9 && x >= xs[i - 1] - 1e-9)
                return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
        return std::nan("");
    }
};

// Each curve shows its colour where its values put it, at the probe columns where no other
// curve and no data symbol lies within a few pixels (there the later one drawn hides it).
void expectCurves(const pze2e::Pixels& p, const PlotMap& m, const std::vector<Curve>& curves,
                  const std::vector<double>& probeXs, const std::vector<double>& dataX,
                  const std::vector<double>& dataY, int tolerance) {
    for (const Curve& c : curves) {
        int probed = 0;
        for (double x : probeXs) {
            const double v = c.at(x);
            if (std::isnan(v))
                continue;
            const double px = m.px(x);
            const double py = m.py(v);
            bool clear = py > 5 && py < m.py(0) - 3; // inside the plot, off the x axis
            for (const Curve& other : curves)
                if (&other != &c && !std::isnan(other.at(x)) && std::fabs(m.py(other.at(x)) - py) < 6)
                    clear = false;
            for (std::size_t i = 0; i < dataX.size(); ++i)
                if (std::hypot(m.px(dataX[i]) - px, m.py(dataY[i]) - py) < 9)
                    clear = false;
            if (!clear)
                continue;
            ++probed;
            SCOPED_TRACE(testing::Message()
                         << c.name << " at x " << x << ", value " << v << " (" << px << "," << py << ")");
            EXPECT_TRUE(pzprobe::colourNear(p, px, py, c.rgb, tolerance, 1));
            // Well above and below it, nothing of its colour.
            EXPECT_FALSE(pzprobe::colourNear(p, px, py - 12, c.rgb, 30, 0));
            EXPECT_FALSE(pzprobe::colourNear(p, px, py + 12, c.rgb, 30, 0));
        }
        EXPECT_GE(probed, 3) << c.name;
    }
}

// The unit of the last digit that a number's text shows: 0.001 for "1.234", 1e-6 for "2.5e-5".
double lastDigitUnit(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::pow(10.0, exponent - decimals);
}

} // namespace

// Twenty values in five classes of width 2 (counts 2, 5, 7, 4, 2): the bars stand over their
// classes as high as their counts, and the ogive runs through the running totals 0, 2, 7, 14,
// 18, 20 at the class limits, above the bars where the total outgrows the class's count.
TEST(StatChartExamples, HistogramBarsAndTheOgiveOfTheirRunningTotal) {
    const pze2e::HostRun run =
        pze2e::runScript("stat-histogram-ogive", pze2e::exampleScript("chart-histogram-ogive.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path saved = run.database / "chart-histogram-ogive.png";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(saved)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    // The same rasteriser on the same page: the file is the stream.
    EXPECT_EQ(pze2e::differingShare(png, pze2e::decode(saved, 400, 300), 0), 0.0);

    const double counts[5] = {2, 5, 7, 4, 2};
    const double totals[6] = {0, 2, 7, 14, 18, 20};
    // The bars touch: their extent gives the class axis. Each bar's top is its black border,
    // the row above its fill; the tops of the bars of 5 and 7 (off the grid lines at even
    // counts) give the count unit and, seven units below the tallest, the zero line.
    const Blob bars = unite(pzprobe::blobsOf(png, kSeries1, 8));
    ASSERT_GT(bars.count, 1000);
    const double classWidth = (bars.right + 1 - bars.left) / 5.0;
    const auto px = [&](double classes) { return bars.left + classes * classWidth; };
    const auto border = [&](int k) {
        const int x = static_cast<int>(std::lround(px(k + 0.3)));
        int y = 0;
        while (y < png.height && !isColour(png, x, y, kSeries1, 8))
            ++y;
        EXPECT_TRUE(isDark(png, x, y - 1)) << "border of class " << k;
        return y - 1;
    };
    const double unit = (border(1) - border(2)) / 2.0;
    const double zero = border(2) + 7 * unit;
    ASSERT_GT(unit, 8.0);
    EXPECT_NEAR(zero, bars.bottom + 1.5, 2.0);
    const auto py = [&](double count) { return zero - count * unit; };
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(testing::Message() << "class " << k);
        // The bar's fill at half its count, a quarter class in from either side.
        EXPECT_TRUE(isColour(png, px(k + 0.25), py(counts[k] / 2), kSeries1, 10));
        EXPECT_TRUE(isColour(png, px(k + 0.75), py(counts[k] / 2), kSeries1, 10));
        // Its top where its count says: the fill ends a pixel or two below.
        EXPECT_TRUE(isColour(png, px(k + 0.3), py(counts[k]) + 3, kSeries1, 10));
        EXPECT_FALSE(isColour(png, px(k + 0.3), py(counts[k]) - 3, kSeries1, 60));
    }
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(testing::Message() << "ogive at limit " << k << ", total " << totals[k]);
        EXPECT_TRUE(darkNear(png, px(k) - (k == 5 ? 2 : 0), py(totals[k]), 1));
    }
    for (int k = 2; k < 5; ++k) {
        // Midway over the classes 2 to 4 the ogive runs above the bar, one unit above it nothing.
        const double middle = (totals[k] + totals[k + 1]) / 2;
        SCOPED_TRACE(testing::Message() << "ogive over class " << k << " at " << middle);
        ASSERT_GT(middle, counts[k] + 1);
        EXPECT_TRUE(darkNear(png, px(k + 0.5), py(middle), 1));
        EXPECT_FALSE(darkNear(png, px(k + 0.5), py(middle + 1.2), 1));
        EXPECT_FALSE(darkNear(png, px(k + 0.5), py(middle - 1.2), 1));
    }
    // The last class reaches the whole: the ogive's end lies at the top of the value axis.
    EXPECT_LT(py(20), 30.0);
}

namespace {

// What numpy and scipy make of one box plot series: its percentiles 25, 75, 10 and 90 as the
// engine interpolates them, its mean, median, the half width of the 95 percent confidence
// interval of the mean (population deviation, Student's t), then its outliers.
struct BoxStats {
    double lowerBox = 0, upperBox = 0, lowerWhisker = 0, upperWhisker = 0, mean = 0, median = 0, ci = 0;
    std::vector<double> outliers;
};

std::vector<BoxStats> boxOracle() {
    const std::vector<std::vector<double>> lines =
        numpyLines("from scipy import stats\n"
                   "def pct(v, p):\n"
                   "    x = sorted(v); n = len(x); h = p * 0.01 * n; k = int(h)\n"
                   "    if k >= n: return x[-1]\n"
                   "    if k >= 1: return x[k - 1] + (h - k) * (x[k] - x[k - 1])\n"
                   "    return x[0]\n"
                   "for v in ([-2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 12, 13, 14, 14, 15, 16, 16, 23],\n"
                   "          [4, 5, 6, 6, 7, 7, 8, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 26, 35]):\n"
                   "    v = np.array(v, float); n = len(v)\n"
                   "    ci = np.std(v) / np.sqrt(n) * stats.t.ppf(0.975, n - 1)\n"
                   "    lo, hi = pct(v, 10), pct(v, 90)\n"
                   "    out = [x for x in v if x < lo or x > hi]\n"
                   "    print(*[repr(float(x)) for x in [pct(v, 25), pct(v, 75), lo, hi, v.mean(), "
                   "np.median(v), ci] + out])\n");
    std::vector<BoxStats> boxes;
    for (const std::vector<double>& l : lines) {
        if (l.size() < 7)
            continue;
        BoxStats b{l[0], l[1], l[2], l[3], l[4], l[5], l[6], {l.begin() + 7, l.end()}};
        boxes.push_back(b);
    }
    return boxes;
}

} // namespace

// Two notched boxes: each filled from its 25th to its 75th percentile, indented by a quarter of
// its width at the mean and back to its full width at the ends of the mean's confidence
// interval; the median line as wide as the box is at its height; symbols for the outliers
// only. The saved JPEG shows the same picture.
TEST(StatChartExamples, NotchedBoxesNarrowAtTheMeanAndMarkOnlyTheOutliers) {
    const std::vector<BoxStats> stats = boxOracle();
    ASSERT_EQ(stats.size(), 2u);
    // The example's data: the first series symmetric, the second's mean above its median.
    EXPECT_EQ(stats[0].mean, stats[0].median);
    EXPECT_GT(stats[1].mean - stats[1].median, 3.0);
    const pze2e::HostRun run =
        pze2e::runScript("stat-boxplot-notches", pze2e::exampleScript("chart-boxplot-notches.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());

    const Rgb fills[2] = {kSeries1, kSeries2};
    int plotLeft = png.width, plotRight = 0, plotTop = png.height, plotBottom = 0;
    for (std::size_t s = 0; s < 2; ++s) {
        const BoxStats& b = stats[s];
        SCOPED_TRACE(testing::Message() << "series " << s + 1);
        // The box's fill: the wide groups of its colour (the median line may cut it in two);
        // the narrow ones are the outliers' symbols, exactly one for each outlier.
        std::vector<Blob> body;
        std::vector<Blob> symbols;
        for (const Blob& blob : pzprobe::blobsOf(png, fills[s], 40)) {
            if (blob.right - blob.left > 30)
                body.push_back(blob);
            else if (blob.count > 5) // not the specks at a cross's anti-aliased tips
                symbols.push_back(blob);
        }
        ASSERT_FALSE(body.empty());
        const Blob box = unite(body);
        const double left = box.left;
        const double width = box.right + 1 - box.left;
        const double centre = left + width / 2;
        // Values map linearly from the box's ends (the 25th and the 75th percentile): its black
        // frame, the rows just outside its fill.
        const double upper = box.top - 1;
        const double lower = box.bottom + 1;
        EXPECT_TRUE(darkNear(png, centre + width / 4, upper, 0));
        EXPECT_TRUE(darkNear(png, centre + width / 4, lower, 0));
        const double perUnit = (lower - upper) / (b.upperBox - b.lowerBox);
        const auto py = [&](double v) { return lower - (v - b.lowerBox) * perUnit; };
        const double indent = 0.25 * width;
        const double notchTop = py(b.mean + b.ci);
        const double notchBottom = py(b.mean - b.ci);
        ASSERT_GT(py(b.upperBox) + 4, box.top);
        ASSERT_LT(notchBottom, py(b.lowerBox) - 4); // the notch lies inside the box
        ASSERT_GT(notchTop, py(b.upperBox) + 4);

        // Full width between the box's ends and the notch's ends.
        for (double y : {(py(b.upperBox) + notchTop) / 2, (py(b.lowerBox) + notchBottom) / 2}) {
            EXPECT_TRUE(isColour(png, left + 3, y, fills[s], 12)) << y;
            EXPECT_TRUE(isColour(png, box.right - 3, y, fills[s], 12)) << y;
        }
        // At the mean the sides are indented by a quarter of the width; the middle stays filled.
        const double mean = py(b.mean);
        EXPECT_FALSE(isColour(png, left + indent / 2, mean, fills[s], 60));
        EXPECT_FALSE(isColour(png, box.right - indent / 2, mean, fills[s], 60));
        EXPECT_TRUE(isColour(png, left + indent + 4, mean + (s == 0 ? 4 : 0), fills[s], 12));
        // Halfway along the notch's lower slope the fill begins halfway in.
        const double half = py(b.mean - b.ci / 2);
        EXPECT_FALSE(isColour(png, left + indent / 2 - 3, half, fills[s], 60));
        EXPECT_TRUE(isColour(png, left + indent / 2 + 3, half, fills[s], 12));

        // The median line, black: as wide as the notched box at its height.
        const double median = py(b.median);
        const double share = std::min(1.0, std::fabs(b.mean - b.median) / b.ci);
        const double halfLength = width / 2 - indent * (1 - share);
        EXPECT_TRUE(darkNear(png, centre, median, 1));
        EXPECT_TRUE(darkNear(png, centre - halfLength + 3, median, 1));
        EXPECT_TRUE(darkNear(png, centre + halfLength - 3, median, 1));
        EXPECT_FALSE(darkNear(png, centre - halfLength - 4, median, 0));

        // One symbol for each value beyond the whiskers, centred on the box's axis at the value.
        ASSERT_EQ(symbols.size(), b.outliers.size());
        std::vector<double> seen;
        for (const Blob& symbol : symbols) {
            EXPECT_NEAR(symbol.cx(), centre, 1.5);
            seen.push_back(symbol.cy());
        }
        std::sort(seen.begin(), seen.end());
        std::vector<double> expected;
        for (double v : b.outliers)
            expected.push_back(py(v));
        std::sort(expected.begin(), expected.end());
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_NEAR(seen[k], expected[k], 1.5) << "outlier " << k;
        // The whiskers end at their percentiles: dark on the axis there, nothing past the cap.
        EXPECT_TRUE(darkNear(png, centre + width / 8, py(b.upperWhisker), 1));
        EXPECT_FALSE(darkNear(png, centre + width / 8, py(b.upperWhisker) - 4, 1));

        plotLeft = std::min(plotLeft, box.left - 20);
        plotRight = std::max(plotRight, box.right + 20);
        plotTop = std::min(plotTop, static_cast<int>(py(b.upperWhisker)) - 10);
        plotBottom = std::max(plotBottom, static_cast<int>(py(b.lowerWhisker)) + 10);
    }

    const fs::path saved = run.database / "chart-boxplot-notches.jpg";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(pztest::run("identify -format '%m %w %h' " + quoted(saved)).output, "JPEG 400 300");
    expectSamePlot(png, pze2e::decode(saved, 400, 300), plotLeft, plotTop, plotRight, plotBottom,
                   Rendering::Lossy);
}

namespace {

const std::vector<double> kFitX = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> kPolyY = {3, 7, 8, 7, 6, 7, 10, 15};
const std::vector<double> kGrowthY = {1.5, 2, 3.5, 5, 7, 11, 16, 24};

// What numpy makes of the fits' example: per fit, its rating as the engine defines it, then its
// coefficients (c0 first): the polynomials of order 1 to 3 of the left chart, the exponential
// a·e^(b·x), the power a·x^b and the logarithmic a + b·ln x of the right chart.
struct Fit {
    const char* name;
    int chart, type;
    Rgb rgb;
    std::vector<double> result; // rating, c0, c1, ...
    double value(double x) const {
        const double* c = result.data() + 1;
        switch (type) {
        case -3:
            return c[0] * std::exp(c[1] * x);
        case -2:
            return c[0] * std::pow(x, c[1]);
        case -4:
            return c[0] + c[1] * std::log(x);
        default: {
            double y = 0.0;
            for (int j = type; j >= 0; --j)
                y = y * x + c[j];
            return y;
        }
        }
    }
};

std::vector<Fit> fitOracle() {
    std::vector<Fit> fits = {
        {"linear", 1, 1, {0, 160, 0}, {}},  {"quadratic", 1, 2, {0, 96, 255}, {}},
        {"cubic", 1, 3, {128, 0, 255}, {}}, {"exponential", 2, -3, {0, 160, 160}, {}},
        {"power", 2, -2, {140, 70, 0}, {}}, {"logarithmic", 2, -4, {230, 0, 160}, {}},
    };
    const std::vector<std::vector<double>> lines =
        numpyLines("x = np.arange(1, 9, dtype=float)\n"
                   "y = np.array([3, 7, 8, 7, 6, 7, 10, 15], float)\n"
                   "g = np.array([1.5, 2, 3.5, 5, 7, 11, 16, 24], float)\n"
                   "def show(r, c): print(*[repr(float(v)) for v in [r] + list(c)])\n"
                   "for order in (1, 2, 3):\n"
                   "    c = np.polyfit(x, y, order)[::-1]\n"
                   "    f = np.polyval(c[::-1], x)\n"
                   "    show(1 - ((y - f) ** 2).sum() / ((y - y.mean()) ** 2).sum(), c)\n"
                   "def loglog(u, l, back):\n"
                   "    b, a = np.polyfit(u, l, 1)\n"
                   "    f = a + b * u\n"
                   "    show(((f - l.mean()) ** 2).sum() / ((l - l.mean()) ** 2).sum(), [np.exp(a), b])\n"
                   "loglog(x, np.log(g), np.exp)\n"
                   "loglog(np.log(x), np.log(g), np.exp)\n"
                   "A = np.vstack([np.ones_like(x), np.log(x)]).T\n"
                   "c = np.linalg.lstsq(A, g, rcond=None)[0]\n"
                   "f = A @ c\n"
                   "show(((f - g.mean()) ** 2).sum() / ((g - g.mean()) ** 2).sum(), c)\n");
    EXPECT_EQ(lines.size(), fits.size());
    for (std::size_t k = 0; k < fits.size() && k < lines.size(); ++k)
        fits[k].result = lines[k];
    return fits;
}

// The curve a fit draws over its series' x range, sampled finely.
Curve sampled(const Fit& f) {
    Curve c{f.name, f.rgb, {}, {}};
    for (int i = 0; i <= 140; ++i) {
        const double x = 1.0 + 7.0 * i / 140.0;
        c.xs.push_back(x);
        c.ys.push_back(f.value(x));
    }
    return c;
}

} // namespace

// Every kind of fit in its own colour where numpy's coefficients put it, in the picture stream
// and in the saved SVG, each chart's curves placed by its own symbols.
TEST(StatChartExamples, EveryKindOfFitIsDrawnWhereNumpyPutsIt) {
    const std::vector<Fit> fits = fitOracle();
    ASSERT_EQ(fits.size(), 6u);
    const pze2e::HostRun run = pze2e::runScript("stat-fits", pze2e::exampleScript("chart-fits.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "chart-fits.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 600, 300);
    const pze2e::Pixels fromSvg = pze2e::decode(pze2e::rasteriseSvg(svg), 600, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(fromSvg.empty());

    std::vector<double> probes;
    for (int i = 0; i <= 28; ++i)
        probes.push_back(1.1 + 0.25 * i);
    const PlotMap maps[2] = {symbolMap(png, 0, 300, kFitX, kPolyY),
                             symbolMap(png, 300, 600, kFitX, kGrowthY)};
    const std::vector<double>* data[2] = {&kPolyY, &kGrowthY};
    for (int chart = 1; chart <= 2; ++chart) {
        std::vector<Curve> curves;
        for (const Fit& f : fits)
            if (f.chart == chart)
                curves.push_back(sampled(f));
        const PlotMap& m = maps[chart - 1];
        {
            SCOPED_TRACE(testing::Message() << "chart " << chart << ", PNG stream");
            expectCurves(png, m, curves, probes, kFitX, *data[chart - 1], 40);
        }
        {
            SCOPED_TRACE(testing::Message() << "chart " << chart << ", SVG file");
            expectCurves(fromSvg, m, curves, probes, kFitX, *data[chart - 1], 50);
        }
        // The plot between the first and the last x and the data's y range, away from the
        // tick labels.
        SCOPED_TRACE(testing::Message() << "chart " << chart << ", SVG against the stream");
        expectSamePlot(png, fromSvg, static_cast<int>(m.px(0.5)),
                       static_cast<int>(m.py(chart == 1 ? 19 : 29)), static_cast<int>(m.px(8.5)),
                       static_cast<int>(m.py(0.5)), Rendering::Vector);
    }
}

// After the request a host reads every fit back: the rating and every coefficient as numpy
// has them, to the last digit of the text (at most nine significant ones); the charts are
// numbered in the order of their views, and a coefficient past the fit's own is 0.
TEST(StatChartExamples, TheHostReadsEveryKindOfFitBackAsNumpyHasIt) {
    const std::vector<Fit> fits = fitOracle();
    ASSERT_EQ(fits.size(), 6u);
    std::vector<pzprobe::Question> questions;
    for (const Fit& f : fits)
        for (std::size_t k = 0; k < f.result.size(); ++k)
            questions.push_back({f.chart, 1, f.type, static_cast<int>(k) + 1, ""});
    questions.push_back({1, 1, 1, 4, ""});  // c2 of the straight line
    questions.push_back({2, 1, -3, 4, ""}); // a third coefficient of the exponential
    questions.push_back({1, 1, -3, 1, ""}); // no exponential in the first chart
    const fs::path database = pztest::scratchDir("stat-fits-read-back");
    const std::vector<std::string> answers =
        pzprobe::askAfterRequest(pze2e::exampleScript("chart-fits.txt"), database, questions);
    ASSERT_EQ(answers.size(), questions.size()) << (answers.empty() ? "" : answers[0]);
    std::size_t at = 0;
    for (const Fit& f : fits) {
        for (std::size_t k = 0; k < f.result.size(); ++k, ++at) {
            const std::string& text = answers[at];
            SCOPED_TRACE(testing::Message() << f.name << (k == 0 ? " rating" : " coefficient ")
                                            << (k == 0 ? "" : std::to_string(k - 1)) << ": " << text);
            ASSERT_FALSE(text.empty());
            EXPECT_LE(pzprobe::significantDigits(text), 9);
            const double expected = f.result[k];
            const double shown = std::stod(text);
            // Numpy's value, rounded to the text's last digit, is the text's.
            EXPECT_LE(std::fabs(shown - expected),
                      0.5 * lastDigitUnit(text) * (1 + 1e-9) + 1e-13 * std::fabs(expected));
            // And the text carries all the digits it may: nine, unless it ends in zeros.
            if (std::fabs(expected) > 1e-6) {
                EXPECT_LT(lastDigitUnit(text), std::fabs(expected) * 1e-6);
            }
        }
    }
    EXPECT_EQ(answers[at], "0");
    EXPECT_EQ(answers[at + 1], "0");
    EXPECT_EQ(answers[at + 2], "0");
}

namespace {

const std::vector<double> kMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<double> kValues = {4, 9, 5, 8, 13, 7, 12, 16, 10, 17, 14, 20};

} // namespace

// A moving average of each kind where numpy puts it: the mean of the last three months from
// month 3 on, the median of five months centred on months 3 to 10, and the exponential
// smoothing by half over every month; the saved PDF shows the same plot.
TEST(StatChartExamples, EveryKindOfMovingAverageLiesWhereNumpyPutsIt) {
    const std::vector<std::vector<double>> lines =
        numpyLines("y = np.array([4, 9, 5, 8, 13, 7, 12, 16, 10, 17, 14, 20], float)\n"
                   "print(*np.convolve(y, np.ones(3) / 3, 'valid'))\n"
                   "print(*[np.median(y[k:k + 5]) for k in range(len(y) - 4)])\n"
                   "s = [y[0]]\n"
                   "for v in y[1:]: s.append(s[-1] + 0.5 * (v - s[-1]))\n"
                   "print(*s)\n");
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].size(), 10u);
    ASSERT_EQ(lines[1].size(), 8u);
    ASSERT_EQ(lines[2].size(), 12u);
    const std::vector<Curve> curves = {
        {"mean of the last three", {0, 96, 255}, {kMonths.begin() + 2, kMonths.end()}, lines[0]},
        {"centred median of five", {0, 160, 0}, {kMonths.begin() + 2, kMonths.end() - 2}, lines[1]},
        {"exponential smoothing", {128, 0, 255}, kMonths, lines[2]},
    };

    const pze2e::HostRun run =
        pze2e::runScript("stat-moving-averages", pze2e::exampleScript("chart-moving-averages.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    const PlotMap m = symbolMap(png, 0, 400, kMonths, kValues);
    std::vector<double> probes;
    for (int i = 0; i <= 44; ++i)
        probes.push_back(1.25 + 0.25 * i);
    expectCurves(png, m, curves, probes, kMonths, kValues, 40);
    // No average before its first window: nothing of the mean's or the median's colour left of
    // month 3, nor of the median's right of month 10.
    for (int y = static_cast<int>(m.py(23)); y < static_cast<int>(m.py(1)); ++y) {
        EXPECT_FALSE(isColour(png, m.px(2.5), y, curves[0].rgb, 60)) << y;
        EXPECT_FALSE(isColour(png, m.px(2.5), y, curves[1].rgb, 60)) << y;
        EXPECT_FALSE(isColour(png, m.px(10.5), y, curves[1].rgb, 60)) << y;
    }

    const fs::path pdf = run.database / "chart-moving-averages.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
    const std::string info = pze2e::tool("pdfinfo " + quoted(pdf));
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       400 x 300 pts"), std::string::npos) << info;
    const pze2e::Pixels page = pze2e::decode(pze2e::rasterisePdf(pdf), 400, 300);
    ASSERT_FALSE(page.empty());
    expectCurves(page, m, curves, probes, kMonths, kValues, 80);
    expectSamePlot(png, page, static_cast<int>(m.px(0.5)), static_cast<int>(m.py(23)),
                   static_cast<int>(m.px(12.5)), static_cast<int>(m.py(1)), Rendering::LinesApart);
}
