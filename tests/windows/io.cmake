list(APPEND windows_test_sources io/pzWriteStreamWINTest.cpp)
