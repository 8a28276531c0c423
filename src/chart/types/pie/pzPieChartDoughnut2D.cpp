/*
 * Computes and outlines a flat ring slice. The constructor passes settings, angles, shape and
 * neighbour flag on first, then setUp fills four point lists, x and y of the outer and the inner
 * rim, which buildPath later turns into a path. The lists are filled only there, and a failure to
 * reserve them makes the constructor throw.
 */
#include "chart/types/pie/pzPieChartDoughnut2D.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzPath2DOLD.h"

#include <exception>
#include <new>

namespace {
constexpr float kLineSweep = 0.1f;
} // namespace

pzPieChartDoughnut2D::pzPieChartDoughnut2D(const pzUserSettings* settings, const float* innerFrame,
                                           const float* outerFrame, float startAngle, float arcAngle,
                                           std::int16_t pieShape, std::int16_t neighborFlag) {
    setUserSettings(settings);
    setUpAngles(startAngle, arcAngle, outerFrame);
    setPieShape(pieShape);
    setNeighborFlag(neighborFlag);
    setUp(innerFrame, outerFrame, startAngle, arcAngle);
    if (isError())
        throw std::bad_alloc();
}

void pzPieChartDoughnut2D::reserveArcPoints(std::int32_t n) {
    try {
        for (auto* v : {&mXInnerArcDC, &mYInnerArcDC, &mXOuterArcDC, &mYOuterArcDC})
            v->reserve(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"reserveArcPoints", 1));
    }
}

void pzPieChartDoughnut2D::setUp(const float* innerFrame, const float* outerFrame, float startAngle,
                                 float arcAngle) {
    for (auto* v : {&mXInnerArcDC, &mYInnerArcDC, &mXOuterArcDC, &mYOuterArcDC})
        v->clear();
    const int segments = arcSegments();
    // Cubic pieces share their end points, so n segments need 3n + 1 points: 7 for two, 4 for one,
    // and a single point for a slice drawn as a line.
    reserveArcPoints(segments == 2 ? 7 : segments == 1 ? 4 : 1);
    if (isError())
        return;
    if (segments == 0) {
        appendArcPoints(mXOuterArcDC, mYOuterArcDC, outerFrame, startAngle, kLineSweep, 0);
        appendArcPoints(mXInnerArcDC, mYInnerArcDC, innerFrame, startAngle, -kLineSweep, 0);
        return;
    }
    appendArcPoints(mXOuterArcDC, mYOuterArcDC, outerFrame, startAngle, arcAngle, segments);
    // The inner rim runs backwards: for start 30 and sweep 60 the outer rim goes from 30 to 90 and
    // the inner from 90 to 30, so buildPath can join them with one line and close.
    appendArcPoints(mXInnerArcDC, mYInnerArcDC, innerFrame, startAngle + arcAngle, -arcAngle, segments);
}

void pzPieChartDoughnut2D::buildPath(pzPath2DOLD& path, float dx, float dy) const {
    path.moveTo(mXOuterArcDC[0] + dx, mYOuterArcDC[0] + dy);
    if (!isArc()) {
        path.lineTo(mXInnerArcDC[0] + dx, mYInnerArcDC[0] + dy);
        return;
    }
    path.cubicTo(mXOuterArcDC, mYOuterArcDC, dx, dy);
    path.lineTo(mXInnerArcDC[0] + dx, mYInnerArcDC[0] + dy);
    path.cubicTo(mXInnerArcDC, mYInnerArcDC, dx, dy);
    path.close();
}

void pzPieChartDoughnut2D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    pzLogFile::write(L"xOuterArcDC: ", mXOuterArcDC);
    pzLogFile::write(L"yOuterArcDC: ", mYOuterArcDC);
    pzLogFile::write(L"xInnerArcDC: ", mXInnerArcDC);
    pzLogFile::write(L"yInnerArcDC: ", mYInnerArcDC);
    pzPieChartItem::dump(level);
}
