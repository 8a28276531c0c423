#include "settings/pzFontPlatform.h"

// The Windows plug-in takes the Windows default font as its own.
pzFontPlatform pzRunningFontPlatform() { return pzFontPlatform::kWinOS; }
