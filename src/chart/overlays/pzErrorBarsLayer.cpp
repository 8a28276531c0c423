// Error bars as retained lines and paths on a layer of their series: bars clipped at the
// scalings with caps across their ends, and 2-D shapes of one to four quadrants.
#include "chart/overlays/pzErrorBars.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include <algorithm>

namespace {
// One tolerance serves two scales: half cap lengths in device units and errors in axis units.
constexpr double kEpsilon = Trelvin::pzMath::kEpsilon;

// A missing axis item counts as numeric, so its errors stay on; with an item present, just the
// number type keeps them.
bool isNumeric(const pzAxisItem* axis) {
    return axis == nullptr || axis->getAxisType() == Trelvin::pzDataConstants::kNumber;
}
} // namespace

// Must run before setUpLayer, which maps through the axis manager and reads the limits and half
// caps derived here. A cap length changed afterwards has no effect on the drawing until the next
// setUp.
void pzErrorBars::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    mDataManager = data;
    mAxisManager = axes;
    if (axes == nullptr) {
        mScalingLimits = {};
        mNumericAxis = {true, true};
    } else {
        // The order matters: setUpBar finds the limits of axis k at 2 * k and 2 * k + 1.
        mScalingLimits = {axes->getMinUC(0), axes->getMaxUC(0), axes->getMinUC(1), axes->getMaxUC(1)};
        // Errors exist only along numeric axes; the settings themselves stay as the script
        // left them, so a template serves charts of every kind.
        mNumericAxis = {isNumeric(axes->getXAxis()), isNumeric(axes->getYAxis())};
    }
    // A cap reaches half its length to either side of the bar's end, so the default length 5 is
    // kept as 2.5.
    for (std::size_t d = 0; d < 4; ++d)
        mHalfCapLengthDC[d] = mCapLengthDC[d] * 0.5f;
}

// Translates data directions into device places once per layer, so the drawing code needs no case
// for horizontal charts. There place 0 holds plus y and place 2 plus x; on other charts place and
// direction are the same number.
pzErrorBars::Frame pzErrorBars::makeFrame(bool horizontal) const {
    Frame frame;
    frame.direction = horizontal ? std::array<std::int16_t, 4>{kPlusYError, kMinusYError, kPlusXError, kMinusXError}
                                 : std::array<std::int16_t, 4>{kPlusXError, kMinusXError, kPlusYError, kMinusYError};
    for (std::size_t place = 0; place < 4; ++place) {
        // The axes are looked up by place, not by direction: places 0 and 1 belong to the x axis
        // and 2 and 3 to the y axis, whichever errors run along them.
        const bool numeric = mNumericAxis[place / 2];
        frame.type[place] = numeric ? mErrorType[static_cast<std::size_t>(frame.direction[place])] : kNone;
    }
    return frame;
}

// Dereferences the axis manager unchecked; setUpLayer returns early without one. The offset is
// added after the mapping because it is in device units.
void pzErrorBars::mapPoint(const double* pointUC, float* pointDC, const float* offset) const {
    pointDC[0] = static_cast<float>(mAxisManager->mapXValue(pointUC[0])) + offset[0];
    pointDC[1] = static_cast<float>(mAxisManager->mapYValue(pointUC[1])) + offset[1];
}

// Takes over the layer's error as this object's own, so that a caller of setUpLayer sees it here;
// true tells the drawing code to stop.
bool pzErrorBars::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

