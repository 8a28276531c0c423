# Tests of the chart types: the base every chart type shares and the series chart families.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzChartTypeTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/types/pzBaseChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzLineChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzBaseChartStylesTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzLineChart2DTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzAreaChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzHighLowChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzCandlestickChartTest.cpp)
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/types/pzAreaChart2DTest.cpp)
