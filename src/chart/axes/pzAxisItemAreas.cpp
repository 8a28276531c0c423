// The geometry of an axis beside its marks and scalings: the axis line, the title's place,
// the bounds, the layer, and the room that marks and title take.
#include "chart/axes/pzAxisItem.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisLabel.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzLimits.h"
#include "values/pzRect.h"

#include <cmath>
#include <memory>

using Trelvin::pzMath;
using pzData = Trelvin::pzDataConstants;

namespace {

// Starts a running union: left and top at the largest float, right and bottom at the lowest, so
// the first rectangle merged by minimum and maximum replaces all four edges. If nothing is merged
// it stays inverted, with left greater than right.
void setInverted(float* r) {
    r[0] = r[1] = pzLimits::kMaxFloatValue;
    r[2] = r[3] = -pzLimits::kMaxFloatValue;
}

// Categories of an axis standing upright are stacked one line each.
constexpr double kUprightCategoryRoom = 12.0;
// Categories side by side take five device units per digit of their count.
constexpr double kFlatCategoryRoomPerDigit = 5.0;
// An axis angle below this (radians, about one degree) counts as upright.
constexpr float kUprightAngle = 0.01745f;
// Date-time axes always allow this many intervals: the calendar search thins them itself.
constexpr std::int32_t kMinNumOfDateTimeIntervals = 25;

// Cuts the fraction off and clamps to the 32-bit range, because converting an out-of-range double
// to an integer is undefined in C++. 41.7 gives 41.
std::int32_t wholePart(double x) {
    // The negated comparison also catches NaN, which therefore yields the largest integer.
    if (!(x < 2147483647.0))
        return 2147483647;
    if (!(x > -2147483648.0))
        return -2147483647 - 1;
    return static_cast<std::int32_t>(x);
}

} // namespace

// ---- axis line -------------------------------------------------------------------------

void pzAxisItem::setUpCartesianAxisLine(const float* plotRect) {
    // The end points change below, so the cached bounds must be worked out again at the next
    // getBounds().
    mDoRecalcBounds = true;
    const float* p = plotRect;
    // A reversed scaling only swaps the two ends; which side of the plot the line lies on depends
    // on mDoRelocateAxis alone.
    const bool reversed = getDoReverseScaling();
    // Axis numbers other than x and y keep both ends at the origin.
    float p1[2] = {0.0f, 0.0f};
    float p2[2] = {0.0f, 0.0f};
    if (mAxisIndex == kXAxisIndex) {
        const float y = mDoRelocateAxis ? p[1] : p[3];
        p1[0] = reversed ? p[2] : p[0];
        p2[0] = reversed ? p[0] : p[2];
        p1[1] = p2[1] = y;
    } else if (mAxisIndex == kYAxisIndex) {
        const float x = mDoRelocateAxis ? p[2] : p[0];
        p1[0] = p2[0] = x;
        // Device y grows downwards, so an unreversed y axis runs from top to bottom. A plot of 50,
        // 20, 450, 320 gives (50, 20) to (50, 320).
        p1[1] = reversed ? p[3] : p[1];
        p2[1] = reversed ? p[1] : p[3];
    }
    mAxisLine->setP1(p1);
    mAxisLine->setP2(p2);
}

