#include "settings/pzFontPlatform.h"

// The default plug-in draws as Mac OS X does, whatever system it runs on.
pzFontPlatform pzRunningFontPlatform() { return pzFontPlatform::kMacOSX; }
