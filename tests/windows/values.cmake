list(APPEND windows_test_sources values/pzUppercaseWINTest.cpp values/pzLocalClockWINTest.cpp)
