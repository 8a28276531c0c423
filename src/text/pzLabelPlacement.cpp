// Placement of a label round a point or against a bar: the label's new left and top edges
// from its current size, with gaps that scale with the label's font.
#include "text/pzLabelOLD.h"

#include "base/pzMath.h"
#include "geometry/pzAlignment.h"

namespace {
using Trelvin::pzAlignment;
using Trelvin::pzMath;

struct Gaps {
    float x;   // between a label and its anchor, horizontally
    float y;   // and vertically
};

struct Spot {
    float x;
    float y;
};

// Candidate places of a label on, in or beyond a bar. A 3-D bar's front face is the bar
// moved by (-depth x, +depth y): places on or in the bar and beyond its bottom or left edge
// refer to it, places beyond its top or right edge to the bar itself.
struct BarSpots {
    float xc, xcUp, xb, xil, xir, xol, xor_, xel, xer;
    float yc, ycUp, yb, yit, yib, yot, yob, yet, yeb;
};

// Rectangles hold left, top, right and bottom, and y grows downwards. Each result is a label's
// left or top edge, so a place that ends at an edge also subtracts the label's size. For a bar
// from 10 to 50 and a label 20 wide, midX is (10 + 50 - 20) / 2 = 20, and the label spans 20 to
// 40.
BarSpots barSpots(const float* b, float w, float h, float g, const float* d, const float* o, const Gaps& gap) {
    BarSpots s{};
    const float midX = (b[0] + b[2] - w) * 0.5f;
    const float midY = (b[1] + b[3] - h) * 0.5f;
    s.xc = midX - d[0] + o[0];
    // The offset is subtracted here and in ycUp, so that a smart centre label moves left or up,
    // along its bar's direction.
    s.xcUp = midX - d[0] - o[0];
    s.xb = midX + o[0];
    // From here on a positive offset pushes the label away from the edge it refers to: inwards for
    // the inside places, outwards for those on or beyond an edge.
    s.xil = b[0] + gap.x - d[0] + o[0];
    s.xir = b[2] - gap.x - w - d[0] - o[0];
    s.xol = b[0] - g - gap.x - w - d[0] - o[0];
    s.xor_ = b[2] + g + gap.x + o[0];
    // The label's centre lies half of g outside the edge. With g 4 and b[0] 100, and no depth or
    // offset, a label 20 wide starts at 88 and is centred on 98.
    s.xel = b[0] - (w + g) * 0.5f - d[0] - o[0];
    s.xer = b[2] - (w - g) * 0.5f - d[0] + o[0];
    s.yc = midY + d[1] + o[1];
    s.ycUp = midY + d[1] - o[1];
    s.yb = midY + o[1];
    s.yit = b[1] + gap.y + d[1] + o[1];
    s.yib = b[3] - gap.y - h + d[1] - o[1];
    s.yot = b[1] - g - gap.y - h - o[1];
    s.yob = b[3] + g + gap.y + d[1] + o[1];
    s.yet = b[1] - (h + g) * 0.5f + d[1] - o[1];
    s.yeb = b[3] - (h - g) * 0.5f + d[1] + o[1];
    return s;
}

// The place of a fixed location for each direction (top, bottom, left, right), from 1.
Spot fixedSpot(std::int16_t location, std::size_t dir, const BarSpots& s) {
    // The tables are indexed without a check, so dir must be 0 to 3. A bar begins opposite its
    // direction: one that points to the top begins at its bottom edge, hence yib in the first
    // entry.
    switch (location) {
    case pzAlignment::kBarBegin: {
        const Spot spots[] = {{s.xc, s.yib}, {s.xc, s.yit}, {s.xir, s.yc}, {s.xil, s.yc}};
        return spots[dir];
    }
    case pzAlignment::kBarEnd: {
        const Spot spots[] = {{s.xc, s.yit}, {s.xc, s.yib}, {s.xil, s.yc}, {s.xir, s.yc}};
        return spots[dir];
    }
    case pzAlignment::kBarEdge: {
        const Spot spots[] = {{s.xc, s.yet}, {s.xc, s.yeb}, {s.xel, s.yc}, {s.xer, s.yc}};
        return spots[dir];
    }
    case pzAlignment::kBarOut: {
        // The top and right entries use xb and yb, the centres without depth, because these two
        // places refer to the bar and not to its front face.
        const Spot spots[] = {{s.xb, s.yot}, {s.xc, s.yob}, {s.xol, s.yc}, {s.xor_, s.yb}};
        return spots[dir];
    }
    default: return {s.xc, s.yc};
    }
}

// The inside candidate of a smart location. The default case serves both smart end and smart out,
// which fall back to the same place inside the bar's end.
Spot smartInsideSpot(std::int16_t location, std::size_t dir, const BarSpots& s) {
    switch (location) {
    case pzAlignment::kBarSmartBegin: return fixedSpot(pzAlignment::kBarBegin, dir, s);
    case pzAlignment::kBarSmartCenter: {
        const Spot spots[] = {{s.xc, s.ycUp}, {s.xc, s.yc}, {s.xcUp, s.yc}, {s.xc, s.yc}};
        return spots[dir];
    }
    default: return fixedSpot(pzAlignment::kBarEnd, dir, s);
    }
}

bool isSmart(std::int16_t location) {
    return location == pzAlignment::kBarSmartBegin || location == pzAlignment::kBarSmartCenter ||
           location == pzAlignment::kBarSmartEnd || location == pzAlignment::kBarSmartOut;
}
} // namespace

