/*
 * Passes the grid's questions on to the axis manager, mostly as plain forwarding calls. Where the
 * answer sits in an axis item, a scaling or a depth record, the pointer is fetched first and a
 * neutral value (false, 0 or an empty list) replaces the answer when it is null. The manager
 * itself comes in as a reference, so a caller that may have none has to check before it asks.
 * Points and rectangles are written into arrays the caller provides.
 */
#include "chart/grid/pzGridAxisQueries.h"

#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/types/pzBaseChartDepthInfo.h"

// Each answer guards against a missing axis, scaling or depth record: a chart with too few
// axes answers as a flat plot without that axis.
namespace pzGridAxisQueries {

bool isWedge(const pzAxisManager& axes) { return axes.isWedge(); }
bool goClockwise(const pzAxisManager& axes) { return axes.goClockwise(); }
bool isDoughnut(const pzAxisManager& axes) { return axes.isDoughnut(); }
std::int32_t getNumOfAxes(const pzAxisManager& axes) { return axes.getNumOfAxes(); }

std::int32_t getNumOfMajorTickMarks(const pzAxisManager& axes, std::int32_t axis) {
    return axes.getNumOfMajorTickMarks(axis);
}

std::int32_t getNumOfMinorTickMarks(const pzAxisManager& axes, std::int32_t axis) {
    return axes.getNumOfMinorTickMarks(axis);
}

std::int32_t getNumOfRadialMinorIntervals(const pzAxisManager& axes, std::int32_t axis) {
    return axes.getNumOfRadialMinorIntervals(axis);
}

void getCenterPointDC(const pzAxisManager& axes, float* point) { axes.getCenterPointDC(point); }

void getAxisStartPointDC(const pzAxisManager& axes, std::int32_t axis, float* point) {
    axes.getAxisStartPointDC(axis, point);
}

void getAxisEndPointDC(const pzAxisManager& axes, std::int32_t axis, float* point) {
    axes.getAxisEndPointDC(axis, point);
}

void getMajorTickMarkDC(const pzAxisManager& axes, std::int32_t axis, std::int32_t i, float* point) {
    axes.getMajorTickMarkDC(axis, i, point);
}

void getMinorTickMarkDC(const pzAxisManager& axes, std::int32_t axis, std::int32_t i, float* point) {
    axes.getMinorTickMarkDC(axis, i, point);
}

// The rectangle takes four floats, where the point queries above fill two; there is no axis
// argument, the tick mark index alone selects the frame.
void getMajorTickMarkFrameDC(const pzAxisManager& axes, std::int32_t i, float* rect) {
    axes.getMajorTickMarkFrameDC(i, rect);
}

void getMinorTickMarkFrameDC(const pzAxisManager& axes, std::int32_t i, float* rect) {
    axes.getMinorTickMarkFrameDC(i, rect);
}

bool doRelocateAxis(const pzAxisManager& axes, std::int32_t axis) {
    const pzAxisItem* item = axes.getAxis(axis);
    return item && item->getDoRelocateAxis();
}

float getAxisAngle(const pzAxisManager& axes, std::int32_t axis) { return axes.getAxisAngle(axis); }
float getArcAngle(const pzAxisManager& axes) { return axes.getArcAngle(); }

bool isDateTimeScaling(const pzAxisManager& axes, std::int32_t axis) {
    const pzAxisScaling* scaling = axes.getScaling(axis);
    return scaling && scaling->isDateTimeScaling();
}

// A missing scaling answers 0, so a caller must not divide by the result unchecked.
std::int16_t getMinorScalingBase(const pzAxisManager& axes, std::int32_t axis) {
    const pzAxisScaling* scaling = axes.getScaling(axis);
    return scaling ? scaling->getMinorScalingBase() : 0;
}

const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals(const pzAxisManager& axes, std::int32_t axis) {
    // Static because the function returns a reference: a local list would be gone when the caller
    // reads it.
    static const std::vector<std::int32_t> kNone;
    const pzAxisScaling* scaling = axes.getScaling(axis);
    // Both branches have to be lvalues of the same vector type; if the scaling returned its list
    // by value, this expression would make a temporary and the returned reference would dangle.
    return scaling ? scaling->getNumOfMinorDateTimeIntervals() : kNone;
}

bool hasDepth(const pzAxisManager& axes) {
    const pzBaseChartDepthInfo* depth = axes.getDepthInfo();
    return depth && depth->hasDepth();
}

// The depths do not consult hasDepth: with a depth record present its value is returned even if
// hasDepth answers false.
float getXDepth(const pzAxisManager& axes) {
    const pzBaseChartDepthInfo* depth = axes.getDepthInfo();
    return depth ? depth->getXDepth() : 0.0f;
}

float getYDepth(const pzAxisManager& axes) {
    const pzBaseChartDepthInfo* depth = axes.getDepthInfo();
    return depth ? depth->getYDepth() : 0.0f;
}

std::int16_t getCoordinateSystem(const pzAxisManager& axes) { return axes.getCoordinateSystem(); }

// Reaches the scaling through the axis item, so two pointers can be null; the order of the &&
// terms keeps each from being used before its test.
bool hasMinorScaling(const pzAxisManager& axes, std::int32_t axis) {
    const pzAxisItem* item = axes.getAxis(axis);
    return item && item->getScaling() && item->getScaling()->hasMinorScaling();
}

}  // namespace pzGridAxisQueries
