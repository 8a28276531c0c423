// The set-up of a pie: which items become slices, their whole-degree arcs, the pie ellipse
// with room for the shadow, the depth and the explodes, the hole, the area the wedges cover,
// the painting order and the bounds handed back to the chart's layout.
#include "chart/types/pie/pzPieChart.h"

#include "base/pzMath.h"
#include "chart/types/pie/pzPieChartExplodeManager.h"
#include "chart/types/pie/pzPieChartLabels.h"
#include "errors/pzError.h"
#include "graphics/pzShadowOLD.h"

#include <algorithm>
#include <cmath>
#include <exception>

using Trelvin::pzMath;

// Derives what the painting needs from the chart's data and options, in a fixed chain of steps
// that pass their results on through members. Values above a small minimum become slices numbered
// from 0 without gaps; the angle arrays use that number, while mIndices leads back to the chart
// item. Angles are degrees with 0 at the top, growing clockwise, and y grows downwards. The order
// matters: the angles need mTotal, the geometry needs the explodes, and the label positions need
// the finished ellipse. The bounds come last because they ask the labels for their extent.
void pzPieChart::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpSliceArrays();
    if (isError())
        return;
    setUpAngles();
    if (isError())
        return;
    setUpMaxPieDepthPercent();
    setUpExplodes();
    if (isError())
        return;
    setUpLabelFlags();
    if (isError())
        return;
    setUpCenterLabel();
    if (isError())
        return;
    setUpInnerLabels();
    if (isError())
        return;
    setUpOuterLabels();
    if (isError())
        return;
    setUpAddOnChart();
    setUpPieGeometry();
    setUpPieLimits();
    setUpDrawingIndices();
    setUpLabelPositions();
    setUpBounds();
}

// The first pass sums the positive values to get a minimum relative to that sum; the later passes
// count and collect the items above it. Values 5, 0 and 3 give mValues {5, 3}, mIndices {0, 2} and
// a total of 8.
void pzPieChart::setUpSliceArrays() {
    const std::int32_t n = getNumOfItems(0);
    double t = 0.0;
    // Naming the base class in the call bypasses any override of the check; mMinValue is not yet
    // set for this data at this point.
    for (std::int32_t i = 0; i < n; ++i)
        if (pzBaseChart::isValidValue(0, 0, i) && getValue(0, 0, i) > 0.0)
            t += getValue(0, 0, i);
    mMinValue = pzMath::relEpsilon(t);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < n; ++i)
        if (isValidItem(0, i))
            ++count;
    if (n <= 0 || count == 0) {
        mValues.clear();
        mIndices.clear();
        mDrawingIndices.clear();
        setError(pzError::kNotEnoughData, location(L"setUpSliceArrays", 1),
                 L"All values in ChartData() are less or equal zero.");
        return;
    }
    try {
        mValues.clear();
        mIndices.clear();
        mValues.reserve(static_cast<std::size_t>(count));
        mIndices.reserve(static_cast<std::size_t>(count));
        // The zeros are already the right order for a single slice, where setUpDrawingIndices()
        // returns early.
        mDrawingIndices.assign(static_cast<std::size_t>(count), 0);
        mTotal = 0.0;
        for (std::int32_t i = 0; i < n; ++i) {
            if (!isValidItem(0, i))
                continue;
            const double v = getValue(0, 0, i);
            if (v <= mMinValue)
                continue;
            mValues.push_back(v);
            mIndices.push_back(i);
            // Adding up the kept values alone makes the shares of the slices fill the whole arc.
            mTotal += v;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpSliceArrays", 2));
    }
}

