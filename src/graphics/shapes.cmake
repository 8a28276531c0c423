# list(APPEND pz_graphics_shapes ...)
list(APPEND pz_graphics_shapes
  pzPathOutline.cpp
  pzPathOutlineFigures.cpp
  pzPathOutlineSeries.cpp)
