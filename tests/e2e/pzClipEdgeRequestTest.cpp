// Equal circles under a clip rectangle whose edge cuts pixels, through whole requests on both
// plug-ins. The default plug-in draws a circle seen before from its stamp where the clip cuts
// none of the stamp's pixels, and as it is elsewhere; the --windows plug-in draws every one as
// it is. Twins look alike, and the cut pixels show what the clip lets through: on the default
// plug-in the part of the circle inside the clip (its clip covers pixels in part), on
// --windows the whole pixel or nothing, by whether its centre lies inside (its clip covers
// whole pixels).
#include "pzE2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Plugin {
    const char* label;
    const char* options;
    bool partialPixels;   // a clip covers the pixels its edge cuts in part
};
const Plugin kPlugins[] = {{"default", "", true}, {"windows", "--windows", false}};

constexpr int kPage = 260;
constexpr int kTwins = 4;
constexpr int kSpacing = 60;   // from one circle's corner to the next, along the clip's edge
// The largest difference of a stamped circle from its twin drawn as it is, without a clip.
constexpr int kStampTolerance = 5;
constexpr double kRadius = 19.5;
// cairo samples a pixel row that an edge starts or ends in at 15 heights (half of one is 8.5
// of 255 levels), and the clip's edge adds edges to the circle's outline, so that the circle's
// own edge pixels there come out a few levels apart from their part of the circle.
constexpr int kSampledRowTolerance = 16;

// A clip rectangle as the page has it: a script's rectangle (left; top; width; height) ends
// one unit before left + width and top + height.
struct Clip {
    double left, top, right, bottom;
    std::string script() const {
        const auto text = [](double v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.')
                s.pop_back();
            return s;
        };
        return "AddClipRect(1;" + text(left) + ";" + text(top) + ";" + text(right - left + 1) + ";" +
               text(bottom - top + 1) + ")\n";
    }
    // How much of the pixel in column x, row y the rectangle covers.
    double share(int x, int y) const {
        const auto overlap = [](double from, double to, int pixel) {
            return std::clamp(std::min(to, pixel + 1.0) - std::max(from, double(pixel)), 0.0, 1.0);
        };
        return overlap(left, right, x) * overlap(top, bottom, y);
    }
    bool holds(double x, double y) const { return left <= x && x < right && top <= y && y < bottom; }
};

// A circle's ink (0 to 255) in the pixel at column x, row y within the clip, sampled on a
// 32 x 32 grid.
double inkWithin(const Clip& clip, double cx, double cy, double r, int x, int y) {
    constexpr int kGrid = 32;
    int inside = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const double px = x + (i + 0.5) / kGrid, py = y + (j + 0.5) / kGrid;
            inside += std::hypot(px - cx, py - cy) <= r && clip.holds(px, py) ? 1 : 0;
        }
    return 255.0 * inside / (kGrid * kGrid);
}

// Four black circles 40 units across (39 pixels), in a row along a horizontal edge or in a
// column along a vertical one; the first one's corner is at (10, 20) or (20, 10), so its centre
// at (29.5, 39.5) or (39.5, 29.5).
std::string circles(bool inARow) {
    std::string script;
    for (int k = 0; k < kTwins; ++k) {
        const int along = 10 + kSpacing * k;
        script += "AddOval(" + std::to_string(inARow ? along : 20) + ";" + std::to_string(inARow ? 20 : along) +
                  ";40;40;black)\n";
    }
    return script;
}

pze2e::Pixels drawn(const std::string& name, const Plugin& plugin, const std::string& body) {
    const std::string script =
        "OpenDrawing(" + std::to_string(kPage) + ";" + std::to_string(kPage) + ")\nBackground(white)\n" + body;
    const pze2e::HostRun run = pze2e::runHost(name + "-" + plugin.label, script, plugin.options, {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return pze2e::decode(run.out / "picture.png", kPage, kPage);
}

// The largest channel difference between a pixel of two pictures.
int difference(const pze2e::Pixels& a, int ax, int ay, const pze2e::Pixels& b, int bx, int by) {
    int most = 0;
    for (int c = 0; c < 3; ++c)
        most = std::max(most, std::abs(int(a.channel(ax, ay, c)) - int(b.channel(bx, by, c))));
    return most;
}

} // namespace

TEST(ClipEdgeRequest, StampedAndExactTwinsShowWhatAClipThatCutsPixelsLetsThrough) {
    struct Case {
        const char* name;
        Clip clip;
        bool inARow;
    };
    const Case cases[] = {
        {"bottom-middle", {0, 0, kPage, 40.55}, true},
        // The circles' pixels end within the clip's last, cut row, which cairo on its own paints
        // whole.
        {"bottom-end", {0, 0, kPage, 58.55}, true},
        {"bottom-sliver", {0, 0, kPage, 40.05}, true},
        {"top", {0, 30.3, kPage, kPage}, true},
        {"left", {35.7, 0, kPage, kPage}, false},
        {"right", {0, 0, 43.25, kPage}, false},
    };
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        const pze2e::Pixels unclippedRow = drawn("clip-edge-none-row", plugin, circles(true));
        const pze2e::Pixels unclippedColumn = drawn("clip-edge-none-column", plugin, circles(false));
        ASSERT_FALSE(unclippedRow.empty());
        ASSERT_FALSE(unclippedColumn.empty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const pze2e::Pixels png = drawn(std::string("clip-edge-") + c.name, plugin, c.clip.script() + circles(c.inARow));
            ASSERT_FALSE(png.empty());
            const pze2e::Pixels& unclipped = c.inARow ? unclippedRow : unclippedColumn;
            int worstTwin = 0, cutPixels = 0;
            double worstClip = 0;
            const double cx = c.inARow ? 29.5 : 39.5, cy = c.inARow ? 39.5 : 29.5;
            // The first circle's square, with a pixel's margin; its twins' squares lie kSpacing on.
            for (int y = 8; y < 62; ++y)
                for (int x = 8; x < 62; ++x) {
                    const int px = c.inARow ? x : x + 10, py = c.inARow ? y + 10 : y;
                    for (int k = 1; k < kTwins; ++k)
                        worstTwin = std::max(worstTwin, difference(png, px, py, png, px + (c.inARow ? kSpacing * k : 0),
                                                                   py + (c.inARow ? 0 : kSpacing * k)));
                    const double share = c.clip.share(px, py);
                    const bool cut = share > 0 && share < 1;
                    const int ink = 255 - png.channel(px, py, 0);
                    const int unclippedInk = 255 - unclipped.channel(px, py, 0);
                    double expected = share > 0 ? unclippedInk : 0;
                    if (cut)
                        expected = plugin.partialPixels ? inkWithin(c.clip, cx, cy, kRadius, px, py)
                                   : c.clip.holds(px + 0.5, py + 0.5) ? unclippedInk
                                                                      : 0;
                    worstClip = std::max(worstClip, std::fabs(ink - expected));
                    cutPixels += cut && unclippedInk > 128 ? 1 : 0;
                }
            EXPECT_LE(worstTwin, kStampTolerance);
            EXPECT_LE(worstClip, kSampledRowTolerance);
            EXPECT_GT(cutPixels, 4);   // the edge runs through the circle
        }
    }
}
