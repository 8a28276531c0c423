# The bar charts: bar items (flat and solid) and the charts over categories and x values.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChartItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChartItem2D.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChart1D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChart1DLayers.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChart2D.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChartItem3D.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChart1DLines.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarChart1DLabels.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarShape.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBarConnectingLayer.cpp)
