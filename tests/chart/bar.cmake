# Tests of the bar and Gantt charts and their bar items.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarChartItemTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarChart1DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarChart2DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarChartItem3DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarConnectingLinesTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarLabelsTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bar/pzBarShapeTest.cpp)
