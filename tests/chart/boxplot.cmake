# Tests of the box plot.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boxplot/pzBoxPlotTest.cpp)
