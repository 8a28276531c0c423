/*
 * Instantiates the number-array members for 16-bit integers, paired with pzShort.
 */
#include "values/pzShortArray.h"

#include "values/pzNumberArrayMembers.h"

template class pzNumberArray<std::int16_t, pzShortArray, pzShort>;

pzShortArray::~pzShortArray() = default;
