# The series styles of a chart: the registry and its records (bar, symbol, line, border,
# fill, picture, arrow, shadow, label).
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzArrowStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBarStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzBorderStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzFillStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLabelStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLabelStylePlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLineStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzLineStyleBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPictureStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzShadowStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleManagerAssign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStylePaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzSymbolStyle.cpp)
