# list(APPEND test_devices_svg ...)
list(APPEND test_devices_svg
  ${CMAKE_CURRENT_SOURCE_DIR}/pzSVGFormatTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzSVGMarkupTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzSVGStyleTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzSymbolShapeTest.cpp)
list(APPEND test_devices_svg
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceSVGTest.cpp)
list(APPEND test_devices_svg
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceSWFTest.cpp)
