# Clipboard, resource and memory stand-ins: added to pz_platform_macos.
