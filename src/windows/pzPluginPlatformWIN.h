#pragma once

#include <cstdint>

// The Windows plug-in's start-up, shut-down, text loader and beep, behind the platform
// pieces of the host boundary (drawing/pzPluginPlatform.h).

// Initialises OLE for the calling thread, then starts GDI+ of the given interface version
// (the plug-in asks for 1). When GDI+ does not start, OLE is uninitialised again and the
// answer is false: no request could draw. A start while started changes nothing.
bool pzStartWindowsServices(std::uint32_t gdiplusVersion);
// The token of the GDI+ start-up in force; 0 when GDI+ is not started by the plug-in.
std::uintptr_t pzWindowsGdiplusToken();

// Text of the id (131 asks for text 1) from the library's string table into the buffer:
// at most size - 1 units and a terminating zero, a longer text cut before the first
// character that does not fit whole (a character beyond U+FFFF is two units and never
// halved). Answers the units copied; 0 for a missing text (the buffer then holds the empty
// text). Nothing is written for a null buffer or a size below 1. The language is not used.
std::int32_t Sub_WINLoadString(std::uint32_t id, std::uint32_t language, std::int32_t size, std::uint16_t* buffer);
// The system's simple beep.
void Sub_WINBeep();
