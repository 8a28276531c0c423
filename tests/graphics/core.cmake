# list(APPEND test_graphics_core ...)
