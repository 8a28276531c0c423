#pragma once

#include <cstdint>
#include <vector>

class pzAxisManager;

// The questions the grid elements ask the chart's axis manager, in one place, so that the
// grid folder depends on the axis manager's interface through this file alone.
namespace pzGridAxisQueries {

bool isWedge(const pzAxisManager& axes);
bool goClockwise(const pzAxisManager& axes);
bool isDoughnut(const pzAxisManager& axes);
std::int32_t getNumOfAxes(const pzAxisManager& axes);
std::int32_t getNumOfMajorTickMarks(const pzAxisManager& axes, std::int32_t axis);
std::int32_t getNumOfMinorTickMarks(const pzAxisManager& axes, std::int32_t axis);
std::int32_t getNumOfRadialMinorIntervals(const pzAxisManager& axes, std::int32_t axis);
void getCenterPointDC(const pzAxisManager& axes, float* point);
void getAxisStartPointDC(const pzAxisManager& axes, std::int32_t axis, float* point);
void getAxisEndPointDC(const pzAxisManager& axes, std::int32_t axis, float* point);
void getMajorTickMarkDC(const pzAxisManager& axes, std::int32_t axis, std::int32_t i, float* point);
void getMinorTickMarkDC(const pzAxisManager& axes, std::int32_t axis, std::int32_t i, float* point);
void getMajorTickMarkFrameDC(const pzAxisManager& axes, std::int32_t i, float* rect);
void getMinorTickMarkFrameDC(const pzAxisManager& axes, std::int32_t i, float* rect);
bool doRelocateAxis(const pzAxisManager& axes, std::int32_t axis);
float getAxisAngle(const pzAxisManager& axes, std::int32_t axis);
float getArcAngle(const pzAxisManager& axes);
bool isDateTimeScaling(const pzAxisManager& axes, std::int32_t axis);
std::int16_t getMinorScalingBase(const pzAxisManager& axes, std::int32_t axis);
const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals(const pzAxisManager& axes, std::int32_t axis);
bool hasDepth(const pzAxisManager& axes);
float getXDepth(const pzAxisManager& axes);
float getYDepth(const pzAxisManager& axes);
// What the plane grids ask: the coordinate system, minor values of an axis's scaling, and
// whether the axis is drawn at a relocated position.
std::int16_t getCoordinateSystem(const pzAxisManager& axes);
bool hasMinorScaling(const pzAxisManager& axes, std::int32_t axis);

}  // namespace pzGridAxisQueries
