# Tests of the legend: items with their markers and texts, the legend's script calls, texts,
# layout in rows and columns and placement inside or outside the plot.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/legend/pzLegendItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/legend/pzLegendTest.cpp)
