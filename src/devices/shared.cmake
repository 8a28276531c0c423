# list(APPEND pz_devices_shared ...)
list(APPEND pz_devices_shared
  ${CMAKE_CURRENT_SOURCE_DIR}/pzSymbolShape.cpp)
