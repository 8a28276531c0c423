#pragma once

#include "fmx/FMXHost.h"

// Inside the stand-in: the one registry of external functions.
namespace fmx::registry {
errcode Add(const host::RegisteredFunction& function);
errcode Remove(const QuadChar& pluginId, std::int16_t functionId);
} // namespace fmx::registry
