/*
 * Turns a flat pie slice into points in device units and, on request, into a path. The constructor
 * stores the angles and flags first, then setUp derives the centre and the rim points, and an
 * error left by any of these steps surfaces as std::bad_alloc. buildPath and dump only read the
 * result, so the point lists stay fixed once construction ends.
 */
#include "chart/types/pie/pzPieChartWedge2D.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzPath2DOLD.h"

#include <exception>
#include <new>

namespace {
// The sweep that locates the rim point of a slice too thin to draw as an arc.
constexpr float kLineSweep = 0.1f;
} // namespace

pzPieChartWedge2D::pzPieChartWedge2D(const pzUserSettings* settings, const float* frame, float startAngle,
                                     float arcAngle, std::int16_t pieShape, std::int16_t neighborFlag) {
    setUserSettings(settings);
    setUpAngles(startAngle, arcAngle, frame);
    setPieShape(pieShape);
    setNeighborFlag(neighborFlag);
    setUp(frame, startAngle, arcAngle);
    if (isError())
        throw std::bad_alloc();
}

void pzPieChartWedge2D::reserveArcPoints(std::int32_t n) {
    try {
        mXArcDC.reserve(static_cast<std::size_t>(n));
        mYArcDC.reserve(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"reserveArcPoints", 1));
    }
}

void pzPieChartWedge2D::setUp(const float* frame, float startAngle, float arcAngle) {
    mXArcDC.clear();
    mYArcDC.clear();
    mXCenterDC = frame[0] + 0.5f * (frame[2] - frame[0]);
    mYCenterDC = frame[1] + 0.5f * (frame[3] - frame[1]);
    const int segments = arcSegments();
    // A chain of n cubics needs 3n + 1 points because neighbours share a joint: 7 for two
    // segments, 4 for one, and a single rim point when there is no arc to draw.
    reserveArcPoints(segments == 2 ? 7 : segments == 1 ? 4 : 1);
    if (isError())
        return;
    appendArcPoints(mXArcDC, mYArcDC, frame, startAngle, segments == 0 ? kLineSweep : arcAngle, segments);
}

void pzPieChartWedge2D::buildPath(pzPath2DOLD& path, float dx, float dy) const {
    path.moveTo(mXCenterDC + dx, mYCenterDC + dy);
    path.lineTo(mXArcDC[0] + dx, mYArcDC[0] + dy);
    // A slice without an arc stays an open line from the centre to its rim point.
    if (!isArc())
        return;
    path.cubicTo(mXArcDC, mYArcDC, dx, dy);
    path.close();
}

void pzPieChartWedge2D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    pzLogFile::write(L"center: ", mXCenterDC, mYCenterDC);
    pzLogFile::write(L"xArcDC: ", mXArcDC);
    pzLogFile::write(L"yArcDC: ", mYArcDC);
    pzPieChartItem::dump(level);
}
