# list(APPEND test_devices_quartz ...)
list(APPEND test_devices_quartz
  ${CMAKE_CURRENT_SOURCE_DIR}/pzQuartzTestTools.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceQuartzOutputTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceQuartzShapesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceQuartzPaintsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceQuartzTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzDeviceQuartzCrossTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pzQuartzStampsTest.cpp)
