# Quartz 2D, ATSUI and the Font Manager, and the QuickTime graphics importers and exporters,
# drawn and encoded by cairo, fontconfig, FreeType, HarfBuzz, poppler and the image libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_MACOS_GRAPHICS REQUIRED IMPORTED_TARGET freetype2 libpng zlib)
pkg_check_modules(PZ_HARFBUZZ REQUIRED harfbuzz)
find_package(GIF REQUIRED)
pkg_check_modules(PZ_TIFF REQUIRED libtiff-4)
pkg_check_modules(PZ_LCMS REQUIRED lcms2)
pkg_check_modules(PZ_POPPLER REQUIRED poppler-glib)
pkg_check_modules(PZ_POPPLER_CPP REQUIRED poppler-cpp)

# Libraries that few requests need are not linked: they are loaded by their shared-object
# name on first use (poppler by the PDF documents, libtiff and giflib by their codecs,
# littleCMS by CIELab TIFF pictures), and HarfBuzz in the background while a request starts.
function(pz_shared_object_name variable library_name hint_dirs)
  find_library(pz_file_${library_name} NAMES ${library_name} HINTS ${hint_dirs} REQUIRED)
  file(REAL_PATH "${pz_file_${library_name}}" pz_real)
  get_filename_component(pz_file_name "${pz_real}" NAME)
  string(REGEX MATCH "^lib${library_name}\\.so\\.[0-9]+" pz_soname "${pz_file_name}")
  if(NOT pz_soname)
    message(FATAL_ERROR "cannot tell the shared-object name of ${pz_real}")
  endif()
  set(${variable} "${pz_soname}" PARENT_SCOPE)
endfunction()
pz_shared_object_name(pz_poppler_soname poppler-glib "${PZ_POPPLER_LIBRARY_DIRS}")
pz_shared_object_name(pz_poppler_cpp_soname poppler-cpp "${PZ_POPPLER_CPP_LIBRARY_DIRS}")
pz_shared_object_name(pz_tiff_soname tiff "${PZ_TIFF_LIBRARY_DIRS}")
pz_shared_object_name(pz_lcms_soname lcms2 "${PZ_LCMS_LIBRARY_DIRS}")
pz_shared_object_name(pz_gif_soname gif "")
pz_shared_object_name(pz_harfbuzz_soname harfbuzz "${PZ_HARFBUZZ_LIBRARY_DIRS}")

# cairo is a shared library like the plug-in's other libraries, so that there is one cairo
# in the process: the PDF renderer, loaded later, draws with it on the contexts it is handed,
# whatever the host has loaded before the plug-in. fontconfig, whose patterns cairo takes, is
# linked shared for the same reason.
pkg_check_modules(PZ_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-pdf cairo-svg cairo-ft)
add_library(pz_cairo INTERFACE)
target_link_libraries(pz_cairo INTERFACE PkgConfig::PZ_CAIRO pz_fontconfig PkgConfig::PZ_MACOS_GRAPHICS m)

# libjpeg comes from its static archive: one shared library fewer loads with the plug-in. A
# shared object that links it also links pz_archives_in_shared_objects (for its use of stderr).
pkg_check_modules(PZ_JPEG REQUIRED libjpeg)
find_library(PZ_JPEG_ARCHIVE NAMES libjpeg.a HINTS ${PZ_JPEG_LIBRARY_DIRS} REQUIRED)
# libdeflate (the PNG encoder's whole-picture deflate) from its static archive as well; no
# symbol of it leaves a shared object that exports only what it lists.
pkg_check_modules(PZ_DEFLATE REQUIRED libdeflate)
find_library(PZ_DEFLATE_ARCHIVE NAMES libdeflate.a HINTS ${PZ_DEFLATE_LIBRARY_DIRS} REQUIRED)
add_library(pz_archives_in_shared_objects OBJECT ${CMAKE_CURRENT_LIST_DIR}/ArchivesInSharedObject.cpp)
target_link_libraries(pz_archives_in_shared_objects PRIVATE pz_compile_options)
set_target_properties(pz_archives_in_shared_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)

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
  QuartzLongStrokes.cpp
  CGBitmapContext.cpp
  CGPDFContext.cpp
  CGPDFDocument.cpp
  PDFHelperClient.cpp
  CairoScriptReplay.cpp
  PictureCodecs.cpp
  PngCodec.cpp
  JpegCodec.cpp
  TiffCodec.cpp
  TiffLab.cpp
  TiffSamples.cpp
  GifCodec.cpp
  BmpCodec.cpp
  FixMath.cpp
  Quickdraw.cpp
  Sound.cpp
  StringCompare.cpp
  Fonts.cpp
  FontFile.cpp
  FontSynthesis.cpp
  ATSUnicode.cpp
  HarfBuzzLibrary.cpp
  QDPict.cpp
  QuickTimeComponents.cpp
)

target_sources(pz_platform_macos PRIVATE ${pz_macos_graphics})
target_link_libraries(pz_platform_macos PRIVATE pz_cairo pz_fontconfig PkgConfig::PZ_MACOS_GRAPHICS ${PZ_JPEG_ARCHIVE}
                      ${PZ_DEFLATE_ARCHIVE} ${CMAKE_DL_LIBS} PUBLIC pz_platform_helper)
target_include_directories(pz_platform_macos PRIVATE ${PZ_JPEG_INCLUDE_DIRS} ${PZ_DEFLATE_INCLUDE_DIRS} ${PZ_POPPLER_INCLUDE_DIRS} ${PZ_POPPLER_CPP_INCLUDE_DIRS} ${PZ_TIFF_INCLUDE_DIRS} ${PZ_LCMS_INCLUDE_DIRS} ${GIF_INCLUDE_DIRS}
                           ${PZ_HARFBUZZ_INCLUDE_DIRS})
# poppler reads and draws PDF documents in a process of the plug-in's own, the PDF helper, installed
# beside the plug-in's library (where the plug-ins are built); a program that links the drawing code
# itself starts the one its build made.
set(pz_pdf_helper_folder ${PROJECT_BINARY_DIR}/src/plugin)
# The helper's own program lives in a folder of its own: none of it runs in the host.
add_subdirectory(${PROJECT_SOURCE_DIR}/platform/pdfhelper ${PROJECT_BINARY_DIR}/platform/pdfhelper)
add_dependencies(pz_platform_macos kestrum-pdf)
pz_shared_object_name(pz_cairo_script_soname cairo-script-interpreter "${PZ_CAIRO_LIBRARY_DIRS}")
set_source_files_properties(PDFHelperClient.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_PDF_HELPER_BUILD_PATH=\"${pz_pdf_helper_folder}/kestrum-pdf\"")
set_source_files_properties(CairoScriptReplay.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_CAIRO_SCRIPT_LIBRARY=\"${pz_cairo_script_soname}\"")
set_source_files_properties(HarfBuzzLibrary.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_HARFBUZZ_LIBRARY=\"${pz_harfbuzz_soname}\"")
set_source_files_properties(TiffCodec.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_TIFF_LIBRARY=\"${pz_tiff_soname}\"")
set_source_files_properties(TiffLab.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_LCMS_LIBRARY=\"${pz_lcms_soname}\";PZ_TIFF_LIBRARY=\"${pz_tiff_soname}\"")
set_source_files_properties(GifCodec.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_GIF_LIBRARY=\"${pz_gif_soname}\"")
# Whatever the plug-in and the programs over it link but never call (gobject, which glib's
# packages name beside it) is left out of their dependencies.
target_link_options(pz_platform_macos INTERFACE "LINKER:--as-needed")
