# Series overlays: curve fittings, drop lines, error bars, moving averages and their managers (the result table is in the root list).
target_sources(pz_chart PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingPolynomial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingTwoTerms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingExponential.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingLogarithmic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingPower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzCurveFittingManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzOverlayLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDropLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDropLinesLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzDropLineManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzErrorBars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzErrorBarsLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzErrorBarManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageStandard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageMean.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageMedian.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageSmoothing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzMovingAverageManager.cpp)
