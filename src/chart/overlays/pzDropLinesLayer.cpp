// Drop lines as retained lines on a layer of their series: the four kinds, the mapping of
// data values to device points and the limits that a reference point or line would need.
#include "chart/overlays/pzDropLines.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataManager.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"

#include <cmath>

namespace {
// Below this a coordinate counts as zero when a second point on the drop direction is made.
constexpr double kZero = 1e-10;
} // namespace

// Returns early without a layer manager or axes, because the drawing methods below use both
// pointers unchecked. A missing data manager needs no test here: getNumOfItems then gives 0, so
// the point list is simply empty.
void pzDropLines::setUpLayer(pzLayerManager* lm, bool horizontal) {
    if (lm == nullptr || mAxisManager == nullptr)
        return;
    switch (getKind()) {
    case pzGObjectOLD::kDropLinesToPoint: setUpDropLinesToPoint(lm, horizontal); break;
    case pzGObjectOLD::kDropLinesToLine: setUpDropLinesToLine(lm, horizontal); break;
    case pzGObjectOLD::kDropLinesToSeries: setUpDropLinesToSeries(lm, horizontal); break;
    default: setUpDropLinesToAxes(lm, horizontal); break;
    }
}

// This class counts series from 1 and the data manager from 0, hence the - 1 here and below:
// series 3 is asked for as 2.
std::int32_t pzDropLines::getNumOfItems() const {
    return mDataManager != nullptr ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
}

// Series 0 stands for the settings of all series and has no data, so it is rejected before series
// - 1 could become -1.
bool pzDropLines::isValidPoint(std::int32_t series, std::int32_t item) const {
    return mDataManager != nullptr && series >= 1 && mDataManager->isValidPoint(series - 1, item);
}

// In a horizontal chart the data pair is swapped before mapping: {2, 50} sends 50 through the x
// mapping and 2 through the y mapping. The values stay doubles until they are device coordinates,
// and only the mapped result is narrowed to float.
void pzDropLines::mapPoint(bool horizontal, const double* xy, float* point) const {
    point[0] = static_cast<float>(mAxisManager->mapXValue(horizontal ? xy[1] : xy[0]));
    point[1] = static_cast<float>(mAxisManager->mapYValue(horizontal ? xy[0] : xy[1]));
}

// Does not check validity itself, so callers ask isValidPoint first; without data it would map the
// point (0, 0).
void pzDropLines::getPointDC(std::int32_t series, std::int32_t item, bool horizontal, float* point) const {
    double xy[2] = {0.0, 0.0};
    if (mDataManager != nullptr)
        mDataManager->getPoint(series - 1, item, xy);
    mapPoint(horizontal, xy, point);
}

std::vector<pzDropLines::PointDC> pzDropLines::getPointsDC(bool horizontal) const {
    std::vector<PointDC> points;
    const std::int32_t n = getNumOfItems();
    for (std::int32_t i = 0; i < n; ++i) {
        if (!isValidPoint(mSeriesIndex, i))
            continue;
        // The item number travels with the point because skipped items shift the positions: with
        // items 0, 1 and 3 valid, item 3 is at position 2. The drop lines to series need the
        // number to find the same item in another series.
        PointDC point{i, {}};
        getPointDC(mSeriesIndex, i, horizontal, point.xy.data());
        points.push_back(point);
    }
    return points;
}

void pzDropLines::styleWorkLine(pzLine2DOLD& style, pzLine2DOLD& work) const {
    // A round or square cap would reach half a line width past the end point. The cap is changed
    // before the stroke is handed to the work line, so that the work line is flat as well.
    if (pzStrokeOLD* stroke = style.getBorderStroke())
        stroke->setLineCap(pzStrokeOLD::kCapFlat);
    work.setBorderStroke(style.getBorderStroke());
    work.setBorderPaint(style.getBorderPaint());
}

// An empty layer is not added. An error of the layer manager becomes this object's error, which is
// how setUpDropLinesToAxes learns that it must not go on with the second layer.
void pzDropLines::finishLayer(pzLayerManager* lm, const pzLayer& layer) {
    if (layer.isEmpty())
        return;
    lm->addLayer(layer);
    if (lm->isError())
        setError(lm->getError());
}

// x drop lines run down (or up) to the height of the x axis' start, y drop lines across to
// the y axis' start, each kind in a layer of its own, x first.
void pzDropLines::setUpDropLinesToAxes(pzLayerManager* lm, bool horizontal) {
    try {
        const std::vector<PointDC> points = getPointsDC(horizontal);
        // Here axis is 0 for x and 1 for y, not the kXAxisIndex numbering. With the axis start at
        // (40, 300), the point (120, 80) gets an x drop line to (120, 300) and a y drop line to
        // (40, 80).
        const auto drop = [&](pzLine2DOLD& style, std::int32_t axis) {
            pzLayer layer(pzLayer::kSeriesDropLines, mSeriesIndex, lm->getCurrentClipRect());
            float s[2];
            mAxisManager->getAxisStartPointDC(axis, s);
            pzLine2DOLD work(mUserSettings);
            styleWorkLine(style, work);
            for (const PointDC& point : points) {
                const float* p = point.xy.data();
                work.setP1(p[0], p[1]);
                work.setP2(axis == 0 ? p[0] : s[0], axis == 0 ? s[1] : p[1]);
                layer.addLine(work);
            }
            finishLayer(lm, layer);
        };
        // A missing style switches its direction off; the other three kinds create a default style
        // instead.
        if (mXDropLine) {
            drop(*mXDropLine, 0);
            if (isError())
                return;
        }
        if (mYDropLine)
            drop(*mYDropLine, 1);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpDropLinesToAxes", 1));
    }
}

void pzDropLines::setUpDropLinesToLine(pzLayerManager* lm, bool horizontal) {
    // Drops to a line need at least the x style, so a default one is made; the y direction is
    // drawn only if its style is set.
    if (!mXDropLine) {
        createXDropLine();
        if (isError())
            return;
    }
    try {
        float l1[2];
        float l2[2];
        // mLineUC holds x1, y1, x2, y2, so elements 0 and 2 each start one end point.
        mapPoint(horizontal, &mLineUC[0], l1);
        mapPoint(horizontal, &mLineUC[2], l2);
        pzLayer layer(pzLayer::kSeriesDropLines, mSeriesIndex, lm->getCurrentClipRect());
        const std::vector<PointDC> points = getPointsDC(horizontal);
        // The second point of each drop direction: 10 % further out, or one unit where the
        // coordinate is (near) zero.
        const auto addDrops = [&](pzLine2DOLD& style, bool vertical) {
            pzLine2DOLD work(mUserSettings);
            styleWorkLine(style, work);
            for (const PointDC& point : points) {
                const float* p = point.xy.data();
                float q[2] = {p[0], p[1]};
                const int k = vertical ? 1 : 0;
                // q must differ from p, or the two would give no direction to intersect with the
                // reference line. For a vertical drop (50, 200) gets q = (50, 220), and (50, 0)
                // gets (50, 1).
                q[k] = static_cast<float>(std::fabs(p[k]) >= kZero ? p[k] * 1.1 : p[k] + 1.0);
                float r[2];
                // A point without an intersection gets no drop line in this direction; r is read
                // only after success.
                if (!pzLine2DOLD::intersectLines(l1, l2, p, q, r))
                    continue;
                work.setP1(p[0], p[1]);
                work.setP2(r[0], r[1]);
                layer.addLine(work);
            }
        };
        addDrops(*mXDropLine, true);
        if (mYDropLine)
            addDrops(*mYDropLine, false);
        // A copy takes the device positions, so the stored reference line is not changed by
        // drawing. It is added even if the series has no valid point.
        pzLine2DOLD line(mReferenceLine.get());
        line.setP1(l1[0], l1[1]);
        line.setP2(l2[0], l2[1]);
        layer.addLine(line);
        finishLayer(lm, layer);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpDropLinesToLine", 1));
    }
}

