target_sources(pz_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzFontCollectionFilesWIN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzFontCollectionFamiliesWIN.cpp)
