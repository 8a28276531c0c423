# Quartz 2D, ATSUI and QuickTime stand-ins: added to pz_platform_macos.
