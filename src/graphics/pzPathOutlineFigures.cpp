// Whole figures of pzPathOutline: lines, rectangles, ovals, round rectangles, arcs, quads,
// polygons and multigons, appended through the verb appenders.
#include "graphics/pzPathOutline.h"

#include "base/pzMath.h"
#include "values/pzCubicBezier.h"
#include "values/pzPoint.h"

#include <algorithm>

using Trelvin::pzMath;

namespace {

// A single arc piece whose longer side sweeps at most this is drawn as its start point only.
constexpr float kMinArcPiece = 0.1f;
// Ratios of a multigon: within this of 1 a regular polygon, below it spokes.
constexpr float kRatioTolerance = 0.0001f;

// How many cubic pieces an arc of the sweep needs so that each stays within a quarter turn.
// Compared in single precision, so that a quarter turn given as a float stays one piece.
std::int32_t arcPieces(float sweep) {
    const float magnitude = pzMath::abs(sweep);
    if (magnitude > static_cast<float>(pzMath::kPi150)) return 4;
    if (magnitude > static_cast<float>(pzMath::kPi100)) return 3;
    if (magnitude > static_cast<float>(pzMath::kPi050)) return 2;
    return 1;
}

}  // namespace

void pzPathOutline::addLine(float x1, float y1, float x2, float y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
}

// Starts at the bottom-left corner and runs along the bottom, up the right side and along
// the top; the close draws the left side.
void pzPathOutline::addRect(float x, float y, float w, float h) {
    moveTo(x, y + h);
    lineTo(x + w, y + h);
    lineTo(x + w, y);
    lineTo(x, y);
    close();
}

void pzPathOutline::addOval(float x, float y, float w, float h) {
    float xs[12];
    float ys[12];
    pzCubicBezier::convertOval(xs, ys, x, y, w, h);
    moveTo(xs[0], ys[0]);
    cubicTo(xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
    cubicTo(xs[4], ys[4], xs[5], ys[5], xs[6], ys[6]);
    cubicTo(xs[7], ys[7], xs[8], ys[8], xs[9], ys[9]);
    cubicTo(xs[10], ys[10], xs[11], ys[11], xs[0], ys[0]);
    close();
}

void pzPathOutline::addRoundRect(float x, float y, float w, float h, float cornerWidth, float cornerHeight) {
    float xs[16];
    float ys[16];
    pzCubicBezier::convertRoundRect(xs, ys, x, y, w, h, cornerWidth, cornerHeight);
    moveTo(xs[0], ys[0]);
    for (int corner = 0; corner < 4; ++corner) {
        const int at = corner * 4;
        if (corner > 0) lineTo(xs[at], ys[at]);
        cubicTo(xs[at + 1], ys[at + 1], xs[at + 2], ys[at + 2], xs[at + 3], ys[at + 3]);
    }
    close();
}

void pzPathOutline::addArc(float x, float y, float w, float h, float start, float sweep, std::int16_t kind) {
    const std::int32_t pieces = arcPieces(sweep);
    const float piece = sweep / static_cast<float>(pieces);
    const bool dot = pieces == 1 && pzMath::max(w, h) * pzMath::abs(sweep) <= kMinArcPiece;
    float xs[4];
    float ys[4];
    const bool converted = !dot && pzCubicBezier::convertArc(xs, ys, x, y, w, h, start, piece);
    if (!converted) {
        const float box[4] = {x, y, x + w, y + h};
        float point[2];
        pzPoint::arcToPoint(box, start, point);
        xs[0] = point[0];
        ys[0] = point[1];
    }
    if (kind == kArcAdd) {
        lineTo(xs[0], ys[0]);
    } else {
        moveTo(xs[0], ys[0]);
    }
    for (std::int32_t j = 0; converted && j < pieces; ++j) {
        if (j > 0) pzCubicBezier::convertArc(xs, ys, x, y, w, h, start + static_cast<float>(j) * piece, piece);
        cubicTo(xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
    }
    if (kind == kArcPie) {
        lineTo(x + w * 0.5f, y + h * 0.5f);
        close();
    } else if (kind == kArcChord) {
        close();
    }
}

void pzPathOutline::addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    moveTo(x1, y1);
    lineTo(x2, y2);
    lineTo(x3, y3);
    lineTo(x4, y4);
    close();
}

void pzPathOutline::addPolygon(std::int32_t n, const float* xs, const float* ys, bool closed) {
    if (n <= 1 || xs == nullptr || ys == nullptr) return;
    moveTo(xs[0], ys[0]);
    for (std::int32_t i = 1; i < n; ++i) lineTo(xs[i], ys[i]);
    // A polygon that already ends on its first point needs no close verb.
    if (closed && isNewPoint(xs[0], ys[0])) close();
}

void pzPathOutline::addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                               std::int32_t count, bool closed) {
    const auto n = static_cast<std::int32_t>(std::min(xs.size(), ys.size()));
    const std::int32_t end = pzMath::min(first + count, n);
    // A range that starts outside the lists has no first point to move to.
    if (end <= 0 || first < 0 || first >= n) return;
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    moveTo(xs[at(first)], ys[at(first)]);
    for (std::int32_t i = first + 1; i < end; ++i) lineTo(xs[at(i)], ys[at(i)]);
    if (closed && isNewPoint(xs[at(first)], ys[at(first)])) close();
}

void pzPathOutline::addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio,
                                float shift) {
    if (n < 1) return;   // no vertex step without vertices
    const auto step = static_cast<float>(pzMath::kPi200 / n);
    const auto angleOf = [&](std::int32_t i, float offset) { return start + offset * step + static_cast<float>(i) * step; };
    const auto vertex = [&](float a, float radiusX, float radiusY, bool line) {
        const float px = cx + radiusX * pzMath::sin(a);
        const float py = cy - radiusY * pzMath::cos(a);
        if (line) {
            lineTo(px, py);
        } else {
            moveTo(px, py);
        }
    };
    if (pzMath::abs(ratio - 1.0f) < kRatioTolerance) {
        for (std::int32_t i = 0; i < n; ++i) vertex(angleOf(i, 0.0f), rx, ry, i > 0);
        close();
        return;
    }
    if (ratio < kRatioTolerance) {
        // Spokes: each runs inwards from an outer vertex as a figure of its own.
        const float innerX = pzMath::abs(ratio * rx);
        const float innerY = pzMath::abs(ratio * ry);
        for (std::int32_t i = 0; i < n; ++i) {
            const float a = angleOf(i, 0.0f);
            vertex(a, rx, ry, false);
            vertex(a, innerX, innerY, true);
        }
        return;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        vertex(angleOf(i, 0.0f), rx, ry, i > 0);
        vertex(angleOf(i, shift), ratio * rx, ratio * ry, true);
    }
    close();
}
