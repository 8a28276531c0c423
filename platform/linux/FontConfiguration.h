#pragma once

#include <fontconfig/fontconfig.h>

// Loading the system's font configuration reads and parses dozens of files and every font
// folder's cache: several milliseconds, most of a small request's own work. A library that
// will need fonts starts the loading early on a thread of its own; every use of fontconfig
// then waits for that loading through FontConfiguration() instead of loading it again.

// Starts loading the configuration in the background; nothing when it is loaded or loading
// already. Without a thread to spare it is loaded on first use instead.
void StartLoadingFontConfiguration();

// The current configuration, once a loading started above has ended (loaded here when none
// was started).
FcConfig* FontConfiguration();

// Waits for a loading started above to end; nothing when none runs. A library stops its
// background work this way before it is unloaded.
void FinishLoadingFontConfiguration();
