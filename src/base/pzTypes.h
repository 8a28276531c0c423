#pragma once

// Assumptions about the platform that the whole system relies on.
//
// The system's own interfaces say "short" and "long" for 16- and 32-bit integers, as on
// its original platforms; the code spells them std::int16_t and std::int32_t (and the
// unsigned forms) so that wrap-around and values such as 4294967295 behave the same here.
// Wide text holds one Unicode code point per unit.
static_assert(sizeof(wchar_t) == 4, "wide text holds one Unicode code point per unit");
static_assert(sizeof(double) == 8 && sizeof(float) == 4, "IEEE single and double precision");
