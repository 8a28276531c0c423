# The box plot: percentile boxes, whiskers, notches, markers, outlier symbols.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzBoxPlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBoxPlotLayers.cpp)
