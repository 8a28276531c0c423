# list(APPEND test_graphics_shapes ...)
list(APPEND test_graphics_shapes
  pzPathOutlineTest.cpp)
