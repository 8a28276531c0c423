#include "macos/QuartzObjects.h"
#include "macos/QuartzStripes.h"

#include "linux/LargePages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

std::vector<CGContext*>& liveBitmapContexts() {
    static std::vector<CGContext*> contexts;
    return contexts;
}

double clamped(CGFloat value) {
    return std::isnan(value) ? 0.0 : std::clamp(static_cast<double>(value), 0.0, 1.0);
}

void setColour(QuartzPaint& paint, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    quartzRelease(paint.pattern);
    paint.pattern = nullptr;
    paint.rgba[0] = clamped(red);
    paint.rgba[1] = clamped(green);
    paint.rgba[2] = clamped(blue);
    paint.rgba[3] = clamped(alpha);
}

void setPattern(QuartzPaint& paint, CGPattern* pattern, const CGFloat* components) {
    quartzRetain(pattern);
    quartzRelease(paint.pattern);
    paint.pattern = pattern;
    if (pattern == nullptr || components == nullptr)
        return;
    if (pattern->isColored) {
        paint.rgba[0] = paint.rgba[1] = paint.rgba[2] = 0;
        paint.rgba[3] = clamped(components[0]);
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            paint.rgba[i] = clamped(components[i]);
    }
}

void setSpace(QuartzPaint& paint, CGColorSpace* space) {
    setColour(paint, 0, 0, 0, 1);
    paint.patternSpace = space != nullptr && space->kind == CGColorSpace::kPattern;
}

