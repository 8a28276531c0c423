list(APPEND windows_test_sources output/pzOutputWINTest.cpp)
