#include "macos/QuartzLongStrokes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

// cairo's stroker slows down with the summed height of the segments it has to scan, so one
// path of many tiny crossing segments (a noisy data series of 100,000 points over a few
// hundred pixels) takes seconds, yet a pixel can show no more of it than whether the line
// passes through it. Before such a path is stroked on a pixel surface, it is reduced along
// its main device axis in cells of an eighth of a device pixel:
// - a cell that the line crosses without turning back keeps its first, last, lowest and
//   highest points, in their own order (a smooth line stays exact within a pixel);
// - on lines up to two pixels wide, a cell where the line zig-zags over more than twice
//   its width is covered by the line from its lowest to its highest point across the whole
//   cell (any segment in it reaches over the cell), so such cells are filled as one band,
//   widened by the reach of the stroke, instead of being stroked segment by segment.
// Bands and the reduced line are painted as one coverage, so a translucent line does not
// darken where they meet. Short paths, dashed strokes (their pattern follows the length),
// curves and vector pages are stroked as they are.

namespace {

// Paths with fewer line points than this are never touched.
constexpr std::size_t kThinFromPoints = 1024;
constexpr double kCellWidth = 0.125; // device pixels
// Bands stand for lines up to two device pixels wide: wider pens show the shape of each
// turn, which a band's flat ends do not.
constexpr double kMaxBandHalfWidth = 1.0;

struct RunPoint {
    double x, y;          // user space, as the path holds them
    double along, across; // device space, along and across the cells
};

// One cell of a run: the points from first to last lie in it.
struct RunCell {
    double key = 0;
    std::size_t first = 0, last = 0, lowest = 0, highest = 0;
    int reversals = 0;
    double extent = 0; // across, with the segments in and out
    // Several points, all on one line across the cells (points set on whole pixels): the
    // cell's four telling points stroke exactly what all of them stroke, joins included.
    bool onOneLine = false;
};

// A band of zig-zag cells side by side, in device space along and across the cells.
struct Band {
    std::vector<double> starts, lows, highs; // per cell: along start, covered extent across
};

struct Thinning {
    bool alongX = true;
    double halfAlong = 0;  // half the line width, in device pixels along the cells
    double halfAcross = 0; // ... and across them
    bool roundJoins = false;
    std::vector<cairo_path_data_t> line; // user space
    std::vector<Band> bands;             // device space
    // The path's points' extents on the device.
    double left = 0, top = 0, right = 0, bottom = 0;
};

void addPoint(std::vector<cairo_path_data_t>& out, cairo_path_data_type_t type, double x, double y) {
    cairo_path_data_t header;
    header.header.type = type;
    header.header.length = 2;
    cairo_path_data_t point;
    point.point.x = x;
    point.point.y = y;
    out.push_back(header);
    out.push_back(point);
}

std::vector<RunCell> cellsOf(const std::vector<RunPoint>& run, std::size_t begin, std::size_t end) {
    std::vector<RunCell> cells;
    cells.reserve(end > begin ? end - begin : 0); // at most a cell a point, sized once
    const auto key = [&](std::size_t i) { return std::floor(run[i].along / kCellWidth); };
    while (begin < end) {
        RunCell cell;
        cell.key = key(begin);
        cell.first = cell.last = cell.lowest = cell.highest = begin;
        // The way the line came in counts: a cell it enters going up and leaves going down
        // has turned back once.
        int direction =
            (run[begin].across > run[begin - 1].across) - (run[begin].across < run[begin - 1].across);
        while (cell.last + 1 < end && key(cell.last + 1) == cell.key) {
            const std::size_t i = ++cell.last;
            if (run[i].across < run[cell.lowest].across)
                cell.lowest = i;
            if (run[i].across > run[cell.highest].across)
                cell.highest = i;
            const int step = (run[i].across > run[i - 1].across) - (run[i].across < run[i - 1].across);
            if (step != 0 && direction != 0 && step != direction)
                ++cell.reversals;
            if (step != 0)
                direction = step;
        }
        cell.onOneLine = cell.last > cell.first;
        for (std::size_t i = cell.first + 1; cell.onOneLine && i <= cell.last; ++i)
            cell.onOneLine = run[i].along == run[cell.first].along;
        // ... and so does the way it leaves; the segments in and out belong to its extent.
        const RunPoint& before = run[cell.first - 1];
        const RunPoint& after = run[cell.last + 1];
        const int leaving = (after.across > run[cell.last].across) - (after.across < run[cell.last].across);
        if (leaving != 0 && direction != 0 && leaving != direction)
            ++cell.reversals;
        cell.extent = std::max({run[cell.highest].across, before.across, after.across}) -
                      std::min({run[cell.lowest].across, before.across, after.across});
        cells.push_back(cell);
        begin = cell.last + 1;
    }
    return cells;
}

// The cells that become bands: those where a thin line turns back, and those it passes
// straight through between turns (within two cells on either side), over more than twice
// its width. A steep smooth line, which never turns, keeps its own points, and so does a
// lone turn: a band of one cell would stand for no more than the point itself, and would
// lose the join there.
std::vector<bool> zigZagCells(const Thinning& thinning, const std::vector<RunCell>& cells) {
    std::vector<bool> result(cells.size(), false);
    if (thinning.halfAlong < kCellWidth || thinning.halfAlong > kMaxBandHalfWidth)
        return result;
    const auto turns = [&](std::size_t c) { return c < cells.size() && cells[c].reversals >= 1; };
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const bool before = (c >= 1 && turns(c - 1)) || (c >= 2 && turns(c - 2));
        const bool after = turns(c + 1) || turns(c + 2);
        result[c] = !cells[c].onOneLine && cells[c].extent >= 4 * thinning.halfAcross &&
                    (turns(c) || (before && after));
    }
    const auto sideBySide = [&](std::size_t a, std::size_t b) {
        return result[a] && result[b] && std::fabs(cells[a].key - cells[b].key) == 1;
    };
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const bool alone =
            !(c >= 1 && sideBySide(c - 1, c)) && !(c + 1 < cells.size() && sideBySide(c, c + 1));
        if (alone && cells[c].first == cells[c].last)
            result[c] = false;
    }
    return result;
}

