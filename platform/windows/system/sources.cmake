# The system's version query, the user locale's texts and file attributes.
target_sources(pz_platform_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FileApi.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/WinNls.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/WinVersion.cpp)