void pzDropLines::setUpDropLinesToPoint(pzLayerManager* lm, bool horizontal) {
    if (!mXDropLine) {
        createXDropLine();
        if (isError())
            return;
    }
    try {
        float centre[2];
        mapPoint(horizontal, mPointUC.data(), centre);
        pzLine2DOLD work(mUserSettings);
        styleWorkLine(*mXDropLine, work);
        // One end stays at the reference point for the whole loop, and only the other end moves
        // from item to item. The lines run in whatever direction that gives, so the x style alone
        // is used.
        work.setP1(centre[0], centre[1]);
        pzLayer layer(pzLayer::kSeriesDropLines, mSeriesIndex, lm->getCurrentClipRect());
        const std::vector<PointDC> points = getPointsDC(horizontal);
        for (const PointDC& point : points) {
            const float* p = point.xy.data();
            work.setP2(p[0], p[1]);
            layer.addLine(work);
        }
        // The marker goes on top of the lines; the stored point keeps its data values.
        pzBasicSymbol marker(mReferencePoint.get());
        marker.setCenter(centre[0], centre[1]);
        layer.addSymbol(marker);
        finishLayer(lm, layer);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpDropLinesToPoint", 1));
    }
}

void pzDropLines::setUpDropLinesToSeries(pzLayerManager* lm, bool horizontal) {
    // A reference to the member itself, so that the style created below is seen through it.
    // Horizontal charts use the y style, others the x style.
    std::unique_ptr<pzLine2DOLD>& style = horizontal ? mYDropLine : mXDropLine;
    if (!style) {
        if (horizontal)
            createYDropLine();
        else
            createXDropLine();
        if (isError())
            return;
    }
    try {
        pzLayer layer(pzLayer::kSeriesDropLines, mSeriesIndex, lm->getCurrentClipRect());
        pzLine2DOLD work(mUserSettings);
        styleWorkLine(*style, work);
        const std::vector<PointDC> points = getPointsDC(horizontal);
        const std::int32_t numOfSeries = mDataManager != nullptr ? mDataManager->getNumOfChartSeries() : 0;
        for (const PointDC& point : points) {
            const std::int32_t i = point.item;
            const float* p = point.xy.data();
            work.setP1(p[0], p[1]);
            for (std::int32_t r : mSeriesIndices) {
                // Skips the series itself, whose line would have no length, numbers beyond the
                // chart's series, and items not valid in r. For series 1 with the list {1, 2, 5}
                // in a chart of three series, only lines to series 2 remain.
                if (r == mSeriesIndex || r > numOfSeries || !isValidPoint(r, i))
                    continue;
                float q[2];
                getPointDC(r, i, horizontal, q);
                work.setP2(q[0], q[1]);
                layer.addLine(work);
            }
        }
        finishLayer(lm, layer);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpDropLinesToSeries", 1));
    }
}

// Both tests are made, not either one, so that limits starting out reversed take a first value at
// both ends. A NaN fails both comparisons and changes nothing.
void pzDropLines::widen(double* limits, double value) {
    if (value < limits[0])
        limits[0] = value;
    if (value > limits[1])
        limits[1] = value;
}

// The reference point takes precedence over the line. With neither set, the limits stay as the
// caller passed them, so reference series do not widen them.
void pzDropLines::getXLimits(double* limits) const {
    if (mReferencePoint) {
        widen(limits, mPointUC[0]);
    } else if (mReferenceLine) {
        widen(limits, mLineUC[0]);
        widen(limits, mLineUC[2]);
    }
}

// Works as getXLimits does, with the y values at the odd positions of the line's array.
void pzDropLines::getYLimits(double* limits) const {
    if (mReferencePoint) {
        widen(limits, mPointUC[1]);
    } else if (mReferenceLine) {
        widen(limits, mLineUC[1]);
        widen(limits, mLineUC[3]);
    }
}