cairo_matrix_t toCairo(CGAffineTransform t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

// The cell of a pattern, recorded once and tiled every step.
cairo_pattern_t* patternSource(const QuartzPaint& paint, const cairo_matrix_t& defaultToDevice) {
    CGPattern* pattern = paint.pattern;
    const double xStep = std::fabs(static_cast<double>(pattern->xStep));
    const double yStep = std::fabs(static_cast<double>(pattern->yStep));
    if (!(xStep > 0) || !(yStep > 0))
        return nullptr;
    const cairo_rectangle_t extents{0, 0, xStep, yStep};
    cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    {
        CGContext cell;
        cell.kind = CGContext::kPatternCell;
        cell.flipped = false;
        cell.surface = cairo_surface_reference(record);
        cell.cairo = cairo_create(record);
        quartzStartContext(&cell);
        const CGRect b = pattern->bounds;
        cairo_rectangle(cell.cairo, b.origin.x, b.origin.y, b.size.width, b.size.height);
        cairo_clip(cell.cairo);
        if (!pattern->isColored) {
            for (QuartzPaint* own : {&cell.state.fill, &cell.state.stroke})
                std::copy(paint.rgba, paint.rgba + 4, own->rgba);
            cell.colorsLocked = true;
        }
        if (pattern->callbacks.drawPattern != nullptr)
            pattern->callbacks.drawPattern(pattern->info, &cell);
        cell.references = 0;
    }
    cairo_pattern_t* source = nullptr;
    if (pattern->isColored && paint.rgba[3] < 1.0) {
        // The alpha given with a coloured pattern fades the whole cell.
        cairo_surface_t* faded = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* fader = cairo_create(faded);
        cairo_set_source_surface(fader, record, 0, 0);
        cairo_paint_with_alpha(fader, paint.rgba[3]);
        cairo_destroy(fader);
        source = cairo_pattern_create_for_surface(faded);
        cairo_surface_destroy(faded);
    } else {
        source = cairo_pattern_create_for_surface(record);
    }
    cairo_surface_destroy(record);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
    // Pattern space -> default space (the pattern's matrix) -> device; cairo wants the inverse.
    cairo_matrix_t patternToDefault = toCairo(pattern->matrix);
    cairo_matrix_t patternToDevice;
    cairo_matrix_multiply(&patternToDevice, &patternToDefault, &defaultToDevice);
    if (cairo_matrix_invert(&patternToDevice) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(source);
        return nullptr;
    }
    cairo_pattern_set_matrix(source, &patternToDevice);
    return source;
}

// cairo has cubic curves only: a quadratic one is raised to the cubic of the same shape.
void appendQuad(cairo_t* cairo, CGPoint control, CGPoint end) {
    double x0 = control.x;
    double y0 = control.y;
    if (cairo_has_current_point(cairo))
        cairo_get_current_point(cairo, &x0, &y0);
    cairo_curve_to(cairo, x0 + 2.0 / 3.0 * (control.x - x0), y0 + 2.0 / 3.0 * (control.y - y0),
                   end.x + 2.0 / 3.0 * (control.x - end.x), end.y + 2.0 / 3.0 * (control.y - end.y), end.x, end.y);
}

void appendPath(cairo_t* cairo, const CGPath* path) {
    const CGPoint* p = path->points.data();
    for (const CGPath::Op op : path->ops) {
        switch (op) {
        case CGPath::kMove: cairo_move_to(cairo, p[0].x, p[0].y); break;
        case CGPath::kLine: cairo_line_to(cairo, p[0].x, p[0].y); break;
        case CGPath::kQuad: appendQuad(cairo, p[0], p[1]); break;
        case CGPath::kCurve: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        case CGPath::kClose: cairo_close_path(cairo); break;
        }
        p += CGPath::pointsOf(op);
    }
}

bool usable(CGContextRef context) { return context != nullptr && context->cairo != nullptr; }

// Usable and drawing through an invertible transform.
bool drawing(CGContextRef context) { return usable(context) && !context->state.singular; }

bool finite(std::initializer_list<CGFloat> values) {
    return std::all_of(values.begin(), values.end(), [](CGFloat v) { return std::isfinite(v); });
}

// ---- long polylines on pixel surfaces
//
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

// Paths with fewer line points than this are never touched.
constexpr std::size_t kThinFromPoints = 1024;
constexpr double kCellWidth = 0.125;   // device pixels
// Bands stand for lines up to two device pixels wide: wider pens show the shape of each
// turn, which a band's flat ends do not.
constexpr double kMaxBandHalfWidth = 1.0;

struct RunPoint {
    double x, y;             // user space, as the path holds them
    double along, across;    // device space, along and across the cells
};

// One cell of a run: the points from first to last lie in it.
struct RunCell {
    double key = 0;
    std::size_t first = 0, last = 0, lowest = 0, highest = 0;
    int reversals = 0;
    double extent = 0;   // across, with the segments in and out
};

// A band of zig-zag cells side by side, in device space along and across the cells.
struct Band {
    std::vector<double> starts, lows, highs;   // per cell: along start, covered extent across
};

struct Thinning {
    bool alongX = true;
    double halfAlong = 0;    // half the line width, in device pixels along the cells
    double halfAcross = 0;   // ... and across them
    bool roundJoins = false;
    std::vector<cairo_path_data_t> line;   // user space
    std::vector<Band> bands;               // device space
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
    const auto key = [&](std::size_t i) { return std::floor(run[i].along / kCellWidth); };
    while (begin < end) {
        RunCell cell;
        cell.key = key(begin);
        cell.first = cell.last = cell.lowest = cell.highest = begin;
        // The way the line came in counts: a cell it enters going up and leaves going down
        // has turned back once.
        int direction = (run[begin].across > run[begin - 1].across) - (run[begin].across < run[begin - 1].across);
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
// its width. A steep smooth line, which never turns, keeps its own points.
std::vector<bool> zigZagCells(const Thinning& thinning, const std::vector<RunCell>& cells) {
    std::vector<bool> result(cells.size(), false);
    if (thinning.halfAlong < kCellWidth || thinning.halfAlong > kMaxBandHalfWidth)
        return result;
    const auto turns = [&](std::size_t c) { return c < cells.size() && cells[c].reversals >= 1; };
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const bool before = (c >= 1 && turns(c - 1)) || (c >= 2 && turns(c - 2));
        const bool after = turns(c + 1) || turns(c + 2);
        result[c] = cells[c].extent >= 4 * thinning.halfAcross && (turns(c) || (before && after));
    }
    return result;
}

void addLine(Thinning& thinning, const RunPoint& point) {
    addPoint(thinning.line, CAIRO_PATH_LINE_TO, point.x, point.y);
}

// The cell's four telling points, in their own order, after the last one written.
void addCellPoints(Thinning& thinning, const std::vector<RunPoint>& run, const RunCell& cell, std::size_t& written) {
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
        const bool continues = inBand && std::fabs(cell.key - cells[c - 1].key) == 1 &&
                               (c < 2 || !zigZags[c - 2] ||
                                cell.key - cells[c - 1].key == cells[c - 1].key - cells[c - 2].key);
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
    // A run holds at most every point of the path: sized once, not grown point by point.
    std::vector<RunPoint> run;
    run.reserve(static_cast<std::size_t>(path->num_data) / 2);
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
        case CAIRO_PATH_LINE_TO: run.push_back(runPoint(element[1])); break;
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
    const auto reach = static_cast<std::size_t>(std::max(0L, std::lround(thinning.halfAlong / kCellWidth) - 1));
    const double round = thinning.roundJoins ? thinning.halfAcross : 0;
    const std::size_t n = band.starts.size();
    std::vector<double> lows(n), highs(n);
    for (std::size_t k = 0; k < n; ++k) {
        lows[k] = band.lows[k] - round;
        highs[k] = band.highs[k] + round;
        const std::size_t first = k > reach ? k - reach : 0;
        const std::size_t last = std::min(n - 1, k + reach);
        for (std::size_t j = first; j <= last; ++j) {
            const double distance = static_cast<double>(j > k ? j - k : k - j) * kCellWidth / thinning.halfAlong;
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

// Strokes the reduced line and fills the bands with the current source.
void paintThinned(cairo_t* cairo, Thinning& thinning) {
    cairo_path_t line{CAIRO_STATUS_SUCCESS, thinning.line.data(), static_cast<int>(thinning.line.size())};
    cairo_new_path(cairo);
    cairo_append_path(cairo, &line);
    cairo_stroke(cairo);
    if (thinning.bands.empty())
        return;
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);
    for (Band& band : thinning.bands) {
        widenByReach(thinning, band);
        addBandPath(cairo, thinning, band);
    }
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cairo);
    cairo_set_matrix(cairo, &current);
}

bool opaqueColour(const QuartzPaint& paint) { return paint.pattern == nullptr && paint.rgba[3] >= 1.0; }

// Strokes the current path the reduced way when it is long enough to gain from it; false
// when it has to be stroked as it is.
bool strokeThinned(cairo_t* cairo, const QuartzPaint& paint) {
    if (!onPixels(cairo) || cairo_get_dash_count(cairo) > 0)
        return false;
    cairo_path_t* path = cairo_copy_path(cairo);
    if (path->status != CAIRO_STATUS_SUCCESS || linePoints(path) < kThinFromPoints) {
        cairo_path_destroy(path);
        return false;
    }
    Thinning thinning = thinned(cairo, path);
    cairo_path_destroy(path);
    if (thinning.bands.empty() || opaqueColour(paint)) {
        paintThinned(cairo, thinning);
        return true;
    }
    // The line and the bands overlap: their coverage is gathered first and painted once
    // (leaving the group brings the paint's own source back).
    cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
    cairo_set_source_rgba(cairo, 0, 0, 0, 1);
    paintThinned(cairo, thinning);
    cairo_pattern_t* coverage = cairo_pop_group(cairo);
    cairo_mask(cairo, coverage);
    cairo_pattern_destroy(coverage);
    return true;
}

void paintPath(CGContextRef context, const QuartzPaint& paint, bool stroke, cairo_fill_rule_t rule) {
    if (!usable(context))
        return;
    if (context->state.singular || !context->prepareToDraw()) {
        cairo_new_path(context->cairo);
        return;
    }
    context->setSource(paint);
    if (stroke) {
        if (!strokeThinned(context->cairo, paint) && !paintInStripes(context->cairo, true))
            cairo_stroke(context->cairo);
    } else {
        cairo_set_fill_rule(context->cairo, rule);
        if (!paintInStripes(context->cairo, false))
            cairo_fill(context->cairo);
    }
    context->markDrawn();
}

void clipPath(CGContextRef context, cairo_fill_rule_t rule) {
    if (!usable(context))
        return;
    if (context->state.singular)
        cairo_new_path(context->cairo);   // an empty clip: nothing shows
    cairo_set_fill_rule(context->cairo, rule);
    cairo_clip(context->cairo);
}

}  // namespace

// ---- shared pieces

QuartzPaint::QuartzPaint(const QuartzPaint& other)
    : pattern(quartzRetain(other.pattern)), patternSpace(other.patternSpace) {
    std::copy(other.rgba, other.rgba + 4, rgba);
}

QuartzPaint& QuartzPaint::operator=(const QuartzPaint& other) {
    if (this != &other) {
        quartzRetain(other.pattern);
        quartzRelease(pattern);
        pattern = other.pattern;
        patternSpace = other.patternSpace;
        std::copy(other.rgba, other.rgba + 4, rgba);
    }
    return *this;
}

QuartzPaint::~QuartzPaint() { quartzRelease(pattern); }

QuartzPathKeeper::QuartzPathKeeper(cairo_t* cairo) : mCairo(cairo), mPath(nullptr) {
    // Copied in device space, so that the path survives changes of the matrix.
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);
    mPath = cairo_copy_path(cairo);
    cairo_set_matrix(cairo, &current);
    cairo_new_path(cairo);
}

QuartzPathKeeper::~QuartzPathKeeper() {
    cairo_new_path(mCairo);
    if (mPath != nullptr && mPath->status == CAIRO_STATUS_SUCCESS) {
        cairo_matrix_t current;
        cairo_get_matrix(mCairo, &current);
        cairo_identity_matrix(mCairo);   // the copy is in device space
        cairo_append_path(mCairo, mPath);
        cairo_set_matrix(mCairo, &current);
    }
    cairo_path_destroy(mPath);
}

namespace {

// A surface's pixels, freed with the surface. Page-sized buffers are mapped in whole 2 MB
// blocks the kernel may back with large pages: on a virtual machine every first touch of a
// 4 KB page is a costly fault, and a fresh 800 x 600 page took about 470 of them. Fresh
// memory, mapped or from calloc, starts cleared.
struct SurfaceBuffer {
    unsigned char* bytes = nullptr;
    std::size_t mapped = 0;   // bytes mapped for it, 0 when it came from the heap
};

constexpr std::size_t kWorthMapping = std::size_t{1} << 20;

SurfaceBuffer* newSurfaceBuffer(std::size_t size, bool clear) {
    auto* buffer = new (std::nothrow) SurfaceBuffer;
    if (buffer == nullptr)
        return nullptr;
    if (size >= kWorthMapping)
        buffer->bytes = static_cast<unsigned char*>(MapLargePageBlock(size, buffer->mapped));
    if (buffer->bytes == nullptr)
        buffer->bytes = static_cast<unsigned char*>(clear ? std::calloc(size, 1) : std::malloc(size));
    if (buffer->bytes == nullptr) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

void freeSurfaceBuffer(void* data) {
    auto* buffer = static_cast<SurfaceBuffer*>(data);
    if (buffer->mapped != 0)
        UnmapLargePageBlock(buffer->bytes, buffer->mapped);
    else
        std::free(buffer->bytes);
    delete buffer;
}

cairo_user_data_key_t gSurfaceBufferKey;

cairo_surface_t* newSurface(cairo_format_t format, std::size_t width, std::size_t height, bool clear) {
    const int stride = cairo_format_stride_for_width(format, static_cast<int>(width));
    if (stride <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return nullptr;
    SurfaceBuffer* buffer =
        newSurfaceBuffer(static_cast<std::size_t>(stride) * std::max<std::size_t>(height, 1), clear);
    if (buffer == nullptr)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(buffer->bytes, format, static_cast<int>(width),
                                                                   static_cast<int>(height), stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &gSurfaceBufferKey, buffer, freeSurfaceBuffer) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        freeSurfaceBuffer(buffer);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

cairo_surface_t* quartzNewSurface(cairo_format_t format, std::size_t width, std::size_t height) {
    return newSurface(format, width, height, true);
}

cairo_surface_t* quartzNewSurfaceToOverwrite(cairo_format_t format, std::size_t width, std::size_t height) {
    return newSurface(format, width, height, false);
}

CFStringObject quartzConstantString(const char16_t* text) {
    CFStringObject string;
    string.units = text;
    return string;
}

std::string quartzUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (point >= 0xD800 && point < 0xE000) {
            point = 0xFFFD;
        }
        if (point < 0x80) {
            out.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (point >> 6)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (point >> 12)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (point >> 18)));
            out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return out;
}

void quartzCopyARGBToRGBA(const unsigned char* from, int fromStride, UInt8* to, std::size_t toStride,
                          std::size_t width, std::size_t height) {
    for (std::size_t y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const UInt32*>(from + y * static_cast<std::size_t>(fromStride));
        UInt8* target = to + y * toStride;
        for (std::size_t x = 0; x < width; ++x) {
            const UInt32 value = source[x];
            target[x * 4] = static_cast<UInt8>(value >> 16);
            target[x * 4 + 1] = static_cast<UInt8>(value >> 8);
            target[x * 4 + 2] = static_cast<UInt8>(value);
            target[x * 4 + 3] = static_cast<UInt8>(value >> 24);
        }
    }
}

void quartzSynchroniseBitmap(CGContext* context) {
    if (context == nullptr || context->kind != CGContext::kBitmap || !context->dirty || context->surface == nullptr ||
        context->callerData == nullptr)
        return;
    cairo_surface_flush(context->surface);
    quartzCopyARGBToRGBA(cairo_image_surface_get_data(context->surface),
                         cairo_image_surface_get_stride(context->surface), context->callerData, context->bytesPerRow,
                         context->width, context->height);
    context->dirty = false;
}

void quartzSynchroniseBitmapMemory(const void* data, std::size_t size) {
    const auto* begin = static_cast<const UInt8*>(data);
    for (CGContext* context : liveBitmapContexts()) {
        if (context->callerData == nullptr)
            continue;   // its pixels live in its surface only
        const UInt8* first = context->callerData;
        const UInt8* last = first + context->bytesPerRow * context->height;
        if (begin < last && first < begin + size)
            quartzSynchroniseBitmap(context);
    }
}

void quartzStartContext(CGContext* context) {
    cairo_set_line_width(context->cairo, 1.0);
    cairo_set_line_cap(context->cairo, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context->cairo, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(context->cairo, 10.0);
    context->applyUserSpace();
}

void quartzRegisterBitmapContext(CGContext* context) { liveBitmapContexts().push_back(context); }

namespace {

// The stencil of a mask coloured in: PDF viewers draw plain images with soft masks more
// faithfully than stencil masks inside patterns.
cairo_surface_t* colouredMask(CGImage* mask, const double* rgba) {
    cairo_surface_t* coloured = quartzNewSurface(CAIRO_FORMAT_ARGB32, mask->width, mask->height);
    if (coloured == nullptr)
        return nullptr;
    cairo_surface_flush(mask->surface);
    const unsigned char* coverage = cairo_image_surface_get_data(mask->surface);
    const auto maskStride = static_cast<std::size_t>(cairo_image_surface_get_stride(mask->surface));
    unsigned char* target = cairo_image_surface_get_data(coloured);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(coloured));
    for (std::size_t y = 0; y < mask->height; ++y) {
        auto* row = reinterpret_cast<UInt32*>(target + y * stride);
        for (std::size_t x = 0; x < mask->width; ++x) {
            const double alpha = rgba[3] * coverage[y * maskStride + x] / 255.0;
            const auto channel = [&](double value) { return static_cast<UInt32>(std::lround(value * alpha * 255)); };
            row[x] = channel(1.0) << 24 | channel(rgba[0]) << 16 | channel(rgba[1]) << 8 | channel(rgba[2]);
        }
    }
    cairo_surface_mark_dirty(coloured);
    return coloured;
}

}  // namespace

void quartzPaintImage(CGContext* context, CGImage* image) {
    if (!context->prepareToDraw())   // the image may be of this very context
        return;
    cairo_t* cairo = context->cairo;
    const bool stencil = image->isMask && context->state.fill.pattern != nullptr;
    cairo_surface_t* pixels = image->isMask && !stencil ? colouredMask(image, context->state.fill.rgba)
                                                        : cairo_surface_reference(image->surface);
    if (pixels == nullptr)
        return;
    cairo_pattern_t* source = cairo_pattern_create_for_surface(pixels);
    cairo_surface_destroy(pixels);
    const bool interpolate = image->interpolate && context->state.interpolate;
    cairo_pattern_set_filter(source, interpolate ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    QuartzPathKeeper keeper(cairo);
    cairo_rectangle(cairo, 0, 0, static_cast<double>(image->width), static_cast<double>(image->height));
    cairo_clip(cairo);
    if (stencil) {
        cairo_mask(cairo, source);   // the fill pattern through the stencil
    } else {
        cairo_set_source(cairo, source);
        cairo_paint(cairo);
    }
    cairo_pattern_destroy(source);
    context->markDrawn();
}

// ---- the context object

CGContext::~CGContext() {
    if (sharedImage != nullptr)
        sharedImage->sharedWith = nullptr;   // the image keeps the surface
    if (kind == kBitmap) {
        quartzSynchroniseBitmap(this);
        auto& live = liveBitmapContexts();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    if (kind == kPDF && cairo != nullptr && pageOpen)
        cairo_show_page(cairo);
    if (cairo != nullptr)
        cairo_destroy(cairo);
    if (surface != nullptr) {
        if (kind == kPDF)
            cairo_surface_finish(surface);   // the document is written out now
        cairo_surface_destroy(surface);
    }
    quartzRelease(consumer);
}

cairo_matrix_t CGContext::userToDevice() const {
    cairo_matrix_t m = toCairo(state.ctm);
    if (flipped) {
        cairo_matrix_t flip;
        cairo_matrix_init(&flip, 1, 0, 0, -1, 0, pageHeight);
        cairo_matrix_multiply(&m, &m, &flip);
    }
    return m;
}

void CGContext::applyUserSpace() {
    const cairo_matrix_t m = userToDevice();
    cairo_set_matrix(cairo, &m);
}

void CGContext::setSource(const QuartzPaint& paint) {
    if (paint.pattern == nullptr) {
        cairo_set_source_rgba(cairo, paint.rgba[0], paint.rgba[1], paint.rgba[2], paint.rgba[3]);
        return;
    }
    cairo_matrix_t defaultToDevice;
    cairo_matrix_init_identity(&defaultToDevice);
    if (flipped)
        cairo_matrix_init(&defaultToDevice, 1, 0, 0, -1, 0, pageHeight);
    cairo_pattern_t* source = patternSource(paint, defaultToDevice);
    if (source == nullptr) {
        cairo_set_source_rgba(cairo, 0, 0, 0, 0);
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);   // the pattern's matrix is locked to device space
    cairo_set_source(cairo, source);
    cairo_set_matrix(cairo, &current);
    cairo_pattern_destroy(source);
}

void CGContext::markDrawn() { dirty = true; }

bool CGContext::prepareToDraw() { return sharedImage == nullptr || quartzUnshareImage(sharedImage); }

CGContextRef CGContextRetain(CGContextRef context) { return quartzRetain(context); }

void CGContextRelease(CGContextRef context) { quartzRelease(context); }

// ---- graphics state

void CGContextSaveGState(CGContextRef context) {
    if (!usable(context))
        return;
    cairo_save(context->cairo);
    context->saved.push_back(context->state);
}

void CGContextRestoreGState(CGContextRef context) {
    if (!usable(context) || context->saved.empty())
        return;
    cairo_restore(context->cairo);
    context->state = context->saved.back();
    context->saved.pop_back();
}

void CGContextSetInterpolationQuality(CGContextRef context, CGInterpolationQuality quality) {
    if (usable(context))
        context->state.interpolate = quality != kCGInterpolationNone;
}

void CGContextSetShouldAntialias(CGContextRef context, bool shouldAntialias) {
    if (!usable(context))
        return;
    context->state.antialias = shouldAntialias;
    cairo_set_antialias(context->cairo, shouldAntialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeTranslation(tx, ty));
}

void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeScale(sx, sy));
}

void CGContextRotateCTM(CGContextRef context, CGFloat angle) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeRotation(angle));
}

void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform) {
    if (!usable(context))
        return;
    const CGAffineTransform next = CGAffineTransformConcat(transform, context->state.ctm);
    const double determinant = static_cast<double>(next.a) * next.d - static_cast<double>(next.b) * next.c;
    context->state.ctm = next;
    // cairo cannot take a flattening transform: it stays ours alone while it lasts.
    context->state.singular = determinant == 0.0 || !std::isfinite(determinant) ||
                              !finite({next.tx, next.ty});
    if (!context->state.singular)
        context->applyUserSpace();
}