// From the centre (or the lowest radius the script fixed) out to the last major value.
void pzAxisItem::setUpPolarAxisLine(float /*innerRadiusPercent*/) {
    mDoRecalcBounds = true;
    // Without both polar scalings nothing can be mapped, and the line keeps the ends it had.
    if (mHScaling == nullptr || mVScaling == nullptr)
        return;
    const double r0 = mHScaling->getHasPredefinedMinUC() ? mHScaling->getMajorValueUC(0) : 0.0;
    // n intervals have n + 1 boundary values, counted from 0, so index n is the outermost one.
    const double r1 = mHScaling->getMajorValueUC(mHScaling->getNumOfMajorIntervals());
    const float s = pzMath::sin(mPhi);
    const float c = pzMath::cos(mPhi);
    const float r0f = static_cast<float>(r0);
    const float r1f = static_cast<float>(r1);
    // Sine feeds the horizontal and cosine the vertical scaling because angle 0 points up: with
    // mPhi 0 the line has no x component and the whole radius goes into y.
    mAxisLine->setP1(static_cast<float>(mHScaling->mapValue(r0f * s)),
                     static_cast<float>(mVScaling->mapValue(r0f * c)));
    mAxisLine->setP2(static_cast<float>(mHScaling->mapValue(r1f * s)),
                     static_cast<float>(mVScaling->mapValue(r1f * c)));
}

// ---- titles ----------------------------------------------------------------------------

void pzAxisItem::setUpCartesianAxisLabel(const float* plotRect) {
    if (mAxisLabel == nullptr)
        return;
    // The default place is settled first, since the position worked out at the end depends on it.
    mAxisLabel->setUpDefaultLocation(mAxisIndex, mDoRelocateAxis);
    float r[4];
    setInverted(r);
    float part[4];
    if (hasAxisLine()) {
        mAxisLine->getBounds(part);
        pzRect::unionRect(r, part, r);
    }
    // The title is placed against what the line and the marks occupy, so both must have been set
    // up before this call.
    for (pzAxisTickMarks* set : {mMajorTickMarks.get(), mMinorTickMarks.get()}) {
        if (set == nullptr)
            continue;
        set->getBounds(part);
        pzRect::unionRect(r, part, r);
    }
    // Along the axis the plot's own extent replaces the union, so tick labels that overhang the
    // ends don't shift the title. Only the extent across the axis still comes from the parts.
    if (mAxisIndex == kXAxisIndex) {
        r[0] = plotRect[0];
        r[2] = plotRect[2];
    } else if (mAxisIndex == kYAxisIndex) {
        r[1] = plotRect[1];
        r[3] = plotRect[3];
    }
    // The order is fixed: the text decides the size, and the size decides the position. An error
    // in the text ends the set-up before anything is measured.
    mAxisLabel->setUpCartesianString(mAxisIndex);
    if (isAxisLabelError())
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpCartesianPosition(plotRect, r, mAxisIndex, mDoRelocateAxis);
    isAxisLabelError();
}

// The start angle and the direction only shape the text; the position follows mPhi, the angle at
// which the axis is drawn.
void pzAxisItem::setUpPolarAxisLabel(const float* centre, const float* radii, float startAngle, bool clockwise) {
    if (mAxisLabel == nullptr)
        return;
    mAxisLabel->setUpPolarString(startAngle, mPhi, clockwise);
    if (isAxisLabelError())
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpPolarPosition(centre, radii, mPhi);
    isAxisLabelError();
}

// Unlike the polar title, the text comes from the axis number, and the angle offset is added to
// mPhi for the position.
void pzAxisItem::setUpRadarAxisLabel(const float* centre, const float* radii, float angleOffset) {
    if (mAxisLabel == nullptr)
        return;
    mAxisLabel->setUpRadarString(mAxisIndex);
    if (isAxisLabelError())
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpPolarPosition(centre, radii, angleOffset + mPhi);
    isAxisLabelError();
}

// As for radar charts, but the spoke's angle is used without an offset.
void pzAxisItem::setUpSpiderAxisLabel(const float* centre, const float* radii) {
    if (mAxisLabel == nullptr)
        return;
    mAxisLabel->setUpSpiderString(mAxisIndex);
    if (isAxisLabelError())
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpPolarPosition(centre, radii, mPhi);
    isAxisLabelError();
}

// ---- bounds ----------------------------------------------------------------------------

