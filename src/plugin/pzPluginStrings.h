#pragma once

#include "fmx/FMXTypes.h"

#include <cstdint>

// Text n of the plug-in's own texts (131 becomes 1) into the host text, loaded through the
// platform's text loader; with nameOnly the text is cut before its first "(", which leaves
// a prototype's function name. A missing text gives the empty text.
void Do_GetString(std::uint32_t n, fmx::TextAutoPtr& text, bool nameOnly);
