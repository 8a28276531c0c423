#pragma once

#include <cstddef>

// Whether the process could map `bytes` of fresh memory now, within its address-space limit and
// the system's commit limit: a writable mapping of that size is made, never touched, and given
// back at once. It lets a caller keep a library that writes through an allocation it does not
// check from trying one that would fail.
bool CanMapFreshMemory(std::size_t bytes);
