target_sources(pz_platform_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WinReg.cpp)
target_link_libraries(pz_platform_windows PRIVATE pz_fontconfig)