void addLine(Thinning& thinning, const RunPoint& point) {
    addPoint(thinning.line, CAIRO_PATH_LINE_TO, point.x, point.y);
}

// The cell's four telling points, in their own order, after the last one written.
void addCellPoints(Thinning& thinning, const std::vector<RunPoint>& run, const RunCell& cell,
                   std::size_t& written) {
    const std::size_t chosen[4] = {cell.first, std::min(cell.lowest, cell.highest),
                                   std::max(cell.lowest, cell.highest), cell.last};
    for (const std::size_t index : chosen) {
        if (index != written)
            addLine(thinning, run[index]);
        written = index;
    }
}

// Zig-zag cells next to each other join one band; each cell's extent takes in the ends of
// the segments that join it to its neighbours, so the band has no gap where the line
// jumps from one cell to the next.
void addBandCell(Thinning& thinning, const std::vector<RunPoint>& run, const std::vector<RunCell>& cells,
                 std::size_t c, bool continues) {
    const RunCell& cell = cells[c];
    double low = run[cell.lowest].across;
    double high = run[cell.highest].across;
    const auto takeIn = [&](double across) {
        low = std::min(low, across);
        high = std::max(high, across);
    };
    if (continues)
        takeIn(run[cells[c - 1].last].across);
    if (c + 1 < cells.size() && cells[c + 1].key == cell.key + (continues ? cell.key - cells[c - 1].key : 1))
        takeIn(run[cells[c + 1].first].across);
    if (!continues)
        thinning.bands.emplace_back();
    Band& band = thinning.bands.back();
    band.starts.push_back(cell.key * kCellWidth);
    band.lows.push_back(low);
    band.highs.push_back(high);
}

void thinRun(Thinning& thinning, const std::vector<RunPoint>& run) {
    const std::size_t n = run.size();
    if (n <= 8) {
        for (std::size_t i = 1; i < n; ++i)
            addLine(thinning, run[i]);
        return;
    }
    // The first and last segments stay as they are, so caps and the joins with whatever
    // comes before and after are exact.
    addLine(thinning, run[1]);
    std::size_t written = 1;
    const std::vector<RunCell> cells = cellsOf(run, 2, n - 2);
    const std::vector<bool> zigZags = zigZagCells(thinning, cells);
    bool inBand = false;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const RunCell& cell = cells[c];
        if (!zigZags[c]) {
            if (inBand)
                addPoint(thinning.line, CAIRO_PATH_MOVE_TO, run[written].x, run[written].y);
            inBand = false;
            addCellPoints(thinning, run, cell, written);
            continue;
        }
        // A band goes on only while its cells follow each other in one direction.
        const bool continues =
            inBand && std::fabs(cell.key - cells[c - 1].key) == 1 &&
            (c < 2 || !zigZags[c - 2] || cell.key - cells[c - 1].key == cells[c - 1].key - cells[c - 2].key);
        if (!continues) {
            if (inBand)
                addPoint(thinning.line, CAIRO_PATH_MOVE_TO, run[written].x, run[written].y);
            if (cell.first != written)
                addLine(thinning, run[cell.first]);
        }
        addBandCell(thinning, run, cells, c, continues);
        written = cell.last;
        inBand = true;
    }
    if (inBand)
        addPoint(thinning.line, CAIRO_PATH_MOVE_TO, run[written].x, run[written].y);
    for (const std::size_t index : {n - 2, n - 1})
        if (index != written)
            addLine(thinning, run[index]);
}

bool onPixels(cairo_t* cairo) {
    return cairo_surface_get_type(cairo_get_group_target(cairo)) == CAIRO_SURFACE_TYPE_IMAGE;
}

std::size_t linePoints(const cairo_path_t* path) {
    std::size_t count = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        count += path->data[i].header.type == CAIRO_PATH_LINE_TO ? 1 : 0;
    return count;
}

