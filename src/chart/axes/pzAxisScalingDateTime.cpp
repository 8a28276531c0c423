#include "chart/axes/pzAxisScaling.h"

#include "errors/pzError.h"

void pzAxisScaling::setUpDateTimeScaling() { setScalingError(L"setUpDateTimeScaling", 1); }

void pzAxisScaling::findDefaultDateTimeScalingLimits() { findDefaultScalingLimits(); }

void pzAxisScaling::verifyDateTimeScales(std::int32_t, std::int32_t) {}