void pzAxisItem::calculateBounds() {
    // An axis that isn't drawn (kNone) leaves the rectangle inverted, so it adds nothing when a
    // caller merges it by minimum and maximum.
    setInverted(mBounds);
    if (mAxisLocation != kNone) {
        float part[4];
        // An invisible line takes no room; the title and the marks count as soon as they exist.
        if (hasAxisLine()) {
            mAxisLine->getBounds(part);
            pzRect::unionRect(mBounds, part, mBounds);
        }
        if (mAxisLabel != nullptr) {
            mAxisLabel->getBounds(part);
            pzRect::unionRect(mBounds, part, mBounds);
        }
        for (pzAxisTickMarks* set : {mMajorTickMarks.get(), mMinorTickMarks.get()}) {
            if (set == nullptr)
                continue;
            set->getBounds(part);
            pzRect::unionRect(mBounds, part, mBounds);
        }
    }
    mDoRecalcBounds = false;
}

// Bounds are worked out lazily: code that moves a part has to set mDoRecalcBounds, otherwise the
// stored rectangle is returned again.
void pzAxisItem::getBounds(float* rect) {
    if (mDoRecalcBounds)
        calculateBounds();
    std::copy(mBounds, mBounds + 4, rect);
}

// ---- room ------------------------------------------------------------------------------

std::int32_t pzAxisItem::calculateMaxNumOfIntervals(double min, double max, float length) const {
    switch (mAxisType) {
    // Both limits are categories themselves, hence the + 1: limits 1 and 12 make 12 categories.
    case pzData::kInterval: {
        const double n = pzMath::abs(max - min) + 1.0;
        if (pzMath::abs(mPhi) < kUprightAngle) {
            // Twelve categories need 144 units. A length of 200 takes them all; a length of 100
            // allows 100 / 12, cut to 8. A very short axis still gets one interval.
            if (n * kUprightCategoryRoom < length)
                return wholePart(n);
            return pzMath::max(std::int32_t{1}, wholePart(length / kUprightCategoryRoom));
        }
        // With 120 categories the count has 3 digits, so each needs 15 units and all need 1800. A
        // length of 400 therefore allows 400 / 3 / 5, cut to 26.
        const double digits = static_cast<double>(pzMath::exponent(n)) + 1.0;
        if (n * digits * kFlatCategoryRoomPerDigit < length)
            return wholePart(n);
        return pzMath::max(std::int32_t{1}, wholePart((length / digits) / kFlatCategoryRoomPerDigit));
    }
    // A length of 400 allows 400 / 24, cut to 16 intervals; anything under 48 units gets one.
    case pzData::kNumber:
        return pzMath::max(std::int32_t{1},
                           wholePart(length / static_cast<float>(kMaxNumOfNumberIntervals)));
    // The floor of 25 applies up to a length of 623 units; 1200 units give 50.
    case pzData::kDateTime:
        return pzMath::max(kMinNumOfDateTimeIntervals,
                           wholePart(length / static_cast<float>(kMaxNumOfDateTimeIntervals)));
    // An axis whose data type isn't set yet gets no intervals.
    default:
        return 0;
    }
}

// Positive label offsets point outward, so they shrink the inward reach and grow the outward one.
// Lengths are measured from the middle of the axis line, which is why half its width is the least
// extent on either side.
void pzAxisItem::calcTickMarkArea(float* area, float axisWidth, std::int16_t location, float length,
                                  float maxLabelSize, float labelGap, float labelOffset) {
    const float h = axisWidth * 0.5f;
    const float t = pzMath::max(h, length);
    area[0] = area[1] = h;
    switch (location) {
    case pzAxisTickMarks::kIn: {
        // s is the distance from the axis to the near edge of the labels. Width 2, length 6, gap
        // 3, label size 10 and offset 0 give s = 9 and the area 19 inward, 1 outward. An offset of
        // 15 makes s = -6: the labels cross the axis and claim 6 units outward.
        const float s = (labelGap + t) - labelOffset;
        area[0] = pzMath::max(t, maxLabelSize + s);
        area[1] = pzMath::max(h, -s);
        break;
    }
    case pzAxisTickMarks::kCenter:
        // Marks and labels straddle the axis and the gap plays no part. Length 6, label size 10
        // and offset 4 give 3 inward and 9 outward.
        area[0] = pzMath::max(pzMath::max(h, length / 2.0f), maxLabelSize / 2.0f - labelOffset);
        area[1] = pzMath::max(pzMath::max(h, length / 2.0f), maxLabelSize / 2.0f + labelOffset);
        break;
    case pzAxisTickMarks::kOut: {
        // The mirror image of kIn: here a negative s, from a strongly negative offset, claims room
        // inward.
        const float s = (t + labelGap) + labelOffset;
        area[0] = pzMath::max(h, -s);
        area[1] = pzMath::max(t, s + maxLabelSize);
        break;
    }
    default:
        break;
    }
}

