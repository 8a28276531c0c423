# The axes of a chart: scalings with their nice intervals, value mapping and date-time units.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisScaling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisScalingDateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisScalingIntervals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisScalingMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisScalingTypes.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisItemAreas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisItemTickMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisManagerCartesian.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisManagerPolar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBackground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBackgroundManager.cpp)
# Tick marks of an axis and their labels: texts, formats, histogram classes and positions.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisTickMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisTickMarkLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisTickMarkLabelsPositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAxisTickMarkLabelsTexts.cpp)
# Mapping a whole series vectorises only when a comparison may be evaluated for every value:
# nothing here reads the floating-point exception flags, and the values do not change.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/pzAxisScalingMapping.cpp
  PROPERTIES COMPILE_OPTIONS -fno-trapping-math)
