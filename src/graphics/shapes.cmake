# list(APPEND pz_graphics_shapes ...)
