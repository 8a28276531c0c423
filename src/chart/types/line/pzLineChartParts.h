#pragma once

// The shared drawing steps of the series charts moved to the base folder; this name stays
// for code written against it.
#include "chart/types/base/pzChartTypeParts.h"

namespace pzLineChartParts = pzChartTypeParts;
