# The high-low charts over categories and over x values: lines, tick marks, symbols, labels.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzHighLowChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzHighLowChartLayers.cpp)
