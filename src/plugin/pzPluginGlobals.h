#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fmx {
struct CallBlock;
}
namespace Trelvin {
class pzFMPluginInterface;
}
class pzError;
class pzFittingResults;

// What the plug-in keeps between host calls. The host information exists from the
// plug-in's first init message on; the others from an accepted init. Shutdown frees them
// all and leaves them empty, so that the host may switch the plug-in off and on again.
extern std::int16_t gAppType;                                          // host application type
extern std::wstring gErrorFlags;                                       // flags of the error texts
extern std::unique_ptr<pzError> gError;                                // the last draw request's error
extern std::unique_ptr<Trelvin::pzFMPluginInterface> gTrelvinInterface;
extern std::unique_ptr<pzFittingResults> gCFData;                      // the last curve-fitting results
extern fmx::CallBlock* gFMX_ExternCallPtr;                             // the call in progress

// The error-message flags after an accepted init: beep, no code, detail level 3.
inline const std::wstring kDefaultErrorFlags = L"103";

// Creates the globals that are missing and sets the flags; true on success.
bool pzCreateGlobals();
// The host information, created when missing.
Trelvin::pzFMPluginInterface& pzHostInfo();
// Frees every global and empties them.
void pzDeleteGlobals();
