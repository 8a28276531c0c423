// The shared plug-in's own translation unit: the entry point, and the functions exported
// beside it, come from the static plug-in library, linked whole; the export list names them.
#include "plugin/pzPluginEntry.h"
