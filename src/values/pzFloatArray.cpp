/*
 * Gives the number array template its explicit instantiation for float.
 */
#include "values/pzFloatArray.h"

#include "values/pzNumberArrayMembers.h"

template class pzNumberArray<float, pzFloatArray, pzFloat>;

pzFloatArray::~pzFloatArray() = default;