CGAffineTransform CGContextGetCTM(CGContextRef context) {
    return context == nullptr ? CGAffineTransformIdentity : context->state.ctm;
}

void CGContextSetLineWidth(CGContextRef context, CGFloat width) {
    if (usable(context) && width >= 0 && std::isfinite(width))
        cairo_set_line_width(context->cairo, width);
}

void CGContextSetLineCap(CGContextRef context, CGLineCap cap) {
    if (!usable(context))
        return;
    cairo_set_line_cap(context->cairo, cap == kCGLineCapRound    ? CAIRO_LINE_CAP_ROUND
                                       : cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                                 : CAIRO_LINE_CAP_BUTT);
}

void CGContextSetLineJoin(CGContextRef context, CGLineJoin join) {
    if (!usable(context))
        return;
    cairo_set_line_join(context->cairo, join == kCGLineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                                        : join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                                   : CAIRO_LINE_JOIN_MITER);
}

void CGContextSetMiterLimit(CGContextRef context, CGFloat limit) {
    if (usable(context) && limit > 0 && std::isfinite(limit))
        cairo_set_miter_limit(context->cairo, limit);
}

void CGContextSetLineDash(CGContextRef context, CGFloat phase, const CGFloat* lengths, std::size_t count) {
    if (!usable(context))
        return;
    std::vector<double> dashes;
    bool anyLength = false;
    for (std::size_t i = 0; lengths != nullptr && i < count; ++i) {
        if (!(lengths[i] >= 0) || !std::isfinite(lengths[i]))
            return;   // a negative length is refused; the dash stays as it was
        anyLength = anyLength || lengths[i] > 0;
        dashes.push_back(lengths[i]);
    }
    // All-zero lengths would put cairo into an error state for good: they mean solid here.
    if (!anyLength)
        dashes.clear();
    if (!std::isfinite(phase))
        phase = 0;
    cairo_set_dash(context->cairo, dashes.data(), static_cast<int>(dashes.size()), phase);
}

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    if (usable(context) && !context->colorsLocked)
        setColour(context->state.fill, red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    if (usable(context) && !context->colorsLocked)
        setColour(context->state.stroke, red, green, blue, alpha);
}

