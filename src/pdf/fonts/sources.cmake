# The PDF fonts: the font handle, names, the standard 14 with their built-in widths, TrueType
# fonts read from their files with their attributes, descriptors and programs, the other font
# kinds of the class model, and the built-in font data.
target_sources(pz_pdf PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontABC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontCIDSystemInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontComposite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontDescribed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontFileLookupMAC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontSerialize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontStandard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontTrueType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontTrueTypeDataWidths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontType0.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontType1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontType3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFStandardFontWidths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFTrueTypeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pzPDFTrueTypeInstance.cpp)
# TrueType families are found through fontconfig; embedded programs are Flate-compressed; a
# variable font's named instances are measured by FreeType.
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_PDF_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(pz_pdf PRIVATE pz_fontconfig ZLIB::ZLIB PkgConfig::PZ_PDF_FREETYPE)
