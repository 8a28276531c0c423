#pragma once

#include "fmx/FMXTypes.h"

#include <cstdint>
#include <string>

// The plug-in's calculation functions in the host's function form: (function id,
// calculation environment, arguments, result) answering the host's error code. Errors of
// the system reach the host as result text. No exception leaves any of them.

// C names, so that a host finds the exported ones by name.
extern "C" {
// Registered: 0, 1 and 2.
fmx::errcode pzTV_GetVersion(std::int16_t functionId, const fmx::ExprEnv& environment,
                             const fmx::DataVect& arguments, fmx::Data& result);
fmx::errcode pzTV_DrawChart(std::int16_t functionId, const fmx::ExprEnv& environment,
                            const fmx::DataVect& arguments, fmx::Data& result);
fmx::errcode pzTV_GetMouse(std::int16_t functionId, const fmx::ExprEnv& environment,
                           const fmx::DataVect& arguments, fmx::Data& result);

// Exported, not registered.
fmx::errcode pzTV_GetCFValue(std::int16_t functionId, const fmx::ExprEnv& environment,
                             const fmx::DataVect& arguments, fmx::Data& result);
fmx::errcode pzTV_GetErrorMessage(std::int16_t functionId, const fmx::ExprEnv& environment,
                                  const fmx::DataVect& arguments, fmx::Data& result);
fmx::errcode pzTV_SetLanguage(std::int16_t functionId, const fmx::ExprEnv& environment,
                              const fmx::DataVect& arguments, fmx::Data& result);
}

// The start of every draw request: empties the debug log and switches it off.
void pzInitialize(const fmx::ExprEnv& environment);

// The database folder of a host file path: the path less its scheme part (and, for the
// host's application types 3 and 4, its host name) and less its file name, made absolute.
// False when the path lacks a "/" that the form needs.
bool pzDatabaseFolder(const std::wstring& path, std::int32_t appType, std::wstring& folder);

// The host's version number ("8.5") from its version calculation; answers the host's
// code of that calculation.
fmx::errcode pzGetFMVersion(const fmx::ExprEnv& environment, std::wstring& version);
// The version number after the first blank of the answer: its run of digits and points.
std::wstring pzVersionNumber(const std::wstring& answer);

// The mouse position scaled back from the window's zoom percent.
void pzUnzoomMouse(std::int32_t zoom, std::int32_t& x, std::int32_t& y);
