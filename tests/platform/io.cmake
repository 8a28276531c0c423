# Tests of the picture-source and sink stand-ins: set(test_platform_io ...)
set(test_platform_io
  IoStandInsTest.cpp
)
