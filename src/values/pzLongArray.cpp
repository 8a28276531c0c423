#include "values/pzLongArray.h"

pzLongArray::~pzLongArray() = default;
