# The style tables that hand the elements of the three trees to series and items.
target_sources(pz_elements PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleMarkerAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleMarkerAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleMarkerBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLineAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLineAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLineBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleBorderAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleBorderAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleBorderBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleArrowAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleArrowAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleArrowBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleFillAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleFillAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleFillBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStylePictureAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStylePictureAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStylePictureBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelTextAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelTextAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelTextBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelStyleAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelBackgroundAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelBackgroundAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelBackgroundBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleLabelOptionsItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleShadowItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzStyleBarShapeItem.cpp
)
# The bar shapes of the bar shape tables are the bar charts' own.
target_link_libraries(pz_elements PUBLIC pz_chart)
