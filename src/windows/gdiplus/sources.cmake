# The GDI+ device of the Windows branch: life cycle and targets, paints, shapes, text,
# symbols, export and images.
target_sources(pz_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlus_OLD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusPaints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusSymbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDeviceGDIPlusText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzGDIPlusPatterns.cpp
)
