#pragma once

#include <cstdint>

// Stand-in for the basic Mac types the system's calls use: fixed-width integers, the
// one-byte Boolean, result codes and length-prefixed (Pascal) strings.
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using SInt16 = std::int16_t;
using SInt32 = std::int32_t;
using Boolean = unsigned char;
using UniChar = std::uint16_t;
using OSErr = std::int16_t;
using Ptr = char*;
using ScriptCode = std::int16_t;
using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using ConstStr255Param = const unsigned char*;

constexpr OSErr noErr = 0;
