# Tests of the pie and doughnut chart: set-up, painting order, explodes, flat slices, layers.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartExplodeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartSliceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartWedge3DTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartDoughnut3DTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pie/pzPieChartLabelsTest.cpp)
