target_sources(pz_elements PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerABC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerEssentials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerBasic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerArrow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerCompound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceMarkerTheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceLineABC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceLineBasic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzAppearanceLineTheme.cpp
)
