// The examples of axis scalings, striped grids, an inside legend and series styles, run whole
// through the command-line host: each saved file under the tool that reads its format and
// against the picture stream, and the stream's pixels where the chart's layout puts each
// grid line, symbol, band, legend marker and styled item.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using pzprobe::AxisMap;
using pzprobe::Blob;
using pzprobe::Format;
using pzprobe::fitMap;
using pzprobe::Rgb;

constexpr Rgb kSeries1 = {255, 49, 0};
constexpr Rgb kSeries2 = {0, 0, 222};
constexpr Rgb kSeries3 = {255, 255, 0};
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kGridGrey = {136, 136, 136};

pze2e::HostRun runExample(const std::string& caseName, const std::string& example) {
    return pze2e::runScript(caseName, pze2e::exampleScript(example));
}

// How dark a pixel is against the white page, counting grey and black alone (and dark blues
// for a navy frame): coloured series lines and symbols, even where they blend into the page,
// count nothing, so a scan finds grid lines, axes and frames only.
int ink(const pze2e::Pixels& p, int x, int y) {
    const int r = p.channel(x, y, 0), g = p.channel(x, y, 1), b = p.channel(x, y, 2);
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    const bool greyish = hi - lo <= 40 || (b >= r && b >= g && std::abs(r - g) <= 20 && b <= 200);
    return greyish ? 255 - hi : 0;
}

// The ink-weighted centre (in pixel indexes, like a blob's centroid) of what crosses a column
// between two rows, or a row between two columns: where a thin line drawn between pixel rows
// lies; -1 when nothing is there.
double inkCentre(const pze2e::Pixels& p, bool alongColumn, int fixed, int from, int to) {
    double sum = 0.0, weighted = 0.0;
    for (int t = from; t <= to; ++t) {
        const int w = alongColumn ? ink(p, fixed, t) : ink(p, t, fixed);
        sum += w;
        weighted += double(w) * t;
    }
    return sum < 20.0 ? -1.0 : weighted / sum;
}

// Every run of inked pixels across a row (or down a column), by its ink-weighted centre.
std::vector<double> linesAcross(const pze2e::Pixels& p, bool alongColumn, int fixed, int from, int to) {
    std::vector<double> centres;
    auto at = [&](int t) { return alongColumn ? ink(p, fixed, t) : ink(p, t, fixed); };
    for (int t = from; t <= to;) {
        if (at(t) < 12) {
            ++t;
            continue;
        }
        int end = t;
        while (end + 1 <= to && at(end + 1) >= 12)
            ++end;
        // A line's run holds a pixel of solid grey; the faint edge of a coloured line or its
        // blend with a stripe does not.
        int peak = 0;
        for (int k = t; k <= end; ++k)
            peak = std::max(peak, at(k));
        const double centre = inkCentre(p, alongColumn, fixed, t, end);
        if (centre >= 0.0 && peak >= 40)
            centres.push_back(centre);
        t = end + 1;
    }
    return centres;
}

// The groups of one colour within a size range, left to right.
std::vector<Blob> blobsSized(const pze2e::Pixels& p, const Rgb& rgb, int minCount, int maxCount) {
    std::vector<Blob> kept;
    for (const Blob& b : pzprobe::blobsOf(p, rgb, 8))
        if (b.count >= minCount && b.count <= maxCount)
            kept.push_back(b);
    return kept;
}

std::string blobSizes(const std::vector<Blob>& blobs) {
    std::string text;
    for (const Blob& b : blobs)
        text += std::to_string(b.count) + " at " + std::to_string(b.cx()) + "," + std::to_string(b.cy()) + "; ";
    return text;
}

std::string rgbText(const pze2e::Pixels& p, double x, double y) {
    const int ix = static_cast<int>(std::lround(x));
    const int iy = static_cast<int>(std::lround(y));
    return std::to_string(p.channel(ix, iy, 0)) + " " + std::to_string(p.channel(ix, iy, 1)) + " " +
           std::to_string(p.channel(ix, iy, 2));
}

// ---------------------------------------------------------------------------------------------
// Every example: its saved file is of the format its name says, of the drawing's size, passes
// the tool that reads that format and shows the stream's picture.

