target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzLocalClockWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzStringOLDUppercaseWIN.cpp)
