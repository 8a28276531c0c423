# Tests of the tick marks of an axis and their labels: visibility, texts, histogram classes,
# positions, mark segments and the removal of marks that repeat major marks.
target_sources(test_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisTickMarkLabelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisTickMarkLabelsPlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axes/pzAxisTickMarksTest.cpp)
