#pragma once

#include "macos/MacTypes.h"

// Stand-in for the 16.16 fixed-point numbers of the Mac toolbox.
using Fixed = SInt32;

inline constexpr Fixed fixed1 = 0x00010000;

// Nearest fixed-point value, saturated at the type's limits.
Fixed X2Fix(double value);
double Fix2X(Fixed value);
// Nearest whole number, halves away from zero.
SInt16 FixRound(Fixed value);
Fixed Long2Fix(SInt32 value);
