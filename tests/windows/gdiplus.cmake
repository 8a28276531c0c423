# The GDI+ stand-in and the GDI+ device.
list(APPEND windows_test_sources
  gdiplus/GdiPlusStandInTest.cpp
  gdiplus/pzDeviceGDIPlusTest.cpp
)
