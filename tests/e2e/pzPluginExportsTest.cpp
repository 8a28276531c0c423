// What the plug-in libraries export, as a host that loads them sees it: a host process has
// libraries of its own (often another copy of one the plug-in uses), and no symbol of ours may
// stand in for theirs or bind to them.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the entry point and the calculation functions a host can only find by name: the
// registered ones reach the host through their registration.
TEST(PluginExports, BothLibrariesExportOnlyTheEntryPointAndTheUnregisteredFunctions) {
    for (const char* library : {PZ_PLUGIN_LIBRARY, PZ_WINDOWS_PLUGIN_LIBRARY}) {
        SCOPED_TRACE(library);
        EXPECT_EQ(pze2e::tool("nm -D --defined-only --just-symbols " + pztest::shellQuote(library)),
                  "FMExternCallProc\npzTV_GetCFValue\npzTV_GetErrorMessage\npzTV_SetLanguage\n");
    }
}

} // namespace