struct SavedExample {
    const char* script;
    const char* file;
    Format format;
    int width, height;
};

const SavedExample kSaved[] = {
    {"chart-axis-log.txt", "chart-axis-log.png", Format::Png, 400, 300},
    {"chart-axis-prob.txt", "chart-axis-prob.jpg", Format::Jpeg, 400, 300},
    {"chart-axis-dates.txt", "chart-axis-dates.jpg", Format::Jpeg, 400, 300},
    {"chart-grid-stripes.txt", "chart-grid-stripes.pdf", Format::Pdf, 400, 300},
    {"chart-legend-inside.txt", "chart-legend-inside.svg", Format::Svg, 400, 300},
    {"chart-styles.txt", "chart-styles.pdf", Format::Pdf, 640, 300},
};

// Names the case in a failure's message (rather than the bytes of the struct).
void PrintTo(const SavedExample& e, std::ostream* os) {
    *os << e.script;
}

class AxisStyleExampleFile : public testing::TestWithParam<SavedExample> {};

TEST_P(AxisStyleExampleFile, IsReadableAndShowsTheStreamsPicture) {
    const SavedExample& e = GetParam();
    const pze2e::HostRun run = runExample(std::string("axis-style-file-") + e.file, e.script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const fs::path file = run.database / e.file;
    ASSERT_TRUE(fs::exists(file));
    const pze2e::Pixels stream = pze2e::decode(run.out / "picture.png", e.width, e.height);
    ASSERT_FALSE(stream.empty());
    const pze2e::Pixels saved = pzprobe::checkedPixels(file, e.format, e.width, e.height);
    ASSERT_FALSE(saved.empty());
    switch (e.format) {
    case Format::Png:
        // The file and the stream come from the same raster.
        EXPECT_EQ(pze2e::differingShare(stream, saved, 0), 0.0);
        break;
    case Format::Jpeg:
        // JPEG rings around thin lines and glyphs; block by block it is the stream's picture.
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(stream, 4), pze2e::blockAverages(saved, 4), 16), 0.01);
        break;
    case Format::Pdf:
        // Thin lines fall between pixel rows differently in the page's rasteriser; block by block
        // they agree (a frame's edge may stand a pixel apart), apart from the outermost blocks,
        // where the drawing's border lies.
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(stream, 8), pze2e::blockAverages(saved, 8), 32, 1), 0.01);
        break;
    case Format::Svg:
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(stream, 4), pze2e::blockAverages(saved, 4), 24), 0.03);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(AxisStyleExamples, AxisStyleExampleFile, testing::ValuesIn(kSaved),
                         [](const testing::TestParamInfo<SavedExample>& example) {
                             std::string id = fs::path(example.param.file).stem().string();
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

// The scatter examples' points: bullets of series 1, large enough to leave text and lines out.
std::vector<Blob> bullets(const pze2e::Pixels& p) {
    return blobsSized(p, kSeries1, 30, 200);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Logarithmic axis: decades at equal steps, the points at 10, 100 and 1000 on their grid lines,
// 3 and 5000 at their logarithms' share of a decade, and minor lines at 2, 3 ... of a decade.

TEST(AxisStyleExamples, ALogarithmicAxisPutsEveryDecadeAnEqualStepApart) {
    const pze2e::HostRun run = runExample("axis-style-log", "chart-axis-log.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    const std::vector<Blob> points = bullets(png);
    ASSERT_EQ(points.size(), 5u);   // x = 1 .. 5: 3, 10, 100, 1000, 5000

    // Equal steps across (a linear x axis) and, for 10, 100 and 1000, equal steps up.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_NEAR(points[i + 1].cx() - points[i].cx(), points[1].cx() - points[0].cx(), 0.5);
    const double decade = points[1].cy() - points[2].cy();
    ASSERT_GT(decade, 40.0);
    EXPECT_NEAR(points[2].cy() - points[3].cy(), decade, 0.5);
    auto row = [&](double value) { return points[1].cy() - (std::log10(value) - 1.0) * decade; };
    EXPECT_NEAR(points[0].cy(), row(3), 1.0);
    EXPECT_NEAR(points[4].cy(), row(5000), 1.0);

    // The grid lines of 1, 10, ... 10000 in the column of x = 0.5, where no point stands.
    const double xStep = points[1].cx() - points[0].cx();
    const int column = static_cast<int>(std::lround(points[0].cx() - 0.5 * xStep));
    for (const double value : {10.0, 100.0, 1000.0, 10000.0}) {
        SCOPED_TRACE(testing::Message() << "major grid line of " << value);
        const double expected = row(value);
        const int r = static_cast<int>(std::lround(expected));
        EXPECT_NEAR(inkCentre(png, true, column, r - 2, r + 2), expected, 0.75);
        EXPECT_TRUE(pzprobe::colourNear(png, column, expected, kGridGrey, 60, 1));
    }
    // Minor lines, light grey, at 2 and 3 of each decade; none at 1.5 and 2.5.
    for (const double decadeStart : {1.0, 10.0, 100.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "decade from " << decadeStart);
        for (const double m : {2.0, 3.0}) {
            const int r = static_cast<int>(std::lround(row(m * decadeStart)));
            EXPECT_TRUE(pzprobe::colourNear(png, column, row(m * decadeStart), {220, 220, 220}, 24, 1));
            EXPECT_NEAR(inkCentre(png, true, column, r - 2, r + 2), row(m * decadeStart), 0.75);
        }
        for (const double m : {1.5, 2.5})
            EXPECT_TRUE(pzprobe::colourNear(png, column, row(m * decadeStart), kWhite, 0, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// The word prob: the probability scaling, a share at the height of its normal quantile.

TEST(AxisStyleExamples, TheProbWordPutsNormalSharesOnAStraightLine) {
    const pze2e::HostRun run = runExample("axis-style-prob", "chart-axis-prob.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    const std::vector<Blob> points = bullets(png);
    ASSERT_EQ(points.size(), 9u);
    // The shares of a normal distribution at z = -2, -1.5 ... 2, to three decimals: on a
    // probability axis their heights are linear in z, on any other far from it.
    const std::vector<double> shares = {2.275, 6.681, 15.866, 30.854, 50, 69.146, 84.134, 93.319, 97.725};
    std::vector<double> zs, rows;
    for (std::size_t i = 0; i < points.size(); ++i) {
        zs.push_back(-2.0 + 0.5 * double(i));
        rows.push_back(points[i].cy());
    }
    const AxisMap byQuantile = fitMap(zs, rows);
    EXPECT_LT(byQuantile.scale, -10.0);
    EXPECT_LT(byQuantile.worst, 1.0);
    EXPECT_GT(fitMap(shares, rows).worst, 10.0);
    // Symmetric shares stand symmetric about the middle one.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(rows[i] - rows[4], rows[4] - rows[8 - i], 1.0) << "shares " << shares[i] << " and " << shares[8 - i];

    // The word power, in its place, gives the power scaling: heights linear in the squares.
    std::string script = pze2e::exampleScript("chart-axis-prob.txt");
    script.replace(script.find("Scaling(y;prob)"), 15, "Scaling(y;power)");
    const pze2e::HostRun power = pze2e::runScript("axis-style-power", script);
    ASSERT_EQ(power.exitCode, 0) << power.err;
    const std::vector<Blob> powerPoints = bullets(pze2e::decode(power.out / "picture.png", 400, 300));
    ASSERT_EQ(powerPoints.size(), 9u);
    std::vector<double> squares, powerRows;
    for (std::size_t i = 0; i < powerPoints.size(); ++i) {
        squares.push_back(shares[i] * shares[i]);
        powerRows.push_back(powerPoints[i].cy());
    }
    EXPECT_LT(fitMap(squares, powerRows).worst, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Date-time axis: month lines their months' lengths apart, each reading at its day.

TEST(AxisStyleExamples, ADateAxisPlacesMonthsAndReadingsByTheCalendar) {
    const pze2e::HostRun run = runExample("axis-style-dates", "chart-axis-dates.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    const std::vector<Blob> points = bullets(png);
    ASSERT_EQ(points.size(), 5u);
    const std::array<double, 5> values = {10, 30, 20, 40, 35};
    // The value scale from the points themselves: linear in the value.
    std::vector<double> vs(values.begin(), values.end()), rows;
    for (const Blob& b : points)
        rows.push_back(b.cy());
    const AxisMap valueRow = fitMap(vs, rows);
    ASSERT_LT(valueRow.scale, -3.0);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].cy(), valueRow.at(values[i]), 0.75);

    // The month lines across the row of 47.5 (between the value lines at 45 and 50, above every
    // point): the axis at 1 January, then 1 February ... 1 June.
    const int row = static_cast<int>(std::lround(valueRow.at(47.5)));
    const std::vector<double> lines = linesAcross(png, false, row, 5, png.width - 5);
    ASSERT_EQ(lines.size(), 6u) << "row " << row << ": " << testing::PrintToString(lines);
    // Days from 1 January 2024 (a leap year) to the first of each month up to June.
    const std::array<double, 6> monthStarts = {0, 31, 60, 91, 121, 152};
    const double perDay = (lines[5] - lines[0]) / 152.0;
    ASSERT_GT(perDay, 1.5);
    for (std::size_t m = 0; m < lines.size(); ++m) {
        SCOPED_TRACE(testing::Message() << "first of month " << m + 1);
        EXPECT_NEAR(lines[m], lines[0] + monthStarts[m] * perDay, 0.75);
    }
    // February's 29 days are narrower than January's 31: the lines are not evenly spaced.
    EXPECT_GT((lines[1] - lines[0]) - (lines[2] - lines[1]), 1.5 * perDay);
    // The readings of 16 January, 15 February, 16 March, 16 April and 16 May.
    const std::array<double, 5> days = {15, 45, 75, 106, 136};
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "reading " << i + 1);
        EXPECT_NEAR(points[i].cx(), lines[0] + days[i] * perDay, 1.0);
    }
}

// ---------------------------------------------------------------------------------------------
// Stripes and frame: bands alternate white and light blue between the grid lines, the lines
// stay grey over them, and the frame is navy on the grid's edges; the PDF shows the same.

namespace {

constexpr Rgb kStripeBlue = {210, 230, 255};
constexpr Rgb kNavy = {0, 0, 128};

void expectStripes(const pze2e::Pixels& pixels, const AxisMap& valueRow, const std::vector<double>& columns,
                   int tolerance) {
    // Between categories 1 and 2, 2 and 3, 3 and 4, and 5 and 6 every band's middle lies two and
    // a half units or more from both series' lines; between 1 and 2 and between 5 and 6 so does
    // every value line.
    for (const int between : {0, 1, 2, 4}) {
        const double x = 0.5 * (columns[std::size_t(between)] + columns[std::size_t(between) + 1]);
        for (int band = 0; band < 8; ++band) {
            SCOPED_TRACE(testing::Message() << "band " << band << " at column " << x);
            const Rgb& expected = band % 2 == 0 ? kWhite : kStripeBlue;
            const double y = valueRow.at(10.0 * band + 5.0);
            EXPECT_TRUE(pzprobe::colourNear(pixels, x, y, expected, tolerance, 0)) << rgbText(pixels, x, y);
        }
        // The value lines between the bands stay grey: grey ink centred on each band's edge.
        for (int line = 1; line < 8 && (between == 0 || between == 4); ++line) {
            SCOPED_TRACE(testing::Message() << "value line " << 10 * line << " at column " << x);
            const double y = valueRow.at(10.0 * line);
            const int r = static_cast<int>(std::lround(y));
            EXPECT_NEAR(inkCentre(pixels, true, static_cast<int>(std::lround(x)), r - 3, r + 3), y, 1.0);
        }
    }
    // The frame: navy along the top and the right edge of the grid, three units wide.
    for (const double f : {0.3, 0.5, 0.7}) {
        const double x = columns.front() + f * (columns.back() - columns.front());
        const double y = valueRow.at(80.0 * f);
        SCOPED_TRACE(testing::Message() << "frame at " << f);
        EXPECT_TRUE(pzprobe::colourNear(pixels, x, valueRow.at(80.0), kNavy, tolerance, 1));
        EXPECT_TRUE(pzprobe::colourNear(pixels, columns.back(), y, kNavy, tolerance, 1));
        // Beside the frame, inside the grid, the top band's blue (70 to 80 is band 7).
        EXPECT_TRUE(pzprobe::colourNear(pixels, x, valueRow.at(80.0) + 4.0, kStripeBlue, tolerance, 0))
            << rgbText(pixels, x, valueRow.at(80.0) + 4.0);
    }
}

} // namespace

TEST(AxisStyleExamples, StripesAlternateBetweenTheGridLinesInsideANavyFrame) {
    const pze2e::HostRun run = runExample("axis-style-stripes", "chart-grid-stripes.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());

    // The category lines across the picture's middle row: the y axis at category 1, the grid
    // lines of categories 2 to 5 and the frame's right edge at category 6.
    const std::vector<double> columns = linesAcross(png, false, png.height / 2, 5, png.width - 5);
    ASSERT_EQ(columns.size(), 6u) << testing::PrintToString(columns);
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_NEAR(columns[i] - columns[i - 1], (columns.back() - columns.front()) / 5.0, 1.0);

    // The value lines down the column between categories 4 and 5 (each an ink peak between the
    // bands), from the axis at 0 to the frame at 80.
    const int column = static_cast<int>(std::lround(0.5 * (columns[3] + columns[4])));
    double bottom = -1.0, top = -1.0;
    for (int y = png.height - 3; y > 0 && bottom < 0.0; --y)
        if (ink(png, column, y) > 100)
            bottom = inkCentre(png, true, column, y - 3, y + 2);
    for (int y = 2; y < png.height && top < 0.0; ++y)
        if (ink(png, column, y) > 100)
            top = inkCentre(png, true, column, y - 2, y + 3);
    ASSERT_GT(bottom, top + 200.0);
    AxisMap valueRow;
    valueRow.offset = bottom;
    valueRow.scale = (top - bottom) / 80.0;
    expectStripes(png, valueRow, columns, 8);

    // The PDF, rasterised, shows the same bands, lines and frame.
    const pze2e::Pixels page = pze2e::decode(pze2e::rasterisePdf(run.database / "chart-grid-stripes.pdf"), 400, 300);
    ASSERT_FALSE(page.empty());
    SCOPED_TRACE("PDF page");
    expectStripes(page, valueRow, columns, 16);
}

// ---------------------------------------------------------------------------------------------
// Legend inside the plot: one marker per series in its colour, in series order downwards,
// inside the plot's top left corner, on a white background that hides the grid under it.

TEST(AxisStyleExamples, TheInsideLegendStandsInThePlotsTopLeftCorner) {
    const pze2e::HostRun run = runExample("axis-style-legend", "chart-legend-inside.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels svg =
        pze2e::decode(pze2e::rasteriseSvg(run.database / "chart-legend-inside.svg"), 400, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(svg.empty());
    const std::array<Rgb, 3> colours = {kSeries1, kSeries2, kSeries3};
    const std::array<std::array<double, 4>, 3> values = {{{20, 35, 50, 70}, {15, 25, 40, 55}, {10, 20, 30, 45}}};
    for (const auto& [name, pixels] : {std::pair<const char*, const pze2e::Pixels*>{"PNG stream", &png},
                                       std::pair<const char*, const pze2e::Pixels*>{"SVG file", &svg}}) {
        SCOPED_TRACE(name);
        std::array<std::vector<Blob>, 3> bars, markers;
        for (std::size_t s = 0; s < 3; ++s) {
            bars[s] = blobsSized(*pixels, colours[s], 300, 100000);
            markers[s] = blobsSized(*pixels, colours[s], 20, 299);
            ASSERT_EQ(bars[s].size(), 4u) << "series " << s + 1;
            ASSERT_EQ(markers[s].size(), 1u) << "series " << s + 1;
        }
        // The value scale from the bars' tops, under their one-unit border.
        std::vector<double> vs, tops;
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t c = 0; c < 4; ++c) {
                vs.push_back(values[s][c]);
                tops.push_back(bars[s][c].top - 1.0);
            }
        const AxisMap row = fitMap(vs, tops);
        ASSERT_LT(row.scale, -2.0);
        // The y axis: the first dark column on the row of 90, where no label stands.
        const int row90 = static_cast<int>(std::lround(row.at(90)));
        int axis = 0;
        while (axis < pixels->width / 2 && ink(*pixels, axis + 1, row90) < 128)
            ++axis;
        ++axis;
        ASSERT_LT(axis, bars[0][0].left);

        const Blob& m1 = markers[0][0];
        const Blob& m2 = markers[1][0];
        const Blob& m3 = markers[2][0];
        EXPECT_LT(m1.cy(), m2.cy());
        EXPECT_LT(m2.cy(), m3.cy());
        EXPECT_NEAR(m2.cy() - m1.cy(), m3.cy() - m2.cy(), 1.0);
        for (const Blob* m : {&m1, &m2, &m3}) {
            EXPECT_NEAR(m->cx(), m1.cx(), 1.0);
            // Inside the plot: right of the y axis, below its top, above the first category's
            // tallest bar, and near the corner (within a fifth of the plot's width).
            EXPECT_GT(m->left, axis + 2);
            EXPECT_GT(m->top, row.at(100));
            EXPECT_LT(m->bottom, bars[0][0].top);
            EXPECT_LT(m->right - axis, 0.2 * (bars[2][3].right - axis));
        }
        // The legend's white background hides the value line of 80 between its border and the
        // markers; right of the legend, over the second category, the line shows.
        const double y80 = row.at(80);
        ASSERT_GT(y80, m1.top);
        ASSERT_LT(y80, m3.bottom + 6);
        EXPECT_TRUE(pzprobe::colourNear(*pixels, m1.left - 2, y80, kWhite, 0, 0)) << rgbText(*pixels, m1.left - 2, y80);
        EXPECT_TRUE(pzprobe::colourNear(*pixels, bars[1][1].cx(), y80, kGridGrey, 60, 1));
    }
    // Away from the texts the SVG's rendering is the stream's.
    EXPECT_LT(pze2e::differingShare(png, svg, 24, 2), 0.06);
}

// ---------------------------------------------------------------------------------------------
// Styles for all series, one series and one item, in a bar chart and a line chart.

namespace {

constexpr Rgb kGreen = {0, 160, 0};
constexpr Rgb kPurple = {128, 0, 128};
constexpr Rgb kBrown = {96, 48, 0};

// The left chart of the example: bars filled by series, series 2 by its style, item 3 of
// series 1 by its own, all bordered brown; the legend's markers below the plot.
void expectBarStyles(const pze2e::Pixels& left, bool probeBorders) {
    const std::vector<Blob> red = blobsSized(left, kSeries1, 300, 100000);
    ASSERT_FALSE(red.empty());
    // Bars stand on the x axis, legend markers below it.
    const int axisRow = red[0].bottom;
    auto above = [&](std::vector<Blob> blobs) {
        blobs.erase(std::remove_if(blobs.begin(), blobs.end(), [&](const Blob& b) { return b.top > axisRow; }),
                    blobs.end());
        return blobs;
    };
    auto below = [&](std::vector<Blob> blobs) {
        blobs.erase(std::remove_if(blobs.begin(), blobs.end(), [&](const Blob& b) { return b.top <= axisRow; }),
                    blobs.end());
        return blobs;
    };
    const std::vector<Blob> purple = blobsSized(left, kPurple, 300, 100000);
    const std::vector<Blob> green = above(blobsSized(left, kGreen, 20, 100000));
    const std::vector<Blob> yellow = above(blobsSized(left, kSeries3, 20, 100000));
    ASSERT_EQ(red.size(), 3u);
    ASSERT_EQ(purple.size(), 1u);
    ASSERT_EQ(green.size(), 4u);
    ASSERT_EQ(yellow.size(), 4u) << blobSizes(yellow);
    // Series 2 keeps none of its default blue, anywhere in the chart or its legend.
    EXPECT_TRUE(blobsSized(left, kSeries2, 10, 100000).empty());
    // The purple bar is series 1's bar of the third category: between the second and fourth
    // red bars, left of the third green bar.
    EXPECT_GT(purple[0].cx(), red[1].cx());
    EXPECT_LT(purple[0].cx(), red[2].cx());
    EXPECT_LT(purple[0].right, green[2].left + 4);
    EXPECT_GT(purple[0].right, green[1].right);

    // Brown borders on every bar of every series: beside each bar's left and right edges and
    // above its top.
    std::vector<const Blob*> all;
    for (const std::vector<Blob>* bars : {&red, &purple, &green, &yellow})
        for (const Blob& b : *bars)
            all.push_back(&b);
    for (const Blob* b : probeBorders ? all : std::vector<const Blob*>{}) {
        SCOPED_TRACE(testing::Message() << "bar at " << b->cx() << "," << b->cy());
        EXPECT_TRUE(pzprobe::colourNear(left, b->left - 1.0, b->cy(), kBrown, 24, 1)) << rgbText(left, b->left - 1.0, b->cy());
        EXPECT_TRUE(pzprobe::colourNear(left, b->right + 1.0, b->cy(), kBrown, 24, 1)) << rgbText(left, b->right + 1.0, b->cy());
        EXPECT_TRUE(pzprobe::colourNear(left, b->cx(), b->top - 1.0, kBrown, 24, 1)) << rgbText(left, b->cx(), b->top - 1.0);
    }

    // The legend below the plot: red, green and yellow markers (no purple one: an item's
    // style is not its series'), one column, centred under the bars.
    const std::vector<Blob> redMarkers = below(blobsSized(left, kSeries1, 20, 299));
    const std::vector<Blob> greenMarkers = below(blobsSized(left, kGreen, 20, 299));
    const std::vector<Blob> yellowMarkers = below(blobsSized(left, kSeries3, 20, 299));
    ASSERT_EQ(redMarkers.size(), 1u);
    ASSERT_EQ(greenMarkers.size(), 1u);
    ASSERT_EQ(yellowMarkers.size(), 1u);
    EXPECT_TRUE(below(blobsSized(left, kPurple, 20, 299)).empty());
    EXPECT_GT(redMarkers[0].top, axisRow + 10);
    EXPECT_LT(redMarkers[0].cy(), greenMarkers[0].cy());
    EXPECT_LT(greenMarkers[0].cy(), yellowMarkers[0].cy());
    EXPECT_NEAR(greenMarkers[0].cx(), redMarkers[0].cx(), 1.0);
    EXPECT_NEAR(yellowMarkers[0].cx(), redMarkers[0].cx(), 1.0);
}

// The right chart: squares in the series' colours at every item, a green line three units
// wide for series 2 between blue squares, and a purple diamond for item 4 of series 1.
void expectLineStyles(const pze2e::Pixels& right, int tolerance) {
    const std::array<std::array<double, 5>, 3> values = {{{20, 35, 30, 50, 45}, {10, 15, 25, 20, 30}, {5, 8, 6, 12, 10}}};
    const std::array<Rgb, 3> colours = {kSeries1, kSeries2, kSeries3};

    // The value lines of 60, 40 and 20 and the x axis down a column between categories 1 and 2
    // (a fifth of the way across the view), where no symbol stands.
    const std::vector<double> valueLines = linesAcross(right, true, right.width / 5, 2, right.height - 3);
    ASSERT_EQ(valueLines.size(), 4u) << testing::PrintToString(valueLines);
    AxisMap valueRow;
    valueRow.offset = valueLines.back();
    valueRow.scale = (valueLines.front() - valueLines.back()) / 60.0;
    EXPECT_NEAR(valueLines[1], valueRow.at(40), 0.75);
    EXPECT_NEAR(valueLines[2], valueRow.at(20), 0.75);
    // The category lines along the row of 55, above every item: the y axis at category 1,
    // then categories 2 to 5.
    const std::vector<double> columns =
        linesAcross(right, false, static_cast<int>(std::lround(valueRow.at(55))), 2, right.width - 3);
    ASSERT_EQ(columns.size(), 5u) << testing::PrintToString(columns);

    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t i = 0; i < 5; ++i) {
            const double x = columns[i];
            const double y = valueRow.at(values[s][i]);
            SCOPED_TRACE(testing::Message() << "series " << s + 1 << " item " << i + 1 << " at " << x << "," << y);
            if (s == 0 && i == 3) {
                // The diamond, 18 units from point to point: purple at its centre, at its side
                // and bottom points seven units out (beyond a ten-unit square) and where the
                // square would be red; not at the corner of its bounding square.
                for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {-7.0, 0.0}, {0.0, 7.0}, {3.0, 3.0}})
                    EXPECT_TRUE(pzprobe::colourNear(right, x + dx, y + dy, kPurple, tolerance, 0))
                        << dx << "," << dy << ": " << rgbText(right, x + dx, y + dy);
                EXPECT_FALSE(pzprobe::colourNear(right, x - 6.0, y - 6.0, kPurple, 60, 0));
                continue;
            }
            // A square ten units wide in the series' colour: its centre and four points three
            // units in from its corners (the lines through it are thinner than that).
            for (const double dx : {-3.0, 3.0})
                for (const double dy : {-3.0, 3.0})
                    EXPECT_TRUE(pzprobe::colourNear(right, x + dx, y + dy, colours[s], tolerance, 0))
                        << rgbText(right, x + dx, y + dy);
            EXPECT_FALSE(pzprobe::colourNear(right, x - 8.0, y - 8.0, colours[s], 60, 1));
        }
    }
    // Halfway between items 1 and 2: series 2's line green and three units thick, series 1's
    // in its own colour and one unit thin. A line's thickness down a column is the sum of its
    // coverage, read from the channel that is 0 in its colour and full in the white page.
    const double mid = 0.5 * (columns[0] + columns[1]);
    auto thickness = [&](double value, int channel) {
        const int centre = static_cast<int>(std::lround(valueRow.at(value)));
        double sum = 0.0;
        for (int y = centre - 6; y <= centre + 6; ++y)
            sum += 1.0 - right.channel(static_cast<int>(std::lround(mid)), y, channel) / 255.0;
        return sum;
    };
    // The lines rise from item 1 to item 2: 5 units over the category step for series 2, 15
    // for series 1, which thickens them down a column by the secant of their slope.
    const double step = columns[1] - columns[0];
    auto secant = [&](double rise) { return std::hypot(step, rise * valueRow.scale) / step; };
    EXPECT_NEAR(thickness(12.5, 0), 3.0 * secant(5.0), 0.4);
    EXPECT_NEAR(thickness(27.5, 2), 1.0 * secant(15.0), 0.4);
    EXPECT_TRUE(pzprobe::colourNear(right, mid, valueRow.at(12.5), kGreen, tolerance, 1));
    EXPECT_FALSE(pzprobe::colourNear(right, mid, valueRow.at(12.5), kSeries2, 72, 4));
    EXPECT_FALSE(pzprobe::colourNear(right, mid, valueRow.at(27.5), kGreen, 72, 4));
    EXPECT_FALSE(pzprobe::colourNear(right, mid, valueRow.at(6.5), kGreen, 72, 4));
}

} // namespace

TEST(AxisStyleExamples, EachStyleColoursExactlyWhatItNames) {
    const pze2e::HostRun run = runExample("axis-style-styles", "chart-styles.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 640, 300);
    const pze2e::Pixels page = pze2e::decode(pze2e::rasterisePdf(run.database / "chart-styles.pdf"), 640, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(page.empty());
    // The two views: 10 to 310 and 330 to 630 across, 10 to 290 down.
    {
        SCOPED_TRACE("bar chart, PNG stream");
        expectBarStyles(pze2e::crop(png, 10, 10, 310, 290), true);
    }
    {
        SCOPED_TRACE("line chart, PNG stream");
        expectLineStyles(pze2e::crop(png, 330, 10, 630, 290), 24);
    }
    {
        SCOPED_TRACE("bar chart, PDF page");
        // The page's rasteriser blends the borders into the small bars' fills: their colour is
        // probed in the stream alone.
        expectBarStyles(pze2e::crop(page, 10, 10, 310, 290), false);
    }
    {
        SCOPED_TRACE("line chart, PDF page");
        expectLineStyles(pze2e::crop(page, 330, 10, 630, 290), 40);
    }
}
