/*
 * Stores a slice's angles and frame and derives from them the arc type, a code for the quadrants
 * of its two edges. setUpAngles must run first, since the other queries read what it stores.
 * Errors of layers and graphics objects are taken over into the slice's own error state.
 */
#include "chart/types/pie/pzPieChartItem.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "graphics/pzGObjectOLD.h"
#include "layers/pzLayer.h"

#include <algorithm>
#include <new>

using Trelvin::pzMath;

pzPieChartItem::pzPieChartItem() {
    if (isError())
        throw std::bad_alloc();
}

pzPieChartItem::~pzPieChartItem() = default;

void pzPieChartItem::setDefaults() {
    mArcType = 0;
    mArcAngle = 0.0f;
    mStartAngle = 0.0f;
    mWidthDC = 0.0f;
    mHeightDC = 0.0f;
}

void pzPieChartItem::setUpAngles(float startAngle, float arcAngle, const float* frame) {
    mArcAngle = arcAngle;
    // Must precede setUpArcType, which reads the nudged start. The arc keeps its length, so the
    // end moves along.
    mStartAngle = startAngle + kStartAngleNudge;
    mWidthDC = frame[2] - frame[0];
    mHeightDC = frame[3] - frame[1];
    mBounds = Trelvin::pzRect2D(frame[0], frame[1], mWidthDC, mHeightDC);
    setUpArcType();
}

float pzPieChartItem::getEndAngle() const {
    return pzMath::mod(mStartAngle + mArcAngle, static_cast<float>(pzMath::kPi200));
}

std::int16_t pzPieChartItem::quadrant(double angle) {
    if (angle < pzMath::kPi050)
        return 1;
    if (angle < pzMath::kPi100)
        return 2;
    if (angle < pzMath::kPi150)
        return 3;
    return 4;
}

// Edges in quadrants 1 and 3 give 13. Within one quadrant the arc's length decides: in quadrant 2
// a short slice gives 221, one running almost all the way round 222. Only the end is reduced to
// one turn, so the start must already be below 2pi.
void pzPieChartItem::setUpArcType() {
    const std::int16_t qs = quadrant(mStartAngle);
    const std::int16_t qe = quadrant(getEndAngle());
    if (qs != qe)
        mArcType = static_cast<std::int16_t>(10 * qs + qe);
    else
        mArcType = static_cast<std::int16_t>(110 * qs + (mArcAngle <= pzMath::kPi100 ? 1 : 2));
}

bool pzPieChartItem::isArc(float angle) const {
    // With a larger side of 200, an arc of 0.0004 gives 0.08 and counts as a line.
    return std::max(mWidthDC, mHeightDC) * angle > 0.1f;
}

bool pzPieChartItem::doSplitArc() const {
    switch (mArcType) {
    // Type 32 also crosses three boundaries, but not 6 o'clock, so it is absent.
    case 14: case 21: case 43: case 112: case 222: case 332: case 442:
        return true;
    default:
        return false;
    }
}

// Not a pure query: a failed layer's error becomes the slice's own.
bool pzPieChartItem::isError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

bool pzPieChartItem::isError(const pzGObjectOLD& object) {
    if (!object.isError())
        return false;
    setError(object.getError());
    return true;
}

std::wstring pzPieChartItem::location(const wchar_t* className, const wchar_t* method, int number) const {
    return std::wstring(className) + L"/" + method + L"/" + std::to_wstring(number);
}

void pzPieChartItem::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::write(L"arcType: ", mArcType);
    pzLogFile::write(L"arcAngle: ", mArcAngle);
    pzLogFile::write(L"startAngle: ", mStartAngle);
    pzLogFile::write(L"widthDC: ", mWidthDC);
    pzLogFile::write(L"heightDC: ", mHeightDC);
}
