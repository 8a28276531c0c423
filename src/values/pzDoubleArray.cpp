/*
 * Gives the number array template its explicit instantiation for double.
 */
#include "values/pzDoubleArray.h"

#include "values/pzNumberArrayMembers.h"

template class pzNumberArray<double, pzDoubleArray, pzDouble>;

pzDoubleArray::~pzDoubleArray() = default;
