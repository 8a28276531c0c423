#pragma once

#include <memory>

class pzOutput;
class pzUserSettings;

// The output object of the plug-in library this is linked into: each plug-in library (and
// each test program) links exactly one definition, so the drawing knows neither the devices
// nor the writers of a platform. Throws std::bad_alloc when memory runs out.
std::unique_ptr<pzOutput> pzCreateOutput(const pzUserSettings* settings);