void pzAxisItem::setUpTickMarkArea(float* area) const {
    float a[2] = {0.0f, 0.0f};
    float b[2] = {0.0f, 0.0f};
    const bool isX = mAxisIndex == kXAxisIndex;
    const bool isY = mAxisIndex == kYAxisIndex;
    // Room is measured across the axis, so an x axis counts label heights and vertical offsets, a
    // y axis label widths and horizontal offsets. A missing set, or another axis number, leaves
    // its zeros.
    const auto fill = [&](const pzAxisTickMarks* set, float* out) {
        if (set == nullptr || !(isX || isY))
            return;
        calcTickMarkArea(out, getAxisWidth(), set->getLocation(), set->getLength(),
                         isX ? set->getMaxLabelHeight() : set->getMaxLabelWidth(), set->getLabelGap(),
                         isX ? set->getVLabelOffset() : set->getHLabelOffset());
    };
    fill(mMajorTickMarks.get(), a);
    fill(mMinorTickMarks.get(), b);
    // Major and minor marks start from the same line and overlap, so the larger reach counts, not
    // the sum.
    area[0] = pzMath::max(a[0], b[0]);
    area[1] = pzMath::max(a[1], b[1]);
}

// area is input as well as output: it must already hold the room of the tick marks, and the title
// is stacked beyond it.
void pzAxisItem::calcAxisLabelArea(float* area, std::int16_t side, float size, float gap, float offset) {
    switch (side) {
    case pzAxisTickMarks::kIn: {
        // s has to be taken before area[0] is overwritten, since it starts from the reach of the
        // marks alone.
        const float s = (gap + area[0]) - offset;
        area[0] = pzMath::max(area[0], size + s);
        area[1] = pzMath::max(area[1], -s);
        break;
    }
    case pzAxisTickMarks::kCenter:
        area[0] = pzMath::max(area[0], size / 2.0f - offset);
        area[1] = pzMath::max(area[1], size / 2.0f + offset);
        break;
    case pzAxisTickMarks::kOut: {
        // With 19 units already used outward, gap 4, size 14 and offset 0, s is 23 and the outward
        // room becomes 37.
        const float s = (gap + area[1]) + offset;
        area[0] = pzMath::max(area[0], -s);
        area[1] = pzMath::max(area[1], s + size);
        break;
    }
    default:
        // An unknown side clears the area, including the room of the marks.
        area[0] = area[1] = 0.0f;
        break;
    }
}

void pzAxisItem::setUpAxisLabelArea(float* area) const {
    if (mAxisLabel == nullptr)
        return;
    const std::int16_t loc = mAxisLabel->getLocation();
    if (mAxisIndex == kXAxisIndex) {
        // Locations count through a grid of three by three. The x axis takes the row and the y
        // axis the column: location 8 gives 7 / 3 + 1 = 3 here and 7 % 3 + 1 = 2 below.
        const auto side = static_cast<std::int16_t>((loc - 1) / 3 + 1);
        calcAxisLabelArea(area, side, mAxisLabel->getHeight(), mAxisLabel->getGap(), mAxisLabel->getVOffset());
    } else if (mAxisIndex == kYAxisIndex) {
        const auto side = static_cast<std::int16_t>((loc - 1) % 3 + 1);
        calcAxisLabelArea(area, side, mAxisLabel->getWidth(), mAxisLabel->getGap(), mAxisLabel->getHOffset());
    }
}

