# Quartz 2D, ATSUI and the Font Manager, and the QuickTime graphics importers and exporters,
# drawn and encoded by cairo, fontconfig, FreeType, HarfBuzz, poppler and the image libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_MACOS_GRAPHICS REQUIRED IMPORTED_TARGET
  cairo cairo-pdf cairo-ft fontconfig freetype2 harfbuzz glib-2.0 gobject-2.0
  libpng libjpeg libtiff-4)
find_package(GIF REQUIRED)

# poppler is not linked: the PDF documents load it by its shared-object name on first use.
pkg_check_modules(PZ_POPPLER REQUIRED poppler-glib)
find_library(PZ_POPPLER_FILE NAMES poppler-glib HINTS ${PZ_POPPLER_LIBRARY_DIRS} REQUIRED)
file(REAL_PATH "${PZ_POPPLER_FILE}" pz_poppler_real)
get_filename_component(pz_poppler_name "${pz_poppler_real}" NAME)
string(REGEX MATCH "^libpoppler-glib\\.so\\.[0-9]+" pz_poppler_soname "${pz_poppler_name}")
if(NOT pz_poppler_soname)
  message(FATAL_ERROR "cannot tell the shared-object name of ${pz_poppler_real}")
endif()

set(pz_macos_graphics
  CFData.cpp
  CFDictionary.cpp
  CFStream.cpp
  CGGeometry.cpp
  CGColorSpace.cpp
  CGPath.cpp
  CGDataProvider.cpp
  CGImage.cpp
  CGPatternShading.cpp
  CGContext.cpp
  CGBitmapContext.cpp
  CGPDFContext.cpp
  CGPDFDocument.cpp
  PictureCodecs.cpp
  FixMath.cpp
  Quickdraw.cpp
  Sound.cpp
  StringCompare.cpp
  Fonts.cpp
  ATSUnicode.cpp
  QDPict.cpp
  QuickTimeComponents.cpp
)

target_sources(pz_platform_macos PRIVATE ${pz_macos_graphics})
target_link_libraries(pz_platform_macos PRIVATE PkgConfig::PZ_MACOS_GRAPHICS GIF::GIF ${CMAKE_DL_LIBS})
target_include_directories(pz_platform_macos PRIVATE ${PZ_POPPLER_INCLUDE_DIRS})
set_source_files_properties(CGPDFDocument.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_POPPLER_LIBRARY=\"${pz_poppler_soname}\"")
