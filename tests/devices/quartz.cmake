# list(APPEND test_devices_quartz ...)
