#include "values/pzShortArray.h"

pzShortArray::~pzShortArray() = default;
