# The histogram: bars over class counts, frequency polygons and ogives, labels.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzHistogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzHistogramLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzHistogramLabels.cpp)
