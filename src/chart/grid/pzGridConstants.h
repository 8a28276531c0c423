#pragma once

#include "values/pzScalingUnits.h"

#include <cstdint>

// The ids the grids share with the chart and its axes: planes and axes as the script names
// them, the orders of the scalings, and the directions, shapes and locations of a grid.
// They live here so that grid headers stay free of the chart object's header.
namespace pzGridIds {

// Planes: 0 selects every plane.
inline constexpr std::int32_t kAllPlaneIndices = 0;
inline constexpr std::int32_t kXYPlaneIndex = 1;
inline constexpr std::int32_t kXZPlaneIndex = 2;
inline constexpr std::int32_t kYZPlaneIndex = 3;
inline constexpr std::int32_t kUndefinedPlaneIndex = -1;

// Axes as script calls name them (1-based); 0 matches any axis.
inline constexpr std::int32_t kAllAxisIndices = 0;
inline constexpr std::int32_t kXAxisIndex = 1;
inline constexpr std::int32_t kYAxisIndex = 2;
inline constexpr std::int32_t kZAxisIndex = 3;
inline constexpr std::int32_t kUndefinedAxisIndex = -1;

// The orders of a scaling, which are the orders of the grid elements.
inline constexpr std::int16_t kMajor = pzScalingUnits::kMajor;
inline constexpr std::int16_t kMinor = pzScalingUnits::kMinor;

// The date-time unit of weeks: minor week values do not fall on the major values.
inline constexpr std::int16_t kWeek = pzScalingUnits::kWeek;

// The two directions of a plane (index of an element pair): radial runs along the first
// axis of the plane, tangential along the second.
inline constexpr std::int16_t kDirection1 = 0;
inline constexpr std::int16_t kDirection2 = 1;

// Grid shapes, as the chart types ask for them.
inline constexpr std::int16_t kShapeUndefined = 0;
inline constexpr std::int16_t kShapeRect = 1;
inline constexpr std::int16_t kShapePolygonal = 2;
inline constexpr std::int16_t kShapeOval = 3;

}  // namespace pzGridIds
