# Clipboard, resource and memory stand-ins: added to pz_platform_macos.
set(pz_macos_io
  MacMemory.cpp
  Clipboard.cpp
  FileForks.cpp
)
target_sources(pz_platform_macos PRIVATE ${pz_macos_io})
