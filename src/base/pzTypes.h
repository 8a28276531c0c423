#pragma once

#include <cstdint>

// The system's integer widths are those of its original platforms, where `short` is
// 16 bits and `long` 32 bits. Code that says "short" or "long" in the system's own
// interfaces uses these, so wrap-around and values such as 4294967295 behave the same
// on every platform.
using pzShortInt = std::int16_t;
using pzUShortInt = std::uint16_t;
using pzLongInt = std::int32_t;
using pzULongInt = std::uint32_t;

static_assert(sizeof(wchar_t) == 4, "wide text holds one Unicode code point per unit");
