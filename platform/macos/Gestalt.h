#pragma once

#include "macos/MacTypes.h"

using OSType = UInt32;

constexpr OSType gestaltSystemVersion = 0x73797376;   // 'sysv'
constexpr OSType gestaltQuickTime = 0x7174696D;       // 'qtim'
constexpr OSType gestaltCompressionMgr = 0x69636D70;  // 'icmp'
constexpr OSErr gestaltUndefSelectorErr = -5551;

// Stand-in for the Carbon Gestalt service. It answers the system version ('sysv') with a
// configured Mac OS X version in binary-coded decimal (0x1068 is 10.6.8), so that the
// kernel takes its Mac OS X branches, and the QuickTime and image compression versions
// ('qtim', 'icmp') with the version the picture codec stand-ins stand for. Every other
// selector fails with gestaltUndefSelectorErr.
OSErr Gestalt(OSType selector, SInt32* response);

// Not a Carbon call: the system version that Gestalt answers from now on; a null pointer
// makes the query fail, as on a system that cannot tell its version.
void SetGestaltSystemVersionForTesting(const SInt32* version);
// Not a Carbon call: back to the configured version.
void ResetGestaltForTesting();
