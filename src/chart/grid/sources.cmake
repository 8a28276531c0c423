# The grids of a chart's planes: the grid manager, one grid per plane and its elements
# (lines, stripes, frame) built on the axis geometry.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridAxisQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridLinesPolar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridStripes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGridStripesPolar.cpp)
