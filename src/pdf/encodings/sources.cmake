# The encodings' parts beside the code-page tables that src/pdf/CMakeLists.txt lists.
target_sources(pz_pdf PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzPDFMacGlyphNames.cpp)
target_sources(pz_pdf PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontEncodingSerialize.cpp)
