#include "values/pzDoubleArray.h"

pzDoubleArray::~pzDoubleArray() = default;