// Sorts positions, not the errors themselves: afterwards errors[order[0]] is the smallest of the
// first count entries. The order vector must already hold at least count elements.
void pzPieChart::sortErrors(std::int32_t count, const std::vector<float>& errors, std::vector<std::int32_t>& order) {
    if (count <= 0)
        return;
    for (std::int32_t i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // A stable bubble sort: equal errors keep their slice order.
    for (std::int32_t p = 0; p < count; ++p)
        for (std::int32_t j = 1; j < count - p; ++j) {
            auto& a = order[static_cast<std::size_t>(j - 1)];
            auto& b = order[static_cast<std::size_t>(j)];
            if (errors[static_cast<std::size_t>(a)] > errors[static_cast<std::size_t>(b)])
                std::swap(a, b);
        }
}

// Rounds each slice to whole degrees, then hands out the difference to the arc one degree at a
// time. Seven equal values on 360 degrees are 51.43 each and round to 51, which sums to 357; the
// difference of 3 goes to the first three slices, giving 52, 52, 52, 51, 51, 51, 51.
void pzPieChart::setUpAngles() {
    const std::int32_t n = numOfSlices();
    const auto un = static_cast<std::size_t>(n);
    try {
        mAngles.assign(un, 0.0f);
        mStartAngles.assign(un, 0.0f);
        mMidAngles.assign(un, 0.0f);
        std::vector<float> errors(un, 0.0f);
        std::vector<std::int32_t> candidates(un, 0);
        std::vector<std::int32_t> order(un, 0);
        const float arc = pzMath::abs(getArcAngle());
        float sum = 0.0f;
        for (std::size_t i = 0; i < un; ++i) {
            const auto exact = static_cast<float>(mValues[i] * arc / mTotal);
            const float r = pzMath::round(exact);
            sum += r;
            // The rounding loss is weighted with the slice's share: 0.4 degrees lost count as 0.2
            // for half of the total, but as 0.04 for a tenth of it.
            errors[i] = static_cast<float>((exact - r) * mValues[i] / mTotal);
            mAngles[i] = r;
        }
        const float diff = arc - sum;
        // Whole degrees must add up to the arc: the candidates whose rounding lost (or gained)
        // most of their share take (or give) one degree each.
        const auto correct = [&](float d, float sign) {
            std::int32_t k = 0;
            for (std::size_t i = 0; i < un && !(static_cast<float>(k) > d); ++i) {
                if (sign * errors[i] <= 0.0f)
                    continue;
                // Candidates are packed at the front of the same array. This is possible because k
                // never passes i, so no unread error is overwritten. The negated size makes the
                // ascending sort put the largest error first.
                errors[static_cast<std::size_t>(k)] = -sign * errors[i];
                candidates[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
                ++k;
            }
            sortErrors(k, errors, order);
            for (std::int32_t j = 0; j < k && (j == 0 || static_cast<float>(j) < d); ++j)
                mAngles[static_cast<std::size_t>(candidates[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])])] += sign;
        };
        // A difference of up to half a degree is left alone, as can happen with an arc that is not
        // a whole number.
        if (diff > 0.5f)
            correct(diff, 1.0f);
        else if (diff < -0.5f)
            correct(-diff, -1.0f);
        // From here on the sign of an angle carries the direction: anticlockwise slices have
        // negative angles, and adding one to a start angle gives the end in both directions.
        if (!getGoClockwise())
            for (float& a : mAngles)
                a = -a;
        if (n == 0)
            return;
        mStartAngles[0] = static_cast<float>(pzMath::round(pzMath::mod(static_cast<double>(getStartAngle()) + 360.0, 360.0)));
        // Adding 360 before the modulo keeps the sum from going negative for anticlockwise slices:
        // 10 - 90 + 360 gives 280.
        for (std::size_t i = 1; i < un; ++i)
            mStartAngles[i] = static_cast<float>(pzMath::mod(mStartAngles[i - 1] + mAngles[i - 1] + 360.0f, 360.0f));
        for (std::size_t i = 0; i < un; ++i)
            mMidAngles[i] = static_cast<float>(pzMath::mod(mAngles[i] * 0.5f + mStartAngles[i] + 360.0f, 360.0f));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpAngles", 1));
    }
}

void pzPieChart::setUpMaxPieDepthPercent() {
    mMaxPieDepthPercent = 0.0f;
    if (mPieDepthPercents.empty())
        return;
    for (std::int32_t i = 0; i < numOfSlices(); ++i)
        mMaxPieDepthPercent = std::max(mMaxPieDepthPercent, getNthPieDepthPercent(i));
}

