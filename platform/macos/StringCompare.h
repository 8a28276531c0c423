#pragma once

#include "macos/MacTypes.h"

// Stand-in for the Text Utilities' comparison of length-prefixed strings (MacRoman bytes).
// Without case sensitivity ASCII letters compare equal to their other case; without
// diacritical sensitivity the accented Latin letters of MacRoman compare equal to their
// base letters.
Boolean EqualString(ConstStr255Param string1, ConstStr255Param string2, Boolean caseSensitive,
                    Boolean diacSensitive);
