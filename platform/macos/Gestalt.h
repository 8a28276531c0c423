#pragma once

#include "macos/MacTypes.h"

using OSType = UInt32;

constexpr OSType gestaltSystemVersion = 0x73797376;   // 'sysv'
constexpr OSErr gestaltUndefSelectorErr = -5551;

// Stand-in for the Carbon Gestalt service. It knows one selector, the system version
// ('sysv'), and answers it with a configured Mac OS X version in binary-coded decimal
// (0x1068 is 10.6.8), so that the kernel takes its Mac OS X branches. Every other
// selector fails with gestaltUndefSelectorErr.
OSErr Gestalt(OSType selector, SInt32* response);

// Not a Carbon call: the system version that Gestalt answers from now on; a null pointer
// makes the query fail, as on a system that cannot tell its version.
void SetGestaltSystemVersionForTesting(const SInt32* version);
// Not a Carbon call: back to the configured version.
void ResetGestaltForTesting();
