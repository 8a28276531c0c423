list(APPEND test_graphics_core
  pzPaintTest.cpp
  pzGradientTest.cpp
  pzStrokeTest.cpp
  pzDrawableTest.cpp)
