# Tests of the drawing stand-ins: set(test_platform_graphics ...)
