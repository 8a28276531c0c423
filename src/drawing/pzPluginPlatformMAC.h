#pragma once

#include <cstdint>

// The Mac plug-in's text loader, which its platform body of pzPlatformLoadString calls:
// text n of the plug-in's table into the caller's UTF-16 buffer of size units, terminated;
// answers the units copied. Nothing is written for a null buffer, a size below 2, a missing
// text, or a text of size - 1 units or more.
std::int32_t Sub_OSXLoadString(std::uint32_t n, std::uint16_t* buffer, std::int32_t size);