// The reduced line (user space) and the bands (device space) of the path.
Thinning thinned(cairo_t* cairo, const cairo_path_t* path) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo, &toDevice);
    Thinning thinning;
    // The main axis is the one the line travels less along (a data series moves steadily
    // along its category axis and back and forth along its values); one axis for the whole
    // path, so that all its bands wind the same way.
    double travelX = 0, travelY = 0;
    double lastX = 0, lastY = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        for (int p = 1; p < path->data[i].header.length; ++p) {
            double x = path->data[i + p].point.x;
            double y = path->data[i + p].point.y;
            cairo_matrix_transform_point(&toDevice, &x, &y);
            if (i > 0) {
                travelX += std::fabs(x - lastX);
                travelY += std::fabs(y - lastY);
                thinning.left = std::min(thinning.left, x);
                thinning.top = std::min(thinning.top, y);
                thinning.right = std::max(thinning.right, x);
                thinning.bottom = std::max(thinning.bottom, y);
            } else {
                thinning.left = thinning.right = x;
                thinning.top = thinning.bottom = y;
            }
            lastX = x;
            lastY = y;
        }
    }
    thinning.alongX = travelX <= travelY;
    // Half the pen's device extent along x and along y.
    const double half = cairo_get_line_width(cairo) / 2;
    const double halfX = half * std::hypot(toDevice.xx, toDevice.xy);
    const double halfY = half * std::hypot(toDevice.yx, toDevice.yy);
    thinning.halfAlong = thinning.alongX ? halfX : halfY;
    thinning.halfAcross = thinning.alongX ? halfY : halfX;
    thinning.roundJoins = cairo_get_line_join(cairo) == CAIRO_LINE_JOIN_ROUND;

    const auto runPoint = [&](const cairo_path_data_t& p) {
        double x = p.point.x;
        double y = p.point.y;
        cairo_matrix_transform_point(&toDevice, &x, &y);
        return thinning.alongX ? RunPoint{p.point.x, p.point.y, x, y} : RunPoint{p.point.x, p.point.y, y, x};
    };
    // A run holds at most every point of the path, and the reduced line about as many
    // elements as the path: both sized once, not grown point by point (a long path's
    // buffers are fresh pages, which every doubling would fault in again).
    std::vector<RunPoint> run;
    run.reserve(static_cast<std::size_t>(path->num_data) / 2);
    thinning.line.reserve(static_cast<std::size_t>(path->num_data));
    RunPoint subpathStart{};
    const auto endRun = [&] {
        if (run.size() >= 2)
            thinRun(thinning, run);
    };
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* element = &path->data[i];
        switch (element->header.type) {
        case CAIRO_PATH_MOVE_TO:
            endRun();
            subpathStart = runPoint(element[1]);
            run.assign(1, subpathStart);
            addPoint(thinning.line, CAIRO_PATH_MOVE_TO, subpathStart.x, subpathStart.y);
            break;
        case CAIRO_PATH_LINE_TO:
            run.push_back(runPoint(element[1]));
            break;
        case CAIRO_PATH_CURVE_TO:
            endRun();
            thinning.line.insert(thinning.line.end(), element, element + element->header.length);
            run.assign(1, runPoint(element[3]));
            break;
        case CAIRO_PATH_CLOSE_PATH:
            endRun();
            thinning.line.push_back(*element);
            run.assign(1, subpathStart);
            break;
        }
    }
    endRun();
    return thinning;
}

// A stroke reaches half its width past its points, so each cell of a band also shows what
// the cells within that reach show (about half of it in effect: the points lie all over
// their cells, not on their edges); round joins also reach past the highest and lowest
// points, by as much as the pen's circle has at that distance.
void widenByReach(const Thinning& thinning, Band& band) {
    const auto reach =
        static_cast<std::size_t>(std::max(0L, std::lround(thinning.halfAlong / kCellWidth) - 1));
    const double round = thinning.roundJoins ? thinning.halfAcross : 0;
    const std::size_t n = band.starts.size();
    std::vector<double> lows(n), highs(n);
    for (std::size_t k = 0; k < n; ++k) {
        lows[k] = band.lows[k] - round;
        highs[k] = band.highs[k] + round;
        const std::size_t first = k > reach ? k - reach : 0;
        const std::size_t last = std::min(n - 1, k + reach);
        for (std::size_t j = first; j <= last; ++j) {
            const double distance =
                static_cast<double>(j > k ? j - k : k - j) * kCellWidth / thinning.halfAlong;
            const double grow = round * std::sqrt(std::max(0.0, 1.0 - distance * distance));
            lows[k] = std::min(lows[k], band.lows[j] - grow);
            highs[k] = std::max(highs[k], band.highs[j] + grow);
        }
    }
    band.lows.swap(lows);
    band.highs.swap(highs);
}

