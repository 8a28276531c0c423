# Tests of the grids: axis geometry of the elements, lines, stripes, frames, plane grids
# and the grid manager.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridFrameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridLinesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridOnAxesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid/pzGridStripesTest.cpp)
