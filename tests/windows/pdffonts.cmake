list(APPEND windows_test_sources pdffonts/pzPDFFontFileWINTest.cpp)
