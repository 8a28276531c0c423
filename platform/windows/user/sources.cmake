target_sources(pz_platform_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WinUser.cpp ${CMAKE_CURRENT_LIST_DIR}/WinBase.cpp)

# The desktop's windows and the cursor: one shared copy for the host program and the plug-in
# it loads, as the system's window manager is one for both.
add_library(pz_platform_windows_desktop SHARED ${CMAKE_CURRENT_LIST_DIR}/WinUserWindows.cpp)
target_include_directories(pz_platform_windows_desktop PUBLIC ${PROJECT_SOURCE_DIR}/platform)
target_link_libraries(pz_platform_windows_desktop PRIVATE pz_compile_options)
target_link_libraries(pz_platform_windows PUBLIC pz_platform_windows_desktop)