// All items of the series share one layer. Each item's 2-D shape is added before its bars, so the
// shape does not come after the bars it belongs to.
void pzErrorBars::setUpLayer(pzLayerManager* lm, bool horizontal, const std::vector<float>& offsets) {
    if (lm == nullptr || mAxisManager == nullptr)
        return;
    try {
        pzLayer layer(pzLayer::kSeriesErrorBars, mSeriesIndex, lm->getCurrentClipRect());
        const Frame frame = makeFrame(horizontal);
        const std::int32_t n = getNumOfItems();
        float offset[2] = {0.0f, 0.0f};
        for (std::int32_t i = 0; i < n; ++i) {
            // The series is counted from 1 here but from 0 in the data manager, hence the - 1 in
            // both calls.
            if (!mDataManager->isValidPoint(mSeriesIndex - 1, i))
                continue;
            double p[2] = {0.0, 0.0};
            mDataManager->getPoint(mSeriesIndex - 1, i, p);
            // Puts the point into device order, value first, to match the places of the frame.
            if (horizontal)
                std::swap(p[0], p[1]);
            // A point outside the scalings gets no bar and no shape, even if its errors would
            // reach inside; a point exactly on a limit is kept. The negated form also drops NaN
            // coordinates, for which every comparison is false.
            if (!(p[0] >= mScalingLimits[0] && p[0] <= mScalingLimits[1] && p[1] >= mScalingLimits[2] &&
                  p[1] <= mScalingLimits[3]))
                continue;
            // The category axis is vertical on a horizontal chart, so the offset then moves y
            // instead of x.
            if (!offsets.empty() && static_cast<std::size_t>(i) < offsets.size())
                offset[horizontal ? 1 : 0] = offsets[static_cast<std::size_t>(i)];
            setUpErrorShape2D(layer, i, p, offset, frame);
            setUpBar(layer, i, p, offset, frame, 0);
            setUpBar(layer, i, p, offset, frame, 1);
        }
        if (layer.isEmpty())
            return;
        lm->addLayer(layer);
        if (lm->isError())
            setError(lm->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpLayer", 1));
    }
}

// axis 0: the bar along the device's horizontal, 1: along its vertical. Ends beyond the
// scaling stop at its limit without a cap; caps-only directions give no bar on their side.
void pzErrorBars::setUpBar(pzLayer& layer, std::int32_t item, const double* point, const float* offset,
                           const Frame& frame, int axis) {
    // Axis 0 uses places 0 and 1, axis 1 places 2 and 3.
    const auto plus = static_cast<std::size_t>(2 * axis);
    const auto minus = plus + 1;
    const std::int16_t plusDirection = frame.direction[plus];
    const std::int16_t minusDirection = frame.direction[minus];
    if (frame.type[plus] == kNone && frame.type[minus] == kNone)
        return;
    // The style follows the data direction, not the device axis: on a horizontal chart the bar
    // along the horizontal is drawn with the y bar's line.
    pzLine2DOLD* line = plusDirection < kPlusYError ? mXErrorBar.get() : mYErrorBar.get();
    if (line == nullptr)
        return;
    const auto k = static_cast<std::size_t>(axis);
    double c[2] = {point[0], point[1]};
    // A standard-deviation bar is centred on the series' mean, not on the point.
    if (frame.type[plus] == kStandardDeviation || frame.type[minus] == kStandardDeviation)
        c[k] = getMean(plusDirection);
    const double low = mScalingLimits[2 * k];
    const double high = mScalingLimits[2 * k + 1];
    // Maps a value along the bar's own axis and keeps the centre's other coordinate, so every end
    // lies on one straight bar.
    const auto at = [&](double v, float* out) {
        double q[2] = {c[0], c[1]};
        q[k] = v;
        mapPoint(q, out, offset);
    };
    // Adds a cap at right angles to the bar; for axis 0, an end at (100, 50) and a half length of
    // 2.5 it runs from (100, 47.5) to (100, 52.5). False means a layer error only: a cap without
    // length answers true, so the bar is still drawn.
    const auto addCap = [&](const float* end, float half) {
        if (half <= kEpsilon)
            return true;
        if (axis == 0) {
            line->setP1(end[0], end[1] - half);
            line->setP2(end[0], end[1] + half);
        } else {
            line->setP1(end[0] - half, end[1]);
            line->setP2(end[0] + half, end[1]);
        }
        layer.addLine(*line);
        return !isLayerError(layer);
    };
    float centre[2];
    at(c[k], centre);
    // Both ends start at the centre, so a side whose type is none adds nothing to the bar.
    float p[2] = {centre[0], centre[1]};
    float m[2] = {centre[0], centre[1]};
    if (frame.type[plus] != kNone) {
        // With a centre of 10, an error of 3 and a limit of 12, the end at 13 is beyond the
        // scaling: the bar stops at 12 and has no cap there.
        const double v = c[k] + getErrorValue(item, plusDirection);
        if (v <= high) {
            at(v, p);
            if (!addCap(p, mHalfCapLengthDC[static_cast<std::size_t>(plusDirection)]))
                return;
        } else {
            at(high, p);
        }
    }
    if (frame.type[minus] != kNone) {
        const double v = c[k] - getErrorValue(item, minusDirection);
        if (v >= low) {
            at(v, m);
            if (!addCap(m, mHalfCapLengthDC[static_cast<std::size_t>(minusDirection)]))
                return;
        } else {
            at(low, m);
        }
    }
    const bool plusCapsOnly = mShowCapsOnly[static_cast<std::size_t>(plusDirection)];
    const bool minusCapsOnly = mShowCapsOnly[static_cast<std::size_t>(minusDirection)];
    // The caps are already on the layer at this point, so leaving here drops just the bar.
    if (plusCapsOnly && minusCapsOnly)
        return;
    // Pulling the end back to the centre removes this side of the bar; its cap was added with the
    // original end.
    if (plusCapsOnly)
        std::copy(centre, centre + 2, p);
    if (minusCapsOnly)
        std::copy(centre, centre + 2, m);
    // Caps and bar share the one line object, so its points are set anew before each addLine.
    line->setP1(m);
    line->setP2(p);
    layer.addLine(*line);
    isLayerError(layer);
}

// Uses the types as set, by data direction; a non-numeric axis is not taken into account here, as
// it is in the types of a frame.
std::int16_t pzErrorBars::determineShapeType(const double* e) const {
    return determineShapeType(e, mErrorType);
}

std::int16_t pzErrorBars::determineShapeType(const double* e, const std::array<std::int16_t, 4>& types) {
    // A quadrant needs a horizontal and a vertical error, both switched on and larger than the
    // tolerance.
    const auto on = [&](int a, int b) {
        return types[static_cast<std::size_t>(a)] != kNone && types[static_cast<std::size_t>(b)] != kNone &&
               e[a] > kEpsilon && e[b] > kEpsilon;
    };
    const bool topRight = on(0, 2);
    const bool topLeft = on(1, 2);
    const bool bottomLeft = on(1, 3);
    const bool bottomRight = on(0, 3);
    // The larger combinations come first, since a single quadrant's test also holds within them.
    // Three quadrants or two opposite ones cannot occur alone: they would need all four errors,
    // which makes all four quadrants. Pairs are therefore adjacent, and 5 to 8 stand for the pair
    // starting at quadrant 1 to 4.
    if (topRight && topLeft && bottomLeft && bottomRight)
        return 9;
    if (topRight && topLeft)
        return 5;
    if (topLeft && bottomLeft)
        return 6;
    if (bottomLeft && bottomRight)
        return 7;
    if (bottomRight && topRight)
        return 8;
    if (topRight)
        return 1;
    if (topLeft)
        return 2;
    if (bottomLeft)
        return 3;
    if (bottomRight)
        return 4;
    return 0;
}

// Quadrants 1 top right, 2 top left, 3 bottom left, 4 bottom right, each from its start on
// one axis to its end on the next, counter-clockwise in data values.
void pzErrorBars::appendQuadrant(int quadrant, const double* e, const double* c, const float* offset,
                                 bool continued) {
    const double k = kQuarterEllipse;
    double start[2];
    double end[2];
    double corner[2];
    double c1[2];
    double c2[2];
    const auto set = [](double* v, double x, double y) {
        v[0] = x;
        v[1] = y;
    };
    const double cx = c[0];
    const double cy = c[1];
    switch (quadrant) {
    // For a centre of (10, 20), e[0] = 4 and e[2] = 2 the quadrant runs from (14, 20) to (10, 22)
    // with its corner at (14, 22); the control points lie at about (14, 21.105) and (12.209, 22).
    case 1:
        set(start, cx + e[0], cy), set(end, cx, cy + e[2]), set(corner, cx + e[0], cy + e[2]);
        set(c1, cx + e[0], cy + k * e[2]), set(c2, cx + k * e[0], cy + e[2]);
        break;
    case 2:
        set(start, cx, cy + e[2]), set(end, cx - e[1], cy), set(corner, cx - e[1], cy + e[2]);
        set(c1, cx - k * e[1], cy + e[2]), set(c2, cx - e[1], cy + k * e[2]);
        break;
    case 3:
        set(start, cx - e[1], cy), set(end, cx, cy - e[3]), set(corner, cx - e[1], cy - e[3]);
        set(c1, cx - e[1], cy - k * e[3]), set(c2, cx - k * e[1], cy - e[3]);
        break;
    default:
        set(start, cx, cy - e[3]), set(end, cx + e[0], cy), set(corner, cx + e[0], cy - e[3]);
        set(c1, cx + k * e[0], cy - e[3]), set(c2, cx + e[0], cy - k * e[3]);
        break;
    }
    float s[2];
    float t[2];
    mapPoint(start, s, offset);
    mapPoint(end, t, offset);
    // A continued quadrant starts where the previous one ended, for example 1 ends and 2 starts at
    // the top, so the path goes on without a new moveTo that would split the outline.
    if (!continued)
        mErrorShape2D->moveTo(s);
    if (mShape2D == kRectShape2D) {
        float r[2];
        mapPoint(corner, r, offset);
        mErrorShape2D->lineTo(r);
        mErrorShape2D->lineTo(t);
    } else if (mShape2D == kOvalShape2D) {
        float a[2];
        float b[2];
        mapPoint(c1, a, offset);
        mapPoint(c2, b, offset);
        mErrorShape2D->cubicTo(a, b, t);
    }
}

void pzErrorBars::setUpErrorShape2D(pzLayer& layer, std::int32_t item, const double* point, const float* offset,
                                    const Frame& frame) {
    if (mShape2D == kNoneShape2D || !mErrorShape2D)
        return;
    try {
        double c[2] = {point[0], point[1]};
        // Each axis is centred on its own: a standard deviation on either of its sides moves that
        // coordinate to the mean, as setUpBar does for the bar.
        if (frame.type[0] == kStandardDeviation || frame.type[1] == kStandardDeviation)
            c[0] = getMean(frame.direction[0]);
        if (frame.type[2] == kStandardDeviation || frame.type[3] == kStandardDeviation)
            c[1] = getMean(frame.direction[2]);
        float centre[2];
        mapPoint(c, centre, offset);
        double e[4];
        for (std::size_t place = 0; place < 4; ++place)
            e[place] = frame.type[place] == kNone ? 0.0 : getErrorValue(item, frame.direction[place]);
        // The path object is reused for every item, so the previous outline must go first.
        mErrorShape2D->reset();
        const std::int16_t type = determineShapeType(e, frame.type);
        switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
            appendQuadrant(type, e, c, offset, false);
            // A single quadrant becomes a wedge: from its end to the centre, then closed back to
            // its start.
            mErrorShape2D->lineTo(centre);
            mErrorShape2D->close();
            break;
        case 5:
        case 6:
        case 7:
        case 8: {
            // Type 5 gives quadrants 1 and 2; type 8 gives 4 and, through 4 % 4 + 1, quadrant 1.
            // The closing line runs straight through the centre.
            const int first = type - 4;
            appendQuadrant(first, e, c, offset, false);
            appendQuadrant(first % 4 + 1, e, c, offset, true);
            mErrorShape2D->close();
            break;
        }
        case 9:
            // Quadrant 4 ends at the start of quadrant 1, so the outline comes round by itself.
            for (int q = 1; q <= 4; ++q)
                appendQuadrant(q, e, c, offset, q > 1);
            break;
        default:
            break;
        }
        layer.addPath(*mErrorShape2D);
        isLayerError(layer);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"setUpErrorShape2D", 1));
    }
}

void pzErrorBars::getXLimits(double* limits) const {
    for (std::int32_t i = 0; i < getNumOfItems(); ++i) {
        if (mErrorType[0] != kNone)
            limits[1] = std::max(limits[1], getErrorValue(i, kPlusXError));
        if (mErrorType[1] != kNone)
            limits[0] = std::min(limits[0], getErrorValue(i, kMinusXError));
    }
}

void pzErrorBars::getYLimits(double* limits) const {
    for (std::int32_t i = 0; i < getNumOfItems(); ++i) {
        if (mErrorType[2] != kNone)
            limits[1] = std::max(limits[1], getErrorValue(i, kPlusYError));
        if (mErrorType[3] != kNone)
            limits[0] = std::min(limits[0], getErrorValue(i, kMinusYError));
    }
}
