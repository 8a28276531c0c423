#include "values/pzFloatArray.h"

pzFloatArray::~pzFloatArray() = default;
