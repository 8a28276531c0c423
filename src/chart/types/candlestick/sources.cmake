# The candlestick charts over categories and over x values: boxes, wicks, ticks and shadows.
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzCandlestickChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCandlestickChartLayers.cpp)
