#pragma once

// The two plug-ins a request test loads, the default one and the --windows one, by name: a test
// that holds for both runs its cases over them.
namespace pze2e {

struct PlugIn {
    const char* name;
    const char* plugin; // the shared library's path
};

inline constexpr PlugIn kPlugIns[] = {{"default", PZ_PLUGIN_LIBRARY}, {"windows", PZ_WINDOWS_PLUGIN_LIBRARY}};

} // namespace pze2e
