#pragma once

#include "macos/MacTypes.h"

// Stand-in for the script-aware case mapping of the Text Utilities. Bytes are read as
// ISO Latin 1 whatever the script code: ASCII and Latin 1 letters become upper case, and
// bytes without a single-byte upper case (the sharp s, the y with diaeresis) stay.
inline constexpr ScriptCode smCurrentScript = -2;

void UppercaseText(Ptr text, SInt16 length, ScriptCode script);
