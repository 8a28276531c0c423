# Tests of the polar charts.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/polar/pzPolarChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/polar/pzPolarChartLayersTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/polar/pzRadarChartTest.cpp)
