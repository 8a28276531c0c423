# The scatter charts: over categories, with their symbols, connecting lines, shadows and labels.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzScatterChart1D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzScatterChart1DLayers.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBubbleChart1D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBubbleChart1DLayers.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzScatterChart2D.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBubbleChart2D.cpp)
