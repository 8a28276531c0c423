# list(APPEND test_devices_svg ...)
