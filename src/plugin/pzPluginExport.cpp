// The shared plug-in's own translation unit: the entry point comes from the static
// plug-in library, linked whole, and is the one symbol the library exports.
#include "plugin/pzPluginEntry.h"
