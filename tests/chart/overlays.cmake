# Tests of the series overlays: least-squares fits, drop lines, error bars, moving averages and their managers.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzOverlayTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzCurveFittingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzCurveFittingManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzDropLinesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzErrorBarsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzMovingAverageTest.cpp)
