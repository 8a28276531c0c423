# The area charts: polygons over categories, stacked or not, with their fills, borders,
# lines, symbols, shadows, value labels and stack totals.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAreaChart1D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAreaChart1DLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAreaChart1DLayers.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAreaChart2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAreaChart2DLayers.cpp)
