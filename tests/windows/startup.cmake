# The Windows plug-in's start-up, shut-down, texts, beep and mouse reading, reached through
# the host boundary the way the host reaches them (with the plug-in tests' host).
list(APPEND windows_test_sources ../plugin/pzPluginTestSupport.cpp
                                 startup/pzPluginStartupWINTest.cpp
                                 startup/pzMousePositionWINTest.cpp)