void pzPieChart::setUpExplodes() {
    if (!mExplodeManager)
        return;
    // The manager gets the number of chart items beside the slice lists, since items that were
    // left out make the two numberings differ.
    mExplodeManager->setUp(getNumOfItems(0), mIndices, mValues);
    isExplodesError();
}

// Reserving here, inside a try block, lets setUpPieGeometry() fill the depths twice without a new
// allocation, because clear() keeps the capacity.
void pzPieChart::reservePieDepths(std::int32_t n) {
    try {
        mPieDepthsDC.clear();
        mPieDepthsDC.reserve(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"reservePieDepths", 1));
    }
}

void pzPieChart::setUpMaxPieDepthDC() {
    mMaxPieDepthDC = 0.0f;
    if (mPieDepthsDC.empty())
        return;
    for (std::int32_t i = 0; i < numOfSlices(); ++i)
        mMaxPieDepthDC = std::max(mMaxPieDepthDC, getNthPieDepthDC(i));
}

// Starts from the plot or graph rectangle and takes away room step by step: shadow, depth, radial
// explodes. f points into mPieFrame, so each step changes the member directly, and mPieWidth and
// mPieHeight have to be kept in step with it.
void pzPieChart::setUpPieGeometry() {
    float* f = mPieFrame.data();
    if (getHasPlotBounds())
        getPlotBounds(f);
    else
        getGraphBounds(f);
    if (!getIsOval()) {
        // A round pie gets a centred square of the shorter side: (0, 0, 400, 300) becomes (50, 0,
        // 350, 300).
        const float d = std::min(f[2] - f[0], f[3] - f[1]);
        f[0] = (f[0] + f[2] - d) * 0.5f;
        f[1] = (f[1] + f[3] - d) * 0.5f;
        f[2] = f[0] + d;
        f[3] = f[1] + d;
    }
    // The plot bounds are stored before any room is taken away, so they include shadow, depth and
    // explodes. setUpBounds() starts from this larger rectangle.
    setPlotBounds(f);
    if (hasShadows(0)) {
        const pzShadowOLD* shadow = getShadow(0, 0);
        if (shadow != nullptr) {
            const float dx = shadow->getXOffset();
            const float dy = shadow->getYOffset();
            // The side the shadow falls on gives way. A negative offset moves the left or top edge
            // inwards, since subtracting it increases the coordinate.
            if (dx >= 0.0f) f[2] -= dx; else f[0] -= dx;
            if (dy >= 0.0f) f[3] -= dy; else f[1] -= dy;
        }
    }
    mPieWidth = f[2] - f[0];
    mPieHeight = f[3] - f[1];
    if (hasDepth()) {
        const auto m = static_cast<std::int32_t>(mPieDepthPercents.size());
        const float h10 = mPieHeight * 0.1f;
        const auto computeDepths = [&] {
            mPieDepthsDC.clear();
            // A depth percentage refers to half the pie's width: 20 percent of a pie 300 wide is
            // 300 * 0.005 * 20 = 30.
            for (float p : mPieDepthPercents)
                mPieDepthsDC.push_back(mPieWidth * 0.005f * p);
            setUpMaxPieDepthDC();
        };
        reservePieDepths(m);
        if (isError())
            return;
        computeDepths();
        const float d = mExplodeManager ? mExplodeManager->getMaxDepthRelativeOffset() : 0.0f;
        const float fd = d * 0.01f;
        // The depth plus its largest lift must leave a tenth of the height for the ellipse. With a
        // frame of 300 by 300, a depth of 200 percent and no lift, the depth of 300 leaves
        // nothing. Then q is 2, the width becomes 2 / 2 * 270 = 270, the depth is recomputed as
        // 270, and 30 remain.
        if (mPieHeight - mMaxPieDepthDC - d * (mMaxPieDepthDC * 0.01f) < h10) {
            const float maxPercent = *std::max_element(mPieDepthPercents.begin(), mPieDepthPercents.end());
            const float q = maxPercent * 0.01f * (fd + 1.0f);
            // q is the divisor of the new width, so a value near zero has to end here.
            if (q <= pzMath::kEpsilon) {
                setError(pzError::kDivisionByZero, location(L"setUpPieGeometry", 1));
                return;
            }
            // Too deep for the height: narrow the pie so that a tenth of the height stays.
            mPieWidth = (2.0f / q) * (mPieHeight - h10);
            f[0] = (f[0] + f[2] - mPieWidth) * 0.5f;
            f[2] = f[0] + mPieWidth;
            computeDepths();
        }
        // The bottom edge stays and the top moves down, which leaves the space above the ellipse
        // for the depth and the highest lift.
        mPieHeight -= (fd + 1.0f) * mMaxPieDepthDC;
        f[1] = f[3] - mPieHeight;
    }
    if (mExplodeManager) {
        if (mExplodeManager->hasRadialExplodes()) {
            const float r = mExplodeManager->getMaxRadialRelativeOffset() * 0.01f;
            const float cx = (f[0] + f[2]) * 0.5f;
            const float cy = (f[1] + f[3]) * 0.5f;
            // Dividing by 1 + r lets the farthest slice just reach the old edge: with r = 0.25 a
            // width of 500 becomes 400, and the half-width of 200 plus a shift of 50 is 250 again.
            mPieWidth /= (r + 1.0f);
            mPieHeight /= (r + 1.0f);
            f[0] = cx - mPieWidth * 0.5f;
            f[2] = cx + mPieWidth * 0.5f;
            f[1] = cy - mPieHeight * 0.5f;
            f[3] = cy + mPieHeight * 0.5f;
            // The factor turns a percentage into device units and must come from the reduced
            // width, hence its place after the division.
            mExplodeManager->setRadialAbsoluteFactor(mPieWidth * 0.005f);
            if (isExplodesError())
                return;
        }
        if (mExplodeManager->hasDepthExplodes()) {
            // Depth explodes need one factor per slice, because each slice can have its own depth.
            for (std::int32_t i = 0; i < numOfSlices(); ++i)
                mExplodeManager->setNthDepthAbsoluteFactor(getNthPieDepthDC(i) * 0.01f, i);
            if (isExplodesError())
                return;
        }
    }
    mPieWidth = pzMath::roundToEvenShort(f[2] - f[0]);
    mPieHeight = pzMath::roundToEvenShort(f[3] - f[1]);
    f[0] = pzMath::roundToShort(f[0]);
    f[1] = pzMath::roundToShort(f[1]);
    // Right and bottom follow from the rounded corner and size, not from rounding them separately,
    // so frame, size and centre agree exactly.
    f[2] = f[0] + mPieWidth;
    f[3] = f[1] + mPieHeight;
    mPieCenter = {f[0] + mPieWidth * 0.5f, f[1] + mPieHeight * 0.5f};
    if (getIsDoughnut()) {
        const float p = getInnerRadiusPercent();
        // The percentage refers to the half-axes: 40 percent of a pie 300 wide gives 60 on either
        // side of the centre. An oval pie gets an oval hole.
        const float hx = pzMath::roundToShort(p * 0.005f * mPieWidth);
        const float hy = pzMath::roundToShort(p * 0.005f * mPieHeight);
        mPieInnerFrame = {mPieCenter[0] - hx, mPieCenter[1] - hy, mPieCenter[0] + hx, mPieCenter[1] + hy};
    }
}

