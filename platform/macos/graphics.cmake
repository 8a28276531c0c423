# Quartz 2D, ATSUI and the Font Manager, and the QuickTime graphics importers and exporters,
# drawn and encoded by cairo, fontconfig, FreeType, HarfBuzz, poppler and the image libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_MACOS_GRAPHICS REQUIRED IMPORTED_TARGET
  cairo cairo-pdf cairo-ft fontconfig freetype2 harfbuzz poppler-glib glib-2.0 gobject-2.0
  libpng libjpeg libtiff-4)
find_package(GIF REQUIRED)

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
target_link_libraries(pz_platform_macos PRIVATE PkgConfig::PZ_MACOS_GRAPHICS GIF::GIF)
