#pragma once

#include "pdf/fonts/pzPDFFontHandle.h"

namespace Trelvin {

// The font the text drawing names in its resources is the font handle itself: a standard
// font with built-in widths, or a TrueType font with its descriptor and (when allowed)
// its program, or Helvetica in the requested style when no font file is found.
using pzPDFFont = pzPDFFontHandle;

} // namespace Trelvin
