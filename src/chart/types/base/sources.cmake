# The chart-type base: parameters and managers of every chart type, its bounds and clip
# rectangles, its queries, value labels and series overlays.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChartAxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChartLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChartOverlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChartQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBaseChartStyles.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzUnitIntervals.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzChartTypeParts.cpp)
