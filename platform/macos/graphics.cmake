# Quartz 2D, ATSUI and the Font Manager, and the QuickTime graphics importers and exporters,
# drawn and encoded by cairo, fontconfig, FreeType, HarfBuzz, poppler and the image libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_MACOS_GRAPHICS REQUIRED IMPORTED_TARGET freetype2 libpng zlib)
pkg_check_modules(PZ_HARFBUZZ REQUIRED harfbuzz)
find_package(GIF REQUIRED)
pkg_check_modules(PZ_TIFF REQUIRED libtiff-4)
pkg_check_modules(PZ_POPPLER REQUIRED poppler-glib)

# Libraries that few requests need are not linked: they are loaded by their shared-object
# name on first use (poppler by the PDF documents, libtiff and giflib by their codecs), and
# HarfBuzz in the background while a request starts.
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
pz_shared_object_name(pz_tiff_soname tiff "${PZ_TIFF_LIBRARY_DIRS}")
pz_shared_object_name(pz_gif_soname gif "")
pz_shared_object_name(pz_harfbuzz_soname harfbuzz "${PZ_HARFBUZZ_LIBRARY_DIRS}")

# cairo is linked from its static archive. Its shared library brings ten X11 and XCB
# libraries into every process that loads the plug-in (about 3 ms of each start), and
# nothing here draws on a display: the archive gives only the objects that are called.
# The PDF renderer, loaded later, must draw with this same cairo on the contexts it is
# handed: every cairo call it makes is taken from the archive (pz_cairo_calls.ld) and
# exported, and the renderer's calls bind to it (see CGPDFDocument.cpp).
pkg_check_modules(PZ_CAIRO REQUIRED cairo cairo-pdf cairo-svg cairo-ft)
pkg_check_modules(PZ_PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
find_library(PZ_CAIRO_ARCHIVE NAMES libcairo.a HINTS ${PZ_CAIRO_LIBRARY_DIRS} REQUIRED)
find_library(PZ_POPPLER_GLIB_LIBRARY NAMES poppler-glib HINTS ${PZ_POPPLER_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND ${CMAKE_NM} -D --undefined-only ${PZ_POPPLER_GLIB_LIBRARY}
                OUTPUT_VARIABLE pz_poppler_imports COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "cairo_[A-Za-z0-9_]+" pz_poppler_cairo_calls "${pz_poppler_imports}")
list(REMOVE_DUPLICATES pz_poppler_cairo_calls)
list(JOIN pz_poppler_cairo_calls " " pz_poppler_cairo_calls)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pz_cairo_calls.ld
     CONTENT "/* The cairo calls of the PDF renderer, taken from the archive. */\nEXTERN(${pz_poppler_cairo_calls})\n")
add_library(pz_cairo INTERFACE)
target_include_directories(pz_cairo SYSTEM INTERFACE ${PZ_CAIRO_INCLUDE_DIRS})
target_link_libraries(pz_cairo INTERFACE ${CMAKE_BINARY_DIR}/pz_cairo_calls.ld ${PZ_CAIRO_ARCHIVE}
                      PkgConfig::PZ_PIXMAN pz_fontconfig PkgConfig::PZ_MACOS_GRAPHICS m)
# Programs export cairo's calls to the libraries they load. A shared object exports them
# through its export list and links pz_cairo_in_shared_objects.
target_link_options(pz_cairo INTERFACE
  "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--export-dynamic-symbol=cairo_*>")
add_library(pz_cairo_in_shared_objects OBJECT ${CMAKE_CURRENT_LIST_DIR}/CairoInSharedObject.cpp)
target_link_libraries(pz_cairo_in_shared_objects PRIVATE pz_compile_options)
set_target_properties(pz_cairo_in_shared_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)

# libjpeg comes from its static archive too: one shared library fewer loads with the plug-in.
pkg_check_modules(PZ_JPEG REQUIRED libjpeg)
find_library(PZ_JPEG_ARCHIVE NAMES libjpeg.a HINTS ${PZ_JPEG_LIBRARY_DIRS} REQUIRED)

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
  QuartzStripes.cpp
  QuartzWarmUp.cpp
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
  HarfBuzzLibrary.cpp
  QDPict.cpp
  QuickTimeComponents.cpp
)

target_sources(pz_platform_macos PRIVATE ${pz_macos_graphics})
target_link_libraries(pz_platform_macos PRIVATE pz_cairo pz_fontconfig PkgConfig::PZ_MACOS_GRAPHICS ${PZ_JPEG_ARCHIVE} ${CMAKE_DL_LIBS})
target_include_directories(pz_platform_macos PRIVATE ${PZ_JPEG_INCLUDE_DIRS} ${PZ_POPPLER_INCLUDE_DIRS} ${PZ_TIFF_INCLUDE_DIRS} ${GIF_INCLUDE_DIRS}
                           ${PZ_HARFBUZZ_INCLUDE_DIRS})
set_source_files_properties(CGPDFDocument.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_POPPLER_LIBRARY=\"${pz_poppler_soname}\"")
set_source_files_properties(HarfBuzzLibrary.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_HARFBUZZ_LIBRARY=\"${pz_harfbuzz_soname}\"")
set_source_files_properties(PictureCodecs.cpp PROPERTIES
  COMPILE_DEFINITIONS "PZ_TIFF_LIBRARY=\"${pz_tiff_soname}\";PZ_GIF_LIBRARY=\"${pz_gif_soname}\"")
# Whatever the plug-in and the programs over it link but never call (gobject, which glib's
# packages name beside it) is left out of their dependencies.
target_link_options(pz_platform_macos INTERFACE "LINKER:--as-needed")