void pzLabelOLD::setPosition(std::int16_t location, const float* point, const float* offsets) {
    if (!hasText())
        return;   // a label whose text could not be made stays where it is
    const float w = getWidth();
    const float h = getHeight();
    const float unit = getLineHeight() * 0.01f;
    const Gaps gap{unit * kDefaultLocationXOffsetPercent, unit * kDefaultLocationYOffsetPercent};
    float x = 0.0f;
    float y = 0.0f;
    if (location >= pzAlignment::kTopLeft && location <= pzAlignment::kBottomRight) {
        // This needs the nine codes to run from 1 to 9, row by row. Location 6 gives column 5 % 3
        // = 2 and row 5 / 3 = 1: right of the point and centred vertically. A location outside the
        // nine puts the label at 0, 0.
        const int column = (location - 1) % 3;
        const int row = (location - 1) / 3;
        const float xs[] = {point[0] - gap.x - w - offsets[0], point[0] - w * 0.5f + offsets[0],
                            point[0] + gap.x + offsets[0]};
        const float ys[] = {point[1] - gap.y - h - offsets[1], point[1] - h * 0.5f + offsets[1],
                            point[1] + gap.y + offsets[1]};
        x = xs[column];
        y = ys[row];
    }
    setLeft(x);
    setTop(y);
}

void pzLabelOLD::setPosition(std::int16_t location, std::int16_t direction, const float* barRect,
                             const float* plotRect, float gap, const float* depth, const float* offsets) {
    if (!hasText())
        return;
    const float w = getWidth();
    const float h = getHeight();
    const float unit = getLineHeight() * 0.01f;
    const Gaps gaps{unit * kDefaultLocationXOffsetPercent, unit * kDefaultLocationYOffsetPercent};
    const float* b = barRect;
    const float* p = plotRect;
    const float* o = offsets;
    const float inW = b[2] - b[0] - gaps.x - o[0];
    const float inH = b[3] - b[1] - gaps.y - o[1];
    // Free space between the bar and the plot's edge on each side, in the order of dir. With the
    // plot's top at 0, the bar's at 30, a gap of 4, a font gap of 2 and no offset, 24 is left
    // above the bar.
    const float outRoom[] = {b[1] - p[1] - gap - gaps.y - o[1], p[3] - b[3] - gap - gaps.y - o[1],
                             b[0] - p[0] - gap - gaps.x - o[0], p[2] - b[2] - gap - gaps.x - o[0]};
    const BarSpots spots = barSpots(b, w, h, gap, depth, o, gaps);
    const bool knownDirection =
        direction >= pzAlignment::kBarDirectionTop && direction <= pzAlignment::kBarDirectionRight;
    Spot spot{0.0f, 0.0f};
    if (location < pzAlignment::kBarSmartBegin || location > pzAlignment::kBarOut) {
        spot = {0.0f, 0.0f};
    } else if (location == pzAlignment::kBarCenter) {
        // Decided before the direction is looked at, since the centre is the same for all
        // directions.
        spot = {spots.xc, spots.yc};
    } else if (!knownDirection) {
        const bool onTheBar = location == pzAlignment::kBarBegin || location == pzAlignment::kBarEnd ||
                              location == pzAlignment::kBarEdge;
        spot = onTheBar ? Spot{-depth[0], depth[1]} : Spot{0.0f, 0.0f};
    } else {
        // The direction test above keeps dir within 0 to 3, as the tables need.
        const auto dir = static_cast<std::size_t>(direction - 1);
        if (!isSmart(location)) {
            spot = fixedSpot(location, dir, spots);
        } else {
            const bool alongY = direction == pzAlignment::kBarDirectionTop || direction == pzAlignment::kBarDirectionBottom;
            const float extent = alongY ? h : w;
            const float roomIn = alongY ? inH : inW;
            const float roomOut = outRoom[dir];
            const Spot inside = smartInsideSpot(location, dir, spots);
            const Spot outside = fixedSpot(pzAlignment::kBarOut, dir, spots);
            // The preferred side wins when the label fits there, and the other side only when the
            // label is strictly smaller than its room; otherwise the preferred side stays. With
            // extent 20, roomIn 15 and roomOut 24, smart end goes outside; with roomOut 18 it
            // stays inside.
            if (location == pzAlignment::kBarSmartOut)
                spot = extent <= roomOut ? outside : (extent < roomIn ? inside : outside);
            else
                spot = extent <= roomIn ? inside : (extent < roomOut ? outside : inside);
        }
    }
    setLeft(pzMath::round(spot.x));
    setTop(pzMath::round(spot.y));
}
