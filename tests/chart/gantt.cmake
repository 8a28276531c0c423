# Tests of the Gantt chart.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gantt/pzGanttChartTest.cpp)