void pzPieChart::setUpPieLimits() {
    const double s = pzMath::degToRad(static_cast<double>(getStartAngle()));
    const double a = pzMath::degToRad(static_cast<double>(getArcAngle()));
    // A full turn in either direction touches all four edges, so the frame itself is the answer.
    if (pzMath::abs(a) >= pzMath::kPi200) {
        mPieLimits = mPieFrame;
        return;
    }
    const float* f = mPieFrame.data();
    const float cx = (f[0] + f[2]) * 0.5f;
    const float cy = (f[1] + f[3]) * 0.5f;
    const float rx = (f[2] - f[0]) * 0.5f;
    const float ry = (f[3] - f[1]) * 0.5f;
    const auto s1 = static_cast<float>(pzMath::mod(pzMath::kPi200 + s, pzMath::kPi200));
    const auto e = static_cast<float>(pzMath::mod((a + s1) + pzMath::kPi200, pzMath::kPi200));
    // The box starts as the centre point because the tips of the wedges lie there; the two arc
    // ends and the extreme points passed on the way then widen it.
    std::array<float, 4> box = {cx, cy, cx, cy};
    const auto include = [&](float x, float y) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
    };
    include(cx + rx * std::sin(s1), cy - ry * std::cos(s1));
    include(cx + rx * std::sin(e), cy - ry * std::cos(e));
    const auto quarter = [](float angle) { return static_cast<int>(pzMath::mod(angle / pzMath::kPi050, 4.0)); };
    const int qs = quarter(s1);
    const int qe = quarter(e);
    const bool clockwise = a > 0.0;
    // Start and end in the same quarter mean either a short arc inside it or one that runs round
    // nearly the whole ellipse. Clockwise from 10 to 80 degrees is short and keeps the box; from
    // 80 to 10 it passes all four extremes and needs the frame.
    if (qs == qe) {
        const bool shortWay = clockwise ? s1 < e : e <= s1;
        mPieLimits = shortWay ? box : mPieFrame;
        return;
    }
    // The extreme points passed going from the start quarter to the end quarter: the
    // boundary at quarter q's start is q * 90 degrees (top, right, bottom, left).
    const std::array<std::array<float, 2>, 4> extremes = {{{cx, f[1]}, {f[2], cy}, {cx, f[3]}, {f[0], cy}}};
    // Clockwise, the boundary crossed is the start of the next quarter; anticlockwise, it is the
    // start of the current one. From 45 to 135 degrees clockwise q goes from 0 to 1 and adds the
    // right extreme; from 45 to 315 anticlockwise it adds the top and goes to 3.
    for (int q = qs; q != qe;) {
        const int boundary = clockwise ? (q + 1) % 4 : q;
        include(extremes[static_cast<std::size_t>(boundary)][0], extremes[static_cast<std::size_t>(boundary)][1]);
        q = clockwise ? (q + 1) % 4 : (q + 3) % 4;
    }
    mPieLimits = box;
}

