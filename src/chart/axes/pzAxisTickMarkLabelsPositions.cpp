// Where tick labels stand: beside the marks of a cartesian axis or of a polar chart's
// radial axis, clear of the axis line and of the part of the mark on the labels' side,
// plus the gap; and the labels' bounds and their way into a layer.
#include "chart/axes/pzAxisTickMarkLabels.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerRects.h"
#include "text/pzFontOLD.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"

using Trelvin::pzMath;

float pzAxisTickMarkLabels::getGapDC() const {
    if (!mUseRelativeGaps)
        return mGap;
    if (mLabels == nullptr || mReferenceLabel == nullptr || mReferenceLabel->getText() == nullptr)
        return 0.0f;
    pzFontOLD* font = mReferenceLabel->getText()->getFont();
    if (font == nullptr)
        return 0.0f;
    return mGap * 0.01f * font->getStringHeight();
}

namespace {
bool isSide(std::int16_t location) {
    return location == pzAxisTickMarkLabels::kIn || location == pzAxisTickMarkLabels::kCenter ||
           location == pzAxisTickMarkLabels::kOut;
}
} // namespace

// The gap plus whichever reaches further towards the labels: half the axis line, or the
// part of the tick mark on their side (all of it, half of a centred mark, none when the
// mark lies on the other side). Labels centred on the line stand at no distance.
float pzAxisTickMarkLabels::calculateCartesianOffset(std::int16_t axisIndex, float lineWidth, float tickLength,
                                                     std::int16_t tickLocation) const {
    if (axisIndex != kXAxisIndex && axisIndex != kYAxisIndex)
        return 0.0f;
    if ((mLocation != kIn && mLocation != kOut) || !isSide(tickLocation))
        return 0.0f;
    const float half = lineWidth * 0.5f;
    const float g = getGapDC();
    if (tickLocation == mLocation || tickLocation == kCenter) {
        const float p = tickLocation == mLocation ? tickLength : tickLength * 0.5f;
        if (half <= p)
            return g + p;
    }
    return g + half;
}

// The same distance, signed: towards the normal's side for labels in, away for labels out.
float pzAxisTickMarkLabels::calculatePolarOffset(float lineWidth, float tickLength, std::int16_t tickLocation) const {
    const float d = calculateCartesianOffset(kXAxisIndex, lineWidth, tickLength, tickLocation);
    if (mLocation == kIn)
        return d;
    if (mLocation == kOut)
        return -d;
    return 0.0f;
}

void pzAxisTickMarkLabels::setUpCartesianPositions(std::int16_t axisIndex, bool relocated, float lineWidth,
                                                   float tickLength, std::int16_t tickLocation,
                                                   const std::vector<float>& xDC, const std::vector<float>& yDC) {
    if (mLabels == nullptr)
        return;
    const float d = calculateCartesianOffset(axisIndex, lineWidth, tickLength, tickLocation);
    mDoRecalcBounds = true;
    std::int32_t k = 0;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i) {
        if (mVisibilityFlags[i] != kVisible)
            continue;
        pzLabelOLD* label = getNthLabel(k++);
        if (label == nullptr)
            return;
        // A label is placed only where its mark has an anchor; shifted labels need the next one too.
        const std::vector<float>& along = axisIndex == kYAxisIndex ? yDC : xDC;
        if (i >= xDC.size() || i >= yDC.size())
            return;
        if (mDoShiftLabels && i + 1 >= along.size()) {
            mLabels->removeLastLabel();
            return;
        }
        placeCartesianLabel(*label, i, axisIndex, relocated, d, xDC, yDC);
    }
}

