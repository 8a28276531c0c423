# list(APPEND pz_graphics_core ...)