// One band as a polygon in device space: along its cells' low sides, back along their high
// sides; the ends reach half a line width further, as the stroke did.
void addBandPath(cairo_t* cairo, const Thinning& thinning, const Band& band) {
    std::vector<std::size_t> order(band.starts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = band.starts.front() <= band.starts.back() ? i : order.size() - 1 - i;
    const auto point = [&](double along, double across) {
        if (thinning.alongX)
            cairo_line_to(cairo, along, across);
        else
            cairo_line_to(cairo, across, along);
    };
    const auto from = [&](std::size_t k) {
        return band.starts[order[k]] - (k == 0 ? thinning.halfAlong : 0);
    };
    const auto to = [&](std::size_t k) {
        return band.starts[order[k]] + kCellWidth + (k + 1 == order.size() ? thinning.halfAlong : 0);
    };
    cairo_new_sub_path(cairo);
    for (std::size_t k = 0; k < order.size(); ++k) {
        point(from(k), band.lows[order[k]]);
        point(to(k), band.lows[order[k]]);
    }
    for (std::size_t k = order.size(); k-- > 0;) {
        point(to(k), band.highs[order[k]]);
        point(from(k), band.highs[order[k]]);
    }
    cairo_close_path(cairo);
}

// ---- pieces
//
// cairo's scan converter keeps the edges that cross a row in order, and pays for every
// crossing of two of them: a line that crosses itself all over costs the square of its
// points in one stroke. The reduced line is stroked in pieces that scan a bounded number of
// rows each, so each piece pays only for its own crossings. Pieces meet before a figure or
// at a vertex whose two segments are longer than the pen needs: each of the two takes the
// join there, the one before it with a short stretch of the segment out, the one after it
// with a short stretch of the segment in, and ends with a cap that lies inside that
// segment's stroke, so the pieces together cover what the line covers. Their coverage is
// gathered as PieceCoverage tells. Closed figures and curves are never cut.

// Device rows a piece may scan, summed over its segments (each counts at least one): a
// data series stays one piece, a scribble over the whole page is cut every few hundred
// points.
constexpr double kPieceRows = 65536;

// Where two pieces meet: before a figure (a MOVE_TO element; figures are stroked apart
// anyway), or at a vertex (the LINE_TO element that ends at it), with the points a short
// stretch back along the segment in and forward along the segment out.
struct LineCut {
    std::size_t element = 0;
    bool atVertex = false;
    double backX = 0, backY = 0;
    double forwardX = 0, forwardY = 0;
};

// Whether each element belongs to a figure that closes.
std::vector<bool> closedFigures(const std::vector<cairo_path_data_t>& line) {
    std::vector<bool> closed(line.size(), false);
    std::size_t figure = 0;
    for (std::size_t i = 0; i < line.size(); i += static_cast<std::size_t>(line[i].header.length)) {
        if (line[i].header.type == CAIRO_PATH_MOVE_TO)
            figure = i;
        else if (line[i].header.type == CAIRO_PATH_CLOSE_PATH)
            std::fill(closed.begin() + static_cast<std::ptrdiff_t>(figure),
                      closed.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
    }
    return closed;
}

// The device rows an element spans from the current point (x, y) over its own points (a
// close goes back to the figure's start).
double deviceRows(const cairo_matrix_t& toDevice, const cairo_path_data_t* element, double x, double y,
                  double startX, double startY) {
    const auto deviceY = [&](double px, double py) { return toDevice.yx * px + toDevice.yy * py; };
    double low = deviceY(x, y), high = low;
    const auto take = [&](double px, double py) {
        low = std::min(low, deviceY(px, py));
        high = std::max(high, deviceY(px, py));
    };
    for (int p = 1; p < element->header.length; ++p)
        take(element[p].point.x, element[p].point.y);
    if (element->header.type == CAIRO_PATH_CLOSE_PATH)
        take(startX, startY);
    return high - low;
}

std::vector<LineCut> planCuts(cairo_t* cairo, const std::vector<cairo_path_data_t>& line) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo, &toDevice);
    const double half = cairo_get_line_width(cairo) / 2;
    // The stretch each piece takes of the other's segment: the pen's half width, and never
    // less than half a device pixel, so that it keeps the segment's direction.
    const double scale = std::max(std::hypot(toDevice.xx, toDevice.yx), std::hypot(toDevice.xy, toDevice.yy));
    const double stretch = std::max(half, scale > 0 ? 0.5 / scale : half);
    // A segment holds the stretch and, but for flat caps, the cap beyond it.
    const double least = stretch + (cairo_get_line_cap(cairo) == CAIRO_LINE_CAP_BUTT ? 0 : half);
    const std::vector<bool> closed = closedFigures(line);
    const auto isLine = [&](std::size_t i) {
        return i < line.size() && line[i].header.type == CAIRO_PATH_LINE_TO;
    };

    std::vector<LineCut> cuts;
    double rows = 0;
    double lastX = 0, lastY = 0;   // the point before the current one
    double x = 0, y = 0;           // the current point
    double startX = 0, startY = 0; // the figure's first point
    for (std::size_t i = 0; i < line.size(); i += static_cast<std::size_t>(line[i].header.length)) {
        const cairo_path_data_t* element = &line[i];
        const int length = element->header.length;
        if (element->header.type == CAIRO_PATH_MOVE_TO) {
            if (rows >= kPieceRows && i > 0) {
                cuts.push_back(LineCut{i, false, 0, 0, 0, 0});
                rows = 0;
            }
            startX = element[1].point.x;
            startY = element[1].point.y;
        } else {
            rows += deviceRows(toDevice, element, x, y, startX, startY) + 1;
        }
        lastX = x;
        lastY = y;
        x = length > 1 ? element[length - 1].point.x : startX;
        y = length > 1 ? element[length - 1].point.y : startY;
        const std::size_t next = i + static_cast<std::size_t>(length);
        if (rows < kPieceRows || !isLine(i) || !isLine(next) || closed[i])
            continue;
        const double inLength = std::hypot(x - lastX, y - lastY);
        const double outX = line[next + 1].point.x - x, outY = line[next + 1].point.y - y;
        const double outLength = std::hypot(outX, outY);
        if (!(inLength >= least && inLength > 0 && outLength >= least && outLength > 0))
            continue;
        cuts.push_back(LineCut{i, true, x + (lastX - x) * stretch / inLength,
                               y + (lastY - y) * stretch / inLength, x + outX * stretch / outLength,
                               y + outY * stretch / outLength});
        rows = 0;
    }
    return cuts;
}

