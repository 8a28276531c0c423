# list(APPEND pz_devices_shared ...)
