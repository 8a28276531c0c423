# Tests of the histogram.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/histogram/pzHistogramTest.cpp)