// Moves the slice along its middle angle by a percentage of the half-axes, so it depends on the
// final size from setUpPieGeometry(). A width of 400, an explode of 10 percent and a middle angle
// of 90 degrees give a shift of 20 to the right.
void pzPieChart::calculateExplodeOffsets(std::int32_t i, float* offsets) const {
    const float m = pzMath::degToRad(mMidAngles[static_cast<std::size_t>(i)]);
    const float r = mExplodeManager ? mExplodeManager->getNthRadialRelativeOffset(i) : 0.0f;
    offsets[0] = mPieWidth * 0.005f * r * std::sin(m);
    offsets[1] = mPieHeight * -0.005f * r * std::cos(m);
    if (hasDepth()) {
        const float d = mExplodeManager ? mExplodeManager->getNthDepthRelativeOffset(i) : 0.0f;
        // The depth explode lifts the slice, and upwards means a smaller y.
        offsets[1] -= d * getNthPieDepthDC(i) * 0.01f;
    }
}

namespace {
// Rounding the shift instead of the moved edges keeps the frame's width and height unchanged, so
// exploded slices stay the same size as the others.
void moveFrame(const std::array<float, 4>& from, const float* offsets, float* frame) {
    const float dx = pzMath::round(offsets[0]);
    const float dy = pzMath::round(offsets[1]);
    frame[0] = from[0] + dx;
    frame[1] = from[1] + dy;
    frame[2] = from[2] + dx;
    frame[3] = from[3] + dy;
}
} // namespace

void pzPieChart::calculateOuterArcFrame(std::int32_t i, float* frame) const {
    float offsets[2] = {0.0f, 0.0f};
    if (mExplodeManager && doExplode(i))
        calculateExplodeOffsets(i, offsets);
    moveFrame(mPieFrame, offsets, frame);
}