void CGContextSetFillColorSpace(CGContextRef context, CGColorSpaceRef space) {
    if (usable(context) && !context->colorsLocked)
        setSpace(context->state.fill, space);
}

void CGContextSetStrokeColorSpace(CGContextRef context, CGColorSpaceRef space) {
    if (usable(context) && !context->colorsLocked)
        setSpace(context->state.stroke, space);
}

void CGContextSetFillPattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components) {
    if (usable(context) && !context->colorsLocked)
        setPattern(context->state.fill, pattern, components);
}

void CGContextSetStrokePattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components) {
    if (usable(context) && !context->colorsLocked)
        setPattern(context->state.stroke, pattern, components);
}

void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode) {
    if (usable(context))
        context->state.textMode = mode;
}

// ---- path construction

void CGContextBeginPath(CGContextRef context) {
    if (usable(context))
        cairo_new_path(context->cairo);
}

void CGContextMoveToPoint(CGContextRef context, CGFloat x, CGFloat y) {
    if (drawing(context) && finite({x, y}))
        cairo_move_to(context->cairo, x, y);
}

void CGContextAddLineToPoint(CGContextRef context, CGFloat x, CGFloat y) {
    if (drawing(context) && finite({x, y}))
        cairo_line_to(context->cairo, x, y);
}

