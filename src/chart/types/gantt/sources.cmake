# The Gantt chart: periods of each category as bars along the value axis.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzGanttChart.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzGanttChartLabels.cpp)
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzGanttChartLines.cpp)
