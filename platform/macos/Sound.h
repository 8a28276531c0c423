#pragma once

#include "macos/MacTypes.h"

// Stand-in for the system beep: makes no sound, only counts the beeps so that a caller's
// failure path can be checked.
void SysBeep(SInt16 duration);

// Not a Carbon call: the number of beeps since the process started (or the last reset).
long GetSysBeepCountForTesting();
void ResetSysBeepCountForTesting();
