# Tests of the scatter charts over categories.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scatter/pzScatterChart1DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scatter/pzBubbleChart1DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scatter/pzScatterChart2DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scatter/pzBubbleChart2DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scatter/pzScatterStepLinesTest.cpp)
