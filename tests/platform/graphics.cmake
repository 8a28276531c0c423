# Tests of the Quartz 2D, ATSUI, Font Manager and QuickTime stand-ins.
set(test_platform_graphics
  QuartzBitmapContextTest.cpp
  QuartzPaintTest.cpp
  QuartzPDFTest.cpp
  QuartzLongStrokeTest.cpp
  QuickTimeCodecTest.cpp
  PictureCodecsTest.cpp
  PictureDecodingTest.cpp
  PngDecodingTest.cpp
  TiffDecodingTest.cpp
  BmpDecodingTest.cpp
  ATSUITest.cpp
  FontFileTest.cpp
  CoreFoundationDataTest.cpp
)
# The PNG encoder's tests read its files back with libpng and zlib themselves.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PZ_TEST_PNG REQUIRED IMPORTED_TARGET libpng zlib)
set(test_platform_graphics_deps PkgConfig::PZ_TEST_PNG)
