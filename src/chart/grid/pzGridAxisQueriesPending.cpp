/*
 * Answers the axis queries with constants that describe an empty, flat plot: no axes, no tick
 * marks, points at the origin and a full circle. The manager argument is ignored throughout. The
 * functions have the same signatures as those that ask a real axis manager, so a program can link
 * just one of the two sets.
 */
#include "chart/grid/pzGridAxisQueries.h"

// Answers of the axis queries while the chart has no axis manager class to hand the grids:
// no manager can be passed in, so these are never reached; they keep the grid linkable.
namespace pzGridAxisQueries {

namespace {
// Lives at namespace scope because getNumOfMinorDateTimeIntervals returns a reference to it, which
// has to outlive the call.
const std::vector<std::int32_t> kNoIntervals;
// Writes n floats without a check: the caller's array needs room for 2 for a point and 4 for a
// frame rectangle.
void origin(float* p, int n) {
    for (int i = 0; i < n; ++i)
        p[i] = 0.0f;
}
}  // namespace

bool isWedge(const pzAxisManager&) { return false; }
bool goClockwise(const pzAxisManager&) { return true; }
bool isDoughnut(const pzAxisManager&) { return false; }
// A builder that requires two axes stops at this count, before it asks for points or angles.
std::int32_t getNumOfAxes(const pzAxisManager&) { return 0; }
std::int32_t getNumOfMajorTickMarks(const pzAxisManager&, std::int32_t) { return 0; }
std::int32_t getNumOfMinorTickMarks(const pzAxisManager&, std::int32_t) { return 0; }
std::int32_t getNumOfRadialMinorIntervals(const pzAxisManager&, std::int32_t) { return 0; }
void getCenterPointDC(const pzAxisManager&, float* point) { origin(point, 2); }
void getAxisStartPointDC(const pzAxisManager&, std::int32_t, float* point) { origin(point, 2); }
void getAxisEndPointDC(const pzAxisManager&, std::int32_t, float* point) { origin(point, 2); }
void getMajorTickMarkDC(const pzAxisManager&, std::int32_t, std::int32_t, float* point) { origin(point, 2); }
void getMinorTickMarkDC(const pzAxisManager&, std::int32_t, std::int32_t, float* point) { origin(point, 2); }
void getMajorTickMarkFrameDC(const pzAxisManager&, std::int32_t, float* rect) { origin(rect, 4); }
void getMinorTickMarkFrameDC(const pzAxisManager&, std::int32_t, float* rect) { origin(rect, 4); }
bool doRelocateAxis(const pzAxisManager&, std::int32_t) { return false; }
float getAxisAngle(const pzAxisManager&, std::int32_t) { return 0.0f; }
// A full circle, in keeping with isWedge answering false; change the two together.
float getArcAngle(const pzAxisManager&) { return 360.0f; }
bool isDateTimeScaling(const pzAxisManager&, std::int32_t) { return false; }
std::int16_t getMinorScalingBase(const pzAxisManager&, std::int32_t) { return 0; }
const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals(const pzAxisManager&, std::int32_t) {
    return kNoIntervals;
}
bool hasDepth(const pzAxisManager&) { return false; }
float getXDepth(const pzAxisManager&) { return 0.0f; }
float getYDepth(const pzAxisManager&) { return 0.0f; }
std::int16_t getCoordinateSystem(const pzAxisManager&) { return 1; }
bool hasMinorScaling(const pzAxisManager&, std::int32_t) { return false; }

}  // namespace pzGridAxisQueries