void strokeElements(cairo_t* cairo, std::vector<cairo_path_data_t>& elements) {
    cairo_path_t path{CAIRO_STATUS_SUCCESS, elements.data(), static_cast<int>(elements.size())};
    cairo_new_path(cairo);
    cairo_append_path(cairo, &path);
    cairo_stroke(cairo);
}

// Device pixels from x0, y0 up to x1, y1 (not included).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox within(const PixelBox& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
};

PixelBox pixelsAround(double left, double top, double right, double bottom, double reach) {
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return {whole(std::floor(left - reach)), whole(std::floor(top - reach)),
            whole(std::ceil(right + reach)) + 1, whole(std::ceil(bottom + reach)) + 1};
}

// ---- bands
//
// Bands are unions of thin rectangles (a cell's width by its covered extent) that stand for
// many crossing passes of a line, so cairo's fill of them scans a staircase of long steps, and
// its tessellation of axis-aligned paths pays for every edge it passes: a series drawn a
// hundred times over the same pixels costs minutes. Their coverage is worked out here instead:
// the area each pixel has under the union of all bands' rectangles, slab by slab along x.

// One band's cells in the order of their place along the cells, each with the extent it
// covers along (the end cells reach half a line width further, as the stroke did) and across.
class BandCells {
public:
    BandCells(const Thinning& thinning, const Band& band)
        : mBand(&band), mHalf(thinning.halfAlong), mRising(band.starts.front() <= band.starts.back()) {}
    std::size_t size() const { return mBand->starts.size(); }
    double from(std::size_t k) const { return mBand->starts[cell(k)] - (k == 0 ? mHalf : 0); }
    double to(std::size_t k) const {
        return mBand->starts[cell(k)] + kCellWidth + (k + 1 == size() ? mHalf : 0);
    }
    double low(std::size_t k) const { return mBand->lows[cell(k)]; }
    double high(std::size_t k) const { return mBand->highs[cell(k)]; }

private:
    std::size_t cell(std::size_t k) const { return mRising ? k : size() - 1 - k; }
    const Band* mBand; // not owned
    double mHalf;
    bool mRising;
};

