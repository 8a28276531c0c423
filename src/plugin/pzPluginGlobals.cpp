/*
 * Creates, hands out and frees the state that outlives a single host call. Creation fills only
 * what is missing, so host information already made through pzHostInfo survives it, and after a
 * deletion everything can be built anew.
 */
#include "plugin/pzPluginGlobals.h"

#include "errors/pzError.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzFMPluginInterface.h"

std::int16_t gAppType = 0;
std::wstring gErrorFlags;
std::unique_ptr<pzError> gError;
std::unique_ptr<Trelvin::pzFMPluginInterface> gTrelvinInterface;
std::unique_ptr<pzFittingResults> gCFData;
fmx::CallBlock* gFMX_ExternCallPtr = nullptr;

bool pzCreateGlobals() {
    // Set on every call, so flags left by an earlier request give way to the default.
    gErrorFlags = kDefaultErrorFlags;
    if (!gError)
        gError = std::make_unique<pzError>();
    pzHostInfo();
    if (!gCFData)
        gCFData = pzCreateFittingResults();
    return true;
}

Trelvin::pzFMPluginInterface& pzHostInfo() {
    if (!gTrelvinInterface)
        gTrelvinInterface = std::make_unique<Trelvin::pzFMPluginInterface>();
    return *gTrelvinInterface;
}

void pzDeleteGlobals() {
    gAppType = 0;
    gErrorFlags.clear();
    gError.reset();
    gTrelvinInterface.reset();
    gCFData.reset();
}
