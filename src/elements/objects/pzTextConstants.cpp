#include "elements/objects/pzTextConstants.h"
