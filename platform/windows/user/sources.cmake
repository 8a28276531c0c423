target_sources(pz_platform_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WinUser.cpp ${CMAKE_CURRENT_LIST_DIR}/WinBase.cpp)
