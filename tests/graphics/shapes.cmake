list(APPEND test_graphics_shapes
  pzAuxiliaryLine2DTest.cpp
  pzClip2DTest.cpp
  pzLine2DOLDTest.cpp
  pzLineArray2DOLDTest.cpp
  pzPath2DOLDTest.cpp
  pzPathBatchTest.cpp
  pzPathOutlineTest.cpp
  pzTraceDevice.cpp)
