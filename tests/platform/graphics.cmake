# Tests of the Quartz 2D, ATSUI, Font Manager and QuickTime stand-ins.
set(test_platform_graphics
  QuartzBitmapContextTest.cpp
  QuartzPaintTest.cpp
  QuartzPDFTest.cpp
  QuartzLongStrokeTest.cpp
  QuartzStripesTest.cpp
  QuickTimeCodecTest.cpp
  ATSUITest.cpp
  CoreFoundationDataTest.cpp
)