// The bands' coverage as an A8 mask over the pixels they touch within the clip. The slabs
// come in order along the cells, so only the few lines of pixels across them that the
// current slab reaches are summed at a time; each is written to the mask once no later slab
// can reach it.
class BandMask {
public:
    BandMask(cairo_t* cairo, const Thinning& thinning) : mAlongX(thinning.alongX) {
        for (const Band& band : thinning.bands)
            if (!band.starts.empty())
                mCells.emplace_back(thinning, band);
        if (mCells.empty())
            return;
        double first = mCells.front().from(0), last = mCells.front().to(0);
        double low = mCells.front().low(0), high = mCells.front().high(0);
        for (const BandCells& cells : mCells) {
            first = std::min(first, cells.from(0));
            last = std::max(last, cells.to(cells.size() - 1));
            for (std::size_t k = 0; k < cells.size(); ++k) {
                low = std::min(low, cells.low(k));
                high = std::max(high, cells.high(k));
            }
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
        cairo_restore(cairo);
        const PixelBox bands =
            mAlongX ? pixelsAround(first, low, last, high, 0) : pixelsAround(low, first, high, last, 0);
        mBox = bands.within(pixelsAround(x1, y1, x2, y2, 0));
        if (mBox.empty())
            return;
        mMask = cairo_image_surface_create(CAIRO_FORMAT_A8, mBox.x1 - mBox.x0, mBox.y1 - mBox.y0);
        if (cairo_surface_status(mMask) != CAIRO_STATUS_SUCCESS)
            return;
        mFirstLine = mAlongX ? mBox.x0 : mBox.y0;
        sweep();
        writeLinesBefore(std::numeric_limits<int>::max());
        cairo_surface_mark_dirty(mMask);
    }
    ~BandMask() {
        if (mMask != nullptr)
            cairo_surface_destroy(mMask);
    }
    BandMask(const BandMask&) = delete;
    BandMask& operator=(const BandMask&) = delete;

    // The context's source through the coverage.
    void paint(cairo_t* cairo) const {
        if (mMask == nullptr || cairo_surface_status(mMask) != CAIRO_STATUS_SUCCESS)
            return;
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_mask_surface(cairo, mMask, mBox.x0, mBox.y0);
        cairo_restore(cairo);
    }

private:
    // Along the cells from one cell edge to the next, all bands at once (each band covers one
    // extent across at any place along it): in each slab the union of the bands over it is
    // added to the pixels by the area it covers of each.
    void sweep() {
        std::vector<std::size_t> order(mCells.size());
        for (std::size_t b = 0; b < order.size(); ++b)
            order[b] = b;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return mCells[a].from(0) < mCells[b].from(0); });
        struct Open {
            std::size_t band, cell;
        };
        std::vector<Open> open;
        std::vector<std::pair<double, double>> spans;
        std::size_t waiting = 0; // the next band in order to open
        double at = mCells[order[0]].from(0);
        while (waiting < order.size() || !open.empty()) {
            for (; waiting < order.size() && mCells[order[waiting]].from(0) <= at; ++waiting)
                open.push_back({order[waiting], 0});
            if (open.empty()) {
                at = mCells[order[waiting]].from(0);
                continue;
            }
            double end = waiting < order.size() ? mCells[order[waiting]].from(0) : HUGE_VAL;
            spans.clear();
            for (const Open& o : open) {
                end = std::min(end, mCells[o.band].to(o.cell));
                spans.emplace_back(mCells[o.band].low(o.cell), mCells[o.band].high(o.cell));
            }
            std::sort(spans.begin(), spans.end());
            addSlab(at, end, spans);
            at = end;
            // Every band whose cell ends here moves on to its next cell, or closes.
            for (std::size_t i = open.size(); i-- > 0;) {
                Open& o = open[i];
                if (mCells[o.band].to(o.cell) > at)
                    continue;
                if (++o.cell == mCells[o.band].size()) {
                    o = open.back();
                    open.pop_back();
                }
            }
        }
    }

    void addSlab(double from, double to, const std::vector<std::pair<double, double>>& sorted) {
        const int alongFirst = mAlongX ? mBox.x0 : mBox.y0, alongEnd = mAlongX ? mBox.x1 : mBox.y1;
        from = std::max(from, static_cast<double>(alongFirst));
        to = std::min(to, static_cast<double>(alongEnd));
        if (!(to > from))
            return;
        writeLinesBefore(static_cast<int>(std::floor(from)));
        double low = sorted.front().first, high = sorted.front().second;
        for (std::size_t i = 1; i <= sorted.size(); ++i) {
            if (i < sorted.size() && sorted[i].first <= high) {
                high = std::max(high, sorted[i].second);
                continue;
            }
            addSpan(from, to, low, high);
            if (i < sorted.size()) {
                low = sorted[i].first;
                high = sorted[i].second;
            }
        }
    }

    // Adds the area the span covers of each pixel: from..to along, low..high across.
    void addSpan(double from, double to, double low, double high) {
        const int acrossFirst = mAlongX ? mBox.y0 : mBox.x0, acrossEnd = mAlongX ? mBox.y1 : mBox.x1;
        low = std::max(low, static_cast<double>(acrossFirst));
        high = std::min(high, static_cast<double>(acrossEnd));
        if (!(high > low))
            return;
        for (int p = static_cast<int>(std::floor(from)); p < to; ++p) {
            const double wide = std::min(to, p + 1.0) - std::max(from, static_cast<double>(p));
            std::vector<float>& line = lineAt(p);
            for (int q = static_cast<int>(std::floor(low)); q < high; ++q) {
                const double tall = std::min(high, q + 1.0) - std::max(low, static_cast<double>(q));
                line[static_cast<std::size_t>(q - acrossFirst)] += static_cast<float>(wide * tall);
            }
        }
    }

    // The sums of the line of pixels at p along, started when first reached.
    std::vector<float>& lineAt(int p) {
        const std::size_t across = static_cast<std::size_t>(mAlongX ? mBox.y1 - mBox.y0 : mBox.x1 - mBox.x0);
        while (mFirstLine + static_cast<int>(mLines.size()) <= p)
            mLines.emplace_back(across, 0.0f);
        return mLines[static_cast<std::size_t>(p - mFirstLine)];
    }

    // Writes to the mask every line before p along, which no slab reaches any more.
    void writeLinesBefore(int p) {
        unsigned char* bytes = cairo_image_surface_get_data(mMask);
        const auto stride = static_cast<std::ptrdiff_t>(cairo_image_surface_get_stride(mMask));
        for (; !mLines.empty() && mFirstLine < p; ++mFirstLine) {
            const std::vector<float>& line = mLines.front();
            for (std::size_t q = 0; q < line.size(); ++q) {
                const auto alpha = static_cast<unsigned char>(std::lround(std::min(1.0f, line[q]) * 255.0f));
                const std::ptrdiff_t along = mFirstLine - (mAlongX ? mBox.x0 : mBox.y0);
                const auto across = static_cast<std::ptrdiff_t>(q);
                bytes[mAlongX ? across * stride + along : along * stride + across] = alpha;
            }
            mLines.pop_front();
        }
        if (mLines.empty())
            mFirstLine = std::max(mFirstLine, p);
    }

    bool mAlongX;
    std::vector<BandCells> mCells;
    PixelBox mBox;
    cairo_surface_t* mMask = nullptr;      // owned
    std::deque<std::vector<float>> mLines; // sums not yet written, from mFirstLine on
    int mFirstLine = 0;
};

// Fills the bands with the current source, as one coverage of their union. Without
// antialiasing a pixel is in or out, and cairo decides that for the bands' outline itself.
void fillBands(cairo_t* cairo, Thinning& thinning) {
    if (thinning.bands.empty())
        return;
    for (Band& band : thinning.bands)
        widenByReach(thinning, band);
    if (cairo_get_antialias(cairo) != CAIRO_ANTIALIAS_NONE) {
        BandMask(cairo, thinning).paint(cairo);
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);
    cairo_new_path(cairo);
    for (const Band& band : thinning.bands)
        addBandPath(cairo, thinning, band);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cairo);
    cairo_set_matrix(cairo, &current);
}

