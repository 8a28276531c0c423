# The 2-D drawing interface stand-in (images, drawing contexts, pens, brushes, paths, fonts,
# encoders, metafiles and the memory stream) over cairo, fontconfig and FreeType; the
# picture codecs are the Mac stand-ins' (libpng and libdeflate, libjpeg-turbo, giflib, libtiff,
# our BMP).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_WINDOWS_GDIPLUS REQUIRED IMPORTED_TARGET freetype2)
target_sources(pz_platform_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusBrushes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusMetafile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GdiPlusText.cpp
)
target_link_libraries(pz_platform_windows PUBLIC pz_platform_macos PRIVATE pz_cairo pz_fontconfig PkgConfig::PZ_WINDOWS_GDIPLUS)