void pzAxisTickMarkLabels::placeCartesianLabel(pzLabelOLD& label, std::size_t i, std::int16_t axisIndex,
                                               bool relocated, float d, const std::vector<float>& xDC,
                                               const std::vector<float>& yDC) {
    const float w = label.getWidth();
    const float h = label.getHeight();
    const float a = label.getText() != nullptr ? label.getText()->getOrientation() : 0.0f;
    const float s = pzMath::sin(2.0f * a);
    // Labels on the plot's side of the axis line: in, or out on a relocated axis.
    const bool plotSide = (mLocation == kIn) != relocated;
    float x = 0.0f;
    float y = 0.0f;
    if (axisIndex == kXAxisIndex) {
        x = mDoShiftLabels ? (xDC[i] + xDC[i + 1] - w) / 2.0f : xDC[i] - w / 2.0f;
        if (mLocation == kIn || mLocation == kOut) {
            // Above the line a rotated label leans left, below it leans right, onto its mark.
            x += plotSide ? -0.5f * w * s : 0.5f * w * s;
            y = plotSide ? yDC[i] - d - h : yDC[i] + d;
        } else {
            y = mLocation == kCenter ? yDC[i] - h / 2.0f : yDC[i];
        }
    } else if (axisIndex == kYAxisIndex) {
        y = mDoShiftLabels ? (yDC[i] + yDC[i + 1] - h) / 2.0f : yDC[i] - h / 2.0f;
        if (mLocation == kIn || mLocation == kOut) {
            x = plotSide ? xDC[i] + d : xDC[i] - d - w;
            y += plotSide ? 0.5f * h * s : -0.5f * h * s;
        } else {
            x = mLocation == kCenter ? xDC[i] - w / 2.0f : xDC[i];
        }
    }
    label.setLeft(x + mHOffset);
    label.setTop(y + mVOffset);
}

void pzAxisTickMarkLabels::setUpPolarPositions(float lineWidth, float tickLength, std::int16_t tickLocation,
                                               const std::vector<float>& xDC, const std::vector<float>& yDC) {
    if (mLabels == nullptr || xDC.empty() || yDC.empty())
        return;
    const float dx = xDC.back() - xDC.front();
    const float dy = yDC.back() - yDC.front();
    const float q = dx * dx + dy * dy;
    if (q < 0.0001f)
        return;   // an axis of no length has no direction to place against
    const float d = calculatePolarOffset(lineWidth, tickLength, tickLocation);
    const float r = pzMath::sqrt(q);
    mDoRecalcBounds = true;
    std::int32_t k = 0;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i) {
        if (mVisibilityFlags[i] != kVisible)
            continue;
        pzLabelOLD* label = getNthLabel(k++);
        if (label == nullptr || i >= xDC.size() || i >= yDC.size())
            return;
        const float w = label->getWidth();
        const float h = label->getHeight();
        float bx = xDC[i];
        float by = yDC[i];
        // In or out: the label's centre moves along the normal by half its box's extent there.
        if (mLocation == kIn || mLocation == kOut) {
            const bool in = mLocation == kIn;
            const float s1 = (dy >= 0.0f) == in ? 0.5f : -0.5f;
            const float s2 = (dx > 0.0f) == in ? -0.5f : 0.5f;
            const float t = dy * s1 * w - dx * s2 * h;
            bx -= dy * t / q;
            by += dx * t / q;
        }
        const float cx = bx + d * (-dy / r);
        const float cy = by + d * (dx / r);
        label->setLeft(cx - w / 2.0f + mHOffset);
        label->setTop(cy - h / 2.0f + mVOffset);
    }
}

void pzAxisTickMarkLabels::calculateBounds() {
    pzLayerRects::setEmpty(mBounds);
    if (mLabels != nullptr) {
        float labels[4];
        mLabels->getBounds(labels);
        pzRect::unionRect(mBounds, labels, mBounds);
    }
    mDoRecalcBounds = false;
}

void pzAxisTickMarkLabels::getBounds(float* rect) {
    if (mDoRecalcBounds)
        calculateBounds();
    for (int i = 0; i < 4; ++i)
        rect[i] = mBounds[i];
}

void pzAxisTickMarkLabels::addToLayer(pzLayer& layer) {
    if (mLabels == nullptr)
        return;
    layer.addShape(mLabels.get());
    isLayerError(layer);
}

bool pzAxisTickMarkLabels::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}