// Uses the same offsets as the outer frame, so the hole moves with its slice. buildItems() calls
// this for wedges too, whose callbacks ignore the result.
void pzPieChart::calculateInnerArcFrame(std::int32_t i, float* frame) const {
    float offsets[2] = {0.0f, 0.0f};
    if (mExplodeManager && doExplode(i))
        calculateExplodeOffsets(i, offsets);
    moveFrame(mPieInnerFrame, offsets, frame);
}

void pzPieChart::setUpBounds() {
    const float* plot = getPlotBounds();
    // Starting from the plot rectangle gives the comparisons below valid numbers when there are no
    // labels.
    float lb[4] = {plot[0], plot[1], plot[2], plot[3]};
    if (mLabels)
        mLabels->getBounds(lb);
    // Without given graph bounds the graph grows to enclose both pie and labels; with given ones
    // the pie has to give way instead.
    if (!getHasGraphBounds()) {
        const float united[4] = {std::min(plot[0], lb[0]), std::min(plot[1], lb[1]), std::max(plot[2], lb[2]),
                                 std::max(plot[3], lb[3])};
        setGraphBounds(united);
        return;
    }
    if (!mLabels)
        return;
    // Labels sticking out of the graph shrink the pie on the chart's next layout run.
    const float* gb = getGraphBounds();
    // Each side counts its own overhang, and labels inside the graph count as 0. With the graph
    // starting at 0 and a label at -12, a plot edge at 20 moves to 32.
    const float l = std::max(0.0f, gb[0] - lb[0]);
    const float t = std::max(0.0f, gb[1] - lb[1]);
    const float r = std::max(0.0f, lb[2] - gb[2]);
    const float b = std::max(0.0f, lb[3] - gb[3]);
    const float shrunk[4] = {plot[0] + pzMath::round(l), plot[1] + pzMath::round(t), plot[2] - pzMath::round(r),
                             plot[3] - pzMath::round(b)};
    setPlotBounds(shrunk);
}

// ---- painting order and neighbours ----

