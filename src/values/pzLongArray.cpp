/*
 * Instantiates the shared list members once for 32-bit integers.
 */
#include "values/pzLongArray.h"

#include "values/pzNumberArrayMembers.h"

template class pzNumberArray<std::int32_t, pzLongArray, pzLong>;

pzLongArray::~pzLongArray() = default;
