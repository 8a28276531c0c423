# The legend of a chart: its items (marker and text), script calls, layout and placement.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzLegend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLegendItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLegendLayout.cpp)
