list(APPEND windows_test_sources text/pzFontCollectionWINTest.cpp)
