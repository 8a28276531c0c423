list(APPEND windows_test_sources io/pzWriteStreamWINTest.cpp io/pzReadersWINTest.cpp io/pzWritersWINTest.cpp io/pzBitmapGDIPlusTest.cpp)
