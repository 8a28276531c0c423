# Tests of the axes: scaling limits, nice intervals, scaling kinds, value mapping and date-time units.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisScalingDateTimeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisScalingMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisScalingTest.cpp)