// The coverage of a line stroked in pieces: each piece is stroked alone into a scratch mask,
// and the line keeps, for every pixel, the most that any piece covers of it. A piece that
// goes over another again (a series drawn back and forth over the same pixels) so adds
// nothing, as in one stroke; pieces that cross cover their pixels' edges a little less
// than one stroke would. Both masks span the pixels the line can reach within the clip.
class PieceCoverage {
public:
    PieceCoverage(cairo_t* cairo, const Thinning& thinning) {
        cairo_get_matrix(cairo, &mToDevice);
        const double half = cairo_get_line_width(cairo) / 2;
        const double scale =
            std::max(std::hypot(mToDevice.xx, mToDevice.yx), std::hypot(mToDevice.xy, mToDevice.yy));
        // Miter joins reach furthest; square caps reach a half diagonal; antialiasing a pixel.
        const double joins =
            cairo_get_line_join(cairo) == CAIRO_LINE_JOIN_MITER ? cairo_get_miter_limit(cairo) : 1;
        mReach = half * scale * std::max(joins, std::sqrt(2.0)) + 2;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
        cairo_restore(cairo);
        mBox = pixelsAround(thinning.left, thinning.top, thinning.right, thinning.bottom, mReach)
                   .within(pixelsAround(x1, y1, x2, y2, 0));
        if (mBox.empty())
            return;
        mCoverage = newMask();
        mScratch = newMask();
        if (mCoverage == nullptr || mScratch == nullptr)
            return;
        mPen = cairo_create(mScratch);
        cairo_set_matrix(mPen, &mToDevice);
        cairo_set_line_width(mPen, cairo_get_line_width(cairo));
        cairo_set_line_cap(mPen, cairo_get_line_cap(cairo));
        cairo_set_line_join(mPen, cairo_get_line_join(cairo));
        cairo_set_miter_limit(mPen, cairo_get_miter_limit(cairo));
        cairo_set_tolerance(mPen, cairo_get_tolerance(cairo));
        cairo_set_antialias(mPen, cairo_get_antialias(cairo));
    }
    ~PieceCoverage() {
        if (mPen != nullptr)
            cairo_destroy(mPen);
        for (cairo_surface_t* mask : {mCoverage, mScratch})
            if (mask != nullptr)
                cairo_surface_destroy(mask);
    }
    PieceCoverage(const PieceCoverage&) = delete;
    PieceCoverage& operator=(const PieceCoverage&) = delete;

    // False when the masks could not be made: the caller then strokes the line as it is. (A
    // line wholly outside the clip needs no masks.)
    bool ready() const { return mPen != nullptr || mBox.empty(); }

    void add(std::vector<cairo_path_data_t>& piece) {
        if (mPen == nullptr)
            return;
        const PixelBox box = piecePixels(piece);
        if (box.empty())
            return;
        clear(box);
        strokeElements(mPen, piece);
        keepMost(box);
    }

    // The bands go onto the coverage as they would onto the line's own.
    void fill(Thinning& thinning, cairo_t* cairo) {
        if (mCoverage == nullptr || thinning.bands.empty())
            return;
        cairo_t* bands = cairo_create(mCoverage);
        cairo_set_tolerance(bands, cairo_get_tolerance(cairo));
        cairo_set_antialias(bands, cairo_get_antialias(cairo));
        cairo_set_source_rgba(bands, 0, 0, 0, 1);
        fillBands(bands, thinning);
        cairo_destroy(bands);
    }

    // The context's source through the coverage, once.
    void paint(cairo_t* cairo) {
        if (mCoverage == nullptr)
            return;
        cairo_surface_set_device_offset(mCoverage, 0, 0);
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_mask_surface(cairo, mCoverage, mBox.x0, mBox.y0);
        cairo_restore(cairo);
    }

private:
    // A cleared mask of the box whose device offset puts device pixels where they belong.
    cairo_surface_t* newMask() const {
        cairo_surface_t* mask =
            cairo_image_surface_create(CAIRO_FORMAT_A8, mBox.x1 - mBox.x0, mBox.y1 - mBox.y0);
        if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(mask);
            return nullptr;
        }
        cairo_surface_set_device_offset(mask, -mBox.x0, -mBox.y0);
        return mask;
    }

    PixelBox piecePixels(const std::vector<cairo_path_data_t>& piece) const {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        for (std::size_t i = 0; i < piece.size(); i += static_cast<std::size_t>(piece[i].header.length)) {
            for (int p = 1; p < piece[i].header.length; ++p) {
                double x = piece[i + static_cast<std::size_t>(p)].point.x;
                double y = piece[i + static_cast<std::size_t>(p)].point.y;
                cairo_matrix_transform_point(&mToDevice, &x, &y);
                left = first ? x : std::min(left, x);
                top = first ? y : std::min(top, y);
                right = first ? x : std::max(right, x);
                bottom = first ? y : std::max(bottom, y);
                first = false;
            }
        }
        return first ? PixelBox{} : pixelsAround(left, top, right, bottom, mReach).within(mBox);
    }

    // The mask's bytes of the box's row y, from the box's left edge.
    unsigned char* row(cairo_surface_t* mask, const PixelBox& box, int y) const {
        return cairo_image_surface_get_data(mask) +
               static_cast<std::ptrdiff_t>(y - mBox.y0) * cairo_image_surface_get_stride(mask) +
               (box.x0 - mBox.x0);
    }

    void clear(const PixelBox& box) {
        cairo_surface_flush(mScratch);
        const auto width = static_cast<std::size_t>(box.x1 - box.x0);
        for (int y = box.y0; y < box.y1; ++y)
            std::fill_n(row(mScratch, box, y), width, 0);
        cairo_surface_mark_dirty_rectangle(mScratch, box.x0 - mBox.x0, box.y0 - mBox.y0, box.x1 - box.x0,
                                           box.y1 - box.y0);
    }

    void keepMost(const PixelBox& box) {
        cairo_surface_flush(mScratch);
        cairo_surface_flush(mCoverage);
        const auto width = static_cast<std::size_t>(box.x1 - box.x0);
        for (int y = box.y0; y < box.y1; ++y) {
            const unsigned char* from = row(mScratch, box, y);
            unsigned char* to = row(mCoverage, box, y);
            for (std::size_t x = 0; x < width; ++x)
                to[x] = std::max(to[x], from[x]);
        }
        cairo_surface_mark_dirty_rectangle(mCoverage, box.x0 - mBox.x0, box.y0 - mBox.y0, box.x1 - box.x0,
                                           box.y1 - box.y0);
    }

    cairo_matrix_t mToDevice{};
    double mReach = 0;
    PixelBox mBox;
    cairo_surface_t* mCoverage = nullptr; // owned
    cairo_surface_t* mScratch = nullptr;  // owned
    cairo_t* mPen = nullptr;              // owned: strokes into the scratch mask
};