void pzPieChart::setUpDrawingIndices() {
    const std::int32_t n = numOfSlices();
    if (n <= 1)
        return;
    std::size_t w = 0;
    // Entries beyond n are dropped, so a range that is too long cannot write past the slices.
    const auto put = [&](std::int32_t slice) {
        if (w < static_cast<std::size_t>(n))
            mDrawingIndices[w++] = slice;
    };
    const auto angle = [&](std::int32_t i) { return mAngles[static_cast<std::size_t>(i)]; };
    const auto start = [&](std::int32_t i) { return mStartAngles[static_cast<std::size_t>(i)]; };
    if (!hasDepth()) {
        // Empty slices last, so that their lines lie on the other slices.
        for (std::int32_t i = 0; i < n; ++i)
            if (pzMath::abs(angle(i)) > pzMath::kEpsilon)
                put(i);
        for (std::int32_t i = 0; i < n; ++i)
            if (pzMath::abs(angle(i)) <= pzMath::kEpsilon)
                put(i);
        return;
    }
    // With depth, slices are painted from back to front: f is the one at the top of the ellipse,
    // farthest away, and g the one at the bottom, nearest. Four slices of 90 degrees clockwise
    // from 0 give f = 3 and g = 1, and the order 3, 0, 2, 1.
    const bool cw = getGoClockwise();
    const auto end = [&](std::int32_t i) { return static_cast<float>(pzMath::mod(start(i) + angle(i) + 360.0f, 360.0f)); };
    const auto full = [&](std::int32_t i) { return pzMath::abs(angle(i)) >= 360.0f - pzMath::kEpsilon; };
    constexpr float kLow = 179.9f;
    constexpr float kHigh = 180.1f;
    std::int32_t f = -1;
    std::int32_t g = -1;
    // Going clockwise, an end below the start means that the slice passes 0 or stops there: 270 +
    // 90 is stored as 0. Anticlockwise the comparison turns round.
    for (std::int32_t i = 0; i < n && f < 0; ++i)
        if (full(i) || (cw ? end(i) < start(i) : end(i) > start(i)))
            f = i;
    for (std::int32_t i = 0; i < n && g < 0; ++i) {
        const float s = start(i);
        const float e = end(i);
        // The margin of 0.1 degrees makes a slice that merely starts or ends at 180 count as
        // front, such as 90 to 180. The second part covers slices that wrap past 0, where start
        // and end can't be compared directly.
        const bool front = cw ? ((s < kHigh && e > kLow) || (e < s && (e > kLow || s < kHigh)))
                              : ((s > kLow && e < kHigh) || (s < e && (e < kHigh || s > kLow)));
        if (full(i) || front)
            g = i;
    }
    const float s0 = start(0);
    if (f < 0 && g < 0) {
        // Here the whole arc lies on one side. If it begins near the bottom and climbs, the last
        // slice is farthest away, so the order is reversed.
        const bool descending = cw ? s0 >= kHigh : s0 < kLow;
        for (std::int32_t i = 0; i < n; ++i)
            put(descending ? n - 1 - i : i);
        return;
    }
    if (f < 0) {
        // With just a front slice, both ends of the arc are farther away, so painting works
        // inwards from either end towards g.
        for (std::int32_t j = 0; j < g; ++j) put(j);
        for (std::int32_t j = n - 1; j > g; --j) put(j);
        put(g);
        return;
    }
    if (g < 0) {
        put(f);
        // With just a back slice, painting works outwards from f, first down to slice 0 and then
        // up to the last one.
        for (std::int32_t j = f - 1; j >= 0; --j) put(j);
        for (std::int32_t j = f + 1; j < n; ++j) put(j);
        return;
    }
    put(f);
    // True when the arc reaches the bottom before the top, which puts g at or before f. The first
    // loop then runs from f over the end of the numbering up to the slice before g, and the second
    // covers the slices between them.
    const bool forwardFirst = (!cw && s0 >= kLow) || (cw && s0 < kHigh);
    if (forwardFirst) {
        for (std::int32_t j = f + 1; j <= g + n - 1; ++j) put(j % n);
        for (std::int32_t j = f - 1; j >= g + 1; --j) put(j);
    } else {
        // Here f comes at or before g, so the run over the end of the numbering goes backwards.
        // Adding n keeps j from going negative before the modulo.
        for (std::int32_t j = f + n - 1; j >= g + 1; --j) put(j % n);
        for (std::int32_t j = f + 1; j <= g - 1; ++j) put(j);
    }
    // One slice can be both back and front; it is then listed once, as the first.
    if (g != f)
        put(g);
}

// A neighbour that is exploded has moved away and doesn't count. On a full circle j can be -1 or
// n, so it must not be used as an array index here.
bool pzPieChart::neighborCounts(std::int32_t j) const {
    return !(mExplodeManager && (mExplodeManager->doRadialExplode(j) || mExplodeManager->doDepthExplode(j)));
}

// Tells an item which of its two sides touch another slice. For three slices on a half circle
// without explodes, and an outline flag other than 1, the results are 3, 4 and 2.
std::int16_t pzPieChart::getNeighborFlag(std::int32_t i) const {
    const std::int32_t n = numOfSlices();
    if (mOutlineFlag == 1 || (mExplodeManager && !neighborCounts(i)) || n < 2)
        return 4;
    // On a full circle the first and the last slice touch each other; on a shorter arc their outer
    // sides are free.
    const bool full = pzMath::abs(getArcAngle()) >= 360.0f;
    bool a = false;
    bool b = false;
    // a stands for the side with the smaller angle and b for the one with the larger.
    // Anticlockwise the numbering runs the other way, so i + 1 and i - 1 change places.
    if (getGoClockwise()) {
        a = (full || i != 0) && neighborCounts(i - 1);
        b = (full || i != n - 1) && neighborCounts(i + 1);
    } else {
        a = (full || i != n - 1) && neighborCounts(i + 1);
        b = (full || i != 0) && neighborCounts(i - 1);
    }
    if (a && b) return 4;
    if (a) return 2;
    if (b) return 3;
    return 1;
}
