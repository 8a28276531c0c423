# Tests of the series styles: the style records, the label placement and the registry.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/styles/pzFillSymbolStyleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/styles/pzLabelStyleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/styles/pzStyleManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/styles/pzStyleRecordTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/styles/pzStyleScriptTest.cpp)