// Each piece: the stretch of the segment into the vertex it starts at, its own elements up to
// the next cut, and the stretch of the segment out of the vertex it ends at.
template <class Stroke>
void forEachPiece(std::vector<cairo_path_data_t>& line, const std::vector<LineCut>& cuts, Stroke stroke) {
    std::vector<cairo_path_data_t> piece;
    std::size_t from = 0;
    for (std::size_t k = 0; k <= cuts.size(); ++k) {
        piece.clear();
        if (k > 0 && cuts[k - 1].atVertex) {
            const LineCut& before = cuts[k - 1];
            addPoint(piece, CAIRO_PATH_MOVE_TO, before.backX, before.backY);
            addPoint(piece, CAIRO_PATH_LINE_TO, line[before.element + 1].point.x,
                     line[before.element + 1].point.y);
        }
        const bool endsAtVertex = k < cuts.size() && cuts[k].atVertex;
        const std::size_t to = k == cuts.size() ? line.size() : cuts[k].element + (endsAtVertex ? 2 : 0);
        piece.insert(piece.end(), line.begin() + static_cast<std::ptrdiff_t>(from),
                     line.begin() + static_cast<std::ptrdiff_t>(to));
        if (endsAtVertex)
            addPoint(piece, CAIRO_PATH_LINE_TO, cuts[k].forwardX, cuts[k].forwardY);
        stroke(piece);
        from = to;
    }
}

// The line in pieces and the bands, through one coverage.
void paintPieces(cairo_t* cairo, Thinning& thinning, const std::vector<LineCut>& cuts) {
    PieceCoverage coverage(cairo, thinning);
    if (!coverage.ready()) {
        // No memory for the masks: the line in one stroke, slow but whole.
        strokeElements(cairo, thinning.line);
        fillBands(cairo, thinning);
        return;
    }
    forEachPiece(thinning.line, cuts, [&](std::vector<cairo_path_data_t>& piece) { coverage.add(piece); });
    coverage.fill(thinning, cairo);
    coverage.paint(cairo);
    cairo_new_path(cairo);
}

// A solid source that covers what it paints: the line and its bands may be painted one after
// the other.
bool opaqueSource(cairo_t* cairo) {
    double red = 0, green = 0, blue = 0, alpha = 0;
    cairo_pattern_t* source = cairo_get_source(cairo);
    return cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID &&
           cairo_pattern_get_rgba(source, &red, &green, &blue, &alpha) == CAIRO_STATUS_SUCCESS &&
           alpha >= 1.0;
}

} // namespace

bool strokeLongPath(cairo_t* cairo) {
    if (!onPixels(cairo) || cairo_get_dash_count(cairo) > 0)
        return false;
    cairo_path_t* path = cairo_copy_path(cairo);
    if (path->status != CAIRO_STATUS_SUCCESS || linePoints(path) < kThinFromPoints) {
        cairo_path_destroy(path);
        return false;
    }
    Thinning thinning = thinned(cairo, path);
    cairo_path_destroy(path);
    const std::vector<LineCut> cuts = planCuts(cairo, thinning.line);
    if (!cuts.empty()) {
        paintPieces(cairo, thinning, cuts);
        return true;
    }
    if (thinning.bands.empty() || opaqueSource(cairo)) {
        strokeElements(cairo, thinning.line);
        fillBands(cairo, thinning);
        return true;
    }
    // The line and the bands overlap: their coverage is gathered first and painted once
    // (leaving the group brings the paint's own source back).
    cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
    cairo_set_source_rgba(cairo, 0, 0, 0, 1);
    strokeElements(cairo, thinning.line);
    fillBands(cairo, thinning);
    cairo_pattern_t* coverage = cairo_pop_group(cairo);
    cairo_mask(cairo, coverage);
    cairo_pattern_destroy(coverage);
    return true;
}
