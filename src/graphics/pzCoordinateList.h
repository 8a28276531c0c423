#pragma once

#include <vector>

// Edge setters shared by the shapes that keep their points as coordinate lists (paths and
// line arrays): one axis at a time, x or y.
namespace pzCoordinateList {

// Moves every value so that the smallest becomes v (an empty list counts its smallest as 0).
void shiftTo(std::vector<float>& values, float v);
// Scales about the smallest value so that the spread becomes size; false, and nothing
// changed, for a list whose spread is below 0.0001 (a line or a point along that axis).
bool scaleTo(std::vector<float>& values, float size);

}  // namespace pzCoordinateList
