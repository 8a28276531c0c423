#pragma once

#include "fmx/FMXTypes.h"

#include <cstdint>

// The plug-in's texts (its name, its configuration text and the prototypes of its
// functions), kept in a table compiled into the plug-in under the keys "KSTM_FM_Plugin n".

// Text n into the caller's UTF-16 buffer of size units, terminated; answers the units
// copied. Nothing is written for a null buffer, a size below 2, a missing text, or a
// text of size - 1 units or more.
std::int32_t Sub_OSXLoadString(std::uint32_t n, std::uint16_t* buffer, std::int32_t size);
// Text n (131 becomes 1) into the host text; with nameOnly the text is cut before its
// first "(", which leaves a prototype's function name.
void Do_GetString(std::uint32_t n, fmx::TextAutoPtr& text, bool nameOnly);

// The host asks for text 131 and gets text 1.
std::uint32_t pzMapStringID(std::uint32_t id);
