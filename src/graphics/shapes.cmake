list(APPEND pz_graphics_shapes
  pzGObject2D.cpp
  pzPath2DOLD.cpp
  pzPath2DOLDFigures.cpp
  pzPath2DOLDReaders.cpp
  pzPathBatch.cpp
  pzPathOutline.cpp
  pzPathOutlineFigures.cpp
  pzPathOutlineSeries.cpp)
list(APPEND pz_graphics_shapes
  pzLine2DOLD.cpp
  pzSegmentGeometry.cpp)
list(APPEND pz_graphics_shapes
  pzAuxiliaryLine2D.cpp)
list(APPEND pz_graphics_shapes
  pzClip2D.cpp)
list(APPEND pz_graphics_shapes
  pzLineArray2DOLD.cpp)
list(APPEND pz_graphics_shapes
  pzCoordinateList.cpp)
