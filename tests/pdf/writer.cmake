# The PDF writer's own tests: values and objects, resources and file assembly, the device's
# drawing, the PNG reader. Every PDF they write is checked by qpdf and read by poppler.
target_sources(test_pdf PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzPDFFormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzPDFObjectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzPDFDocumentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzDevicePDFDrawingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzDevicePDFPixelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzDevicePDFFontTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/writer/pzPDFPNGTest.cpp)
