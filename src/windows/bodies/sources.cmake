# Windows bodies of declarations made in lower folders, each named in pzWindowsBranchBodies.
target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzWindowsSystemSensing.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzSystemSettingsWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzFontPlatformWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzSettingsSystemWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzScriptChecksWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzImagePartsWIN.cpp)