// ---- drawing ---------------------------------------------------------------------------

// A 3-D axis is drawn as the front and the back edge of its plane, joined at both ends.
void pzAxisItem::addAxisLineToLayer(pzLayer& layer) {
    if (mDepthInfo == nullptr || !mDepthInfo->hasDepth()) {
        layer.addLine(*mAxisLine);
        return;
    }
    // With depth, only the x and y axes have a plane to draw.
    if (mAxisIndex != kXAxisIndex && mAxisIndex != kYAxisIndex)
        return;
    const float dx = mDepthInfo->getXDepth();
    const float dy = mDepthInfo->getYDepth();
    float p1[2];
    float p2[2];
    mAxisLine->getP1(p1);
    mAxisLine->getP2(p2);
    // One scratch line carries the axis's stroke and paint and is refilled for each of the four
    // edges.
    auto edge = std::make_unique<pzLine2DOLD>(mUserSettings);
    edge->setBorderStroke(mAxisLine->getBorderStroke());
    edge->setBorderPaint(mAxisLine->getBorderPaint());
    const auto add = [&](std::int16_t cap, float x1, float y1, float x2, float y2) {
        if (edge->getBorderStroke() != nullptr)
            edge->getBorderStroke()->setLineCap(cap);
        edge->setP1(x1, y1);
        edge->setP2(x2, y2);
        layer.addLine(*edge);
    };
    // Square caps reach half a stroke width past the ends and so fill the corners; the two joining
    // edges get flat caps and stop exactly at them.
    add(pzStrokeOLD::kCapSquare, p1[0], p1[1], p2[0], p2[1]);
    // The second edge is shifted left by the x depth and down by the y depth: with depths 8 and 6,
    // (100, 50) becomes (92, 56).
    add(pzStrokeOLD::kCapSquare, p1[0] - dx, p1[1] + dy, p2[0] - dx, p2[1] + dy);
    add(pzStrokeOLD::kCapFlat, p1[0], p1[1], p1[0] - dx, p1[1] + dy);
    add(pzStrokeOLD::kCapFlat, p2[0], p2[1], p2[0] - dx, p2[1] + dy);
}

void pzAxisItem::setUpLayer(pzLayerManager* layerManager) {
    if (layerManager == nullptr || mAxisLocation == kNone)
        return;
    try {
        // The layer is local until addLayer(), so an error in any part drops it and the manager
        // doesn't receive a partly drawn axis.
        pzLayer layer(pzLayer::kAxis, mAxisIndex, layerManager->getCurrentClipRect());
        if (hasAxisLine()) {
            addAxisLineToLayer(layer);
            if (isLayerError(layer))
                return;
        }
        // Minor marks go in before major ones, so that in a layer painted in order a major mark
        // covers a minor one at the same place.
        for (pzAxisTickMarks* set : {mMinorTickMarks.get(), mMajorTickMarks.get()}) {
            if (set == nullptr)
                continue;
            set->addToLayer(layer);
            if (takePartError(*this, set) || isLayerError(layer))
                return;
        }
        if (mAxisLabel != nullptr) {
            mAxisLabel->addToLayer(layer);
            if (isAxisLabelError() || isLayerError(layer))
                return;
        }
        if (layer.isEmpty())
            return;
        layerManager->addLayer(layer);
        if (layerManager->isError())
            setError(layerManager->getError());
    } catch (...) {
        // No exception leaves this method; whatever was thrown is recorded as a memory error.
        setMemoryError(L"setUpLayer", 1);
    }
}
