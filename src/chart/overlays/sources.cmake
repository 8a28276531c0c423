# Series overlays: curve fittings and their manager (the result table is in the root list).
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingPolynomial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingTwoTerms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingExponential.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingLogarithmic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingPower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingManager.cpp)
