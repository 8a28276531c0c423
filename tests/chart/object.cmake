# Tests of the chart object: routing of chart calls, parts and copies, layout, set-up and layers.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/object/pzChartObjectSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object/pzChartObjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object/pzChartLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object/pzChartSetUpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object/pzChartKindsTest.cpp)
