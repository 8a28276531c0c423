# The pie and doughnut chart: set-up, explodes, slice objects and layers.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartSetUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartAddOnChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartExplodeItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartExplodeManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartItem2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartItem3D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartWedge2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartDoughnut2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartWedge3D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartDoughnut3D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPieChartLabelSteps.cpp)
