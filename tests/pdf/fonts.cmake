# The PDF fonts' tests: names, the standard fonts and their widths, encodings, the font
# handle, TrueType fonts read and embedded from their files, their attributes, descriptors and
# font files, the further font kinds and the built-in data; the reader's numbers against
# fontTools reading the same files. Every document they write is
# checked by qpdf and read by pdffonts and pdftotext.
target_sources(test_pdf PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontAttributesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontFileOracleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontKindsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontNameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontStandardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/pzPDFFontTrueTypeTest.cpp)
