# list(APPEND test_graphics_shapes ...)
