target_sources(pz_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzWriteStreamWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzWriteFileWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzWriteClipboardWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzTiledPictureWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzReadFileWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzReadClipboardWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzReadResourceWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBitmapGDIPlus.cpp)
