# Tests of the axis titles, axis items and the axis manager.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisLabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzBackgroundTest.cpp)
