# The line charts: over categories and over x values, with their lines, symbols, shadows and labels.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzLineChart1D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLineChart1DLayers.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzLineChart2D.cpp)
