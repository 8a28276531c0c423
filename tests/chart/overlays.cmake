# Tests of the series overlays: least-squares fits and their manager.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzOverlayTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzCurveFittingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays/pzCurveFittingManagerTest.cpp)
