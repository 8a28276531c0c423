target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzPDFStreamDeliveryWIN.cpp)
target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzDevicePDFPicturesWIN.cpp)
