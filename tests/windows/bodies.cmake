list(APPEND windows_test_sources bodies/pzSystemSettingsWINTest.cpp
                                 bodies/pzFontSettingsWINTest.cpp
                                 bodies/pzSettingsSystemWINTest.cpp
                                 bodies/pzDefaultDeviceWINTest.cpp
                                 bodies/pzScriptChecksWINTest.cpp
                                 bodies/pzImageOLDWINTest.cpp)