void CGContextAddCurveToPoint(CGContextRef context, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y,
                              CGFloat x, CGFloat y) {
    if (drawing(context) && finite({cp1x, cp1y, cp2x, cp2y, x, y}))
        cairo_curve_to(context->cairo, cp1x, cp1y, cp2x, cp2y, x, y);
}

void CGContextAddQuadCurveToPoint(CGContextRef context, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    if (!drawing(context) || !finite({cpx, cpy, x, y}))
        return;
    appendQuad(context->cairo, CGPoint{cpx, cpy}, CGPoint{x, y});
}

void CGContextAddLines(CGContextRef context, const CGPoint* points, std::size_t count) {
    if (!drawing(context) || points == nullptr || count == 0)
        return;
    CGContextMoveToPoint(context, points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i)
        CGContextAddLineToPoint(context, points[i].x, points[i].y);
}

void CGContextAddRect(CGContextRef context, CGRect rect) {
    if (drawing(context) && finite({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}))
        cairo_rectangle(context->cairo, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void CGContextAddPath(CGContextRef context, CGPathRef path) {
    if (drawing(context) && path != nullptr)
        appendPath(context->cairo, path);
}

void CGContextClosePath(CGContextRef context) {
    if (usable(context))
        cairo_close_path(context->cairo);
}

// ---- painting and clipping

void CGContextFillPath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_WINDING);
}

void CGContextEOFillPath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_EVEN_ODD);
}

void CGContextStrokePath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.stroke, true, CAIRO_FILL_RULE_WINDING);
}

void CGContextFillRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_WINDING);
}

void CGContextStrokeRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    paintPath(context, context->state.stroke, true, CAIRO_FILL_RULE_WINDING);
}

void CGContextClearRect(CGContextRef context, CGRect rect) {
    if (!drawing(context) || context->kind == CGContext::kPDF || !context->prepareToDraw())
        return;
    QuartzPathKeeper keeper(context->cairo);
    cairo_save(context->cairo);
    cairo_set_operator(context->cairo, CAIRO_OPERATOR_CLEAR);
    CGContextAddRect(context, rect);
    cairo_fill(context->cairo);
    cairo_restore(context->cairo);
    context->markDrawn();
}

void CGContextClip(CGContextRef context) { clipPath(context, CAIRO_FILL_RULE_WINDING); }

void CGContextEOClip(CGContextRef context) { clipPath(context, CAIRO_FILL_RULE_EVEN_ODD); }

void CGContextClipToRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    clipPath(context, CAIRO_FILL_RULE_WINDING);
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image) {
    if (!drawing(context) || image == nullptr || image->width == 0 || image->height == 0)
        return;
    cairo_t* cairo = context->cairo;
    cairo_save(cairo);
    if (image->isMask)
        context->setSource(context->state.fill);
    // Row 0 at the rectangle's top (greatest y), the last row at its bottom.
    cairo_translate(cairo, rect.origin.x, static_cast<double>(rect.origin.y) + rect.size.height);
    const double sx = static_cast<double>(rect.size.width) / static_cast<double>(image->width);
    const double sy = static_cast<double>(rect.size.height) / static_cast<double>(image->height);
    if (sx != 0 && sy != 0) {
        cairo_scale(cairo, sx, -sy);
        quartzPaintImage(context, image);
    }
    cairo_restore(cairo);
}

void CGContextDrawShading(CGContextRef context, CGShadingRef shading) {
    if (!drawing(context) || shading == nullptr || shading->function == nullptr || !context->prepareToDraw())
        return;
    cairo_pattern_t* gradient =
        shading->radial ? cairo_pattern_create_radial(shading->start.x, shading->start.y, shading->startRadius,
                                                      shading->end.x, shading->end.y, shading->endRadius)
                        : cairo_pattern_create_linear(shading->start.x, shading->start.y, shading->end.x,
                                                      shading->end.y);
    // The function sampled finely enough for piecewise-linear colour stops to look the same.
    constexpr int kSamples = 256;
    const CGFunction* function = shading->function;
    for (int i = 0; i <= kSamples; ++i) {
        const double offset = static_cast<double>(i) / kSamples;
        const auto t = static_cast<CGFloat>(function->domain[0] + (function->domain[1] - function->domain[0]) * offset);
        const std::vector<CGFloat> out = function->evaluate(t);
        const std::size_t n = function->rangeDimension;
        const double red = out[0];
        const double green = n >= 3 ? out[1] : red;
        const double blue = n >= 3 ? out[2] : red;
        const double alpha = n >= 4 ? out[3] : n == 2 ? out[1] : 1.0;
        cairo_pattern_add_color_stop_rgba(gradient, offset, red, green, blue, alpha);
    }
    cairo_pattern_set_extend(gradient, shading->extendStart || shading->extendEnd ? CAIRO_EXTEND_PAD
                                                                                  : CAIRO_EXTEND_NONE);
    cairo_save(context->cairo);
    cairo_set_source(context->cairo, gradient);
    cairo_paint(context->cairo);
    cairo_restore(context->cairo);
    cairo_pattern_destroy(gradient);
    context->markDrawn();
}
