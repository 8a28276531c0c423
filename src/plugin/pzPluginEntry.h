#pragma once

#include "fmx/FMXCall.h"
#include "fmx/FMXTypes.h"

#include <cstdint>

// The plug-in's face towards the host: the one exported entry point and the work of each
// message. No exception leaves the entry point.
extern "C" __attribute__((visibility("default"))) void FMExternCallProc(fmx::CallBlock* call);

// 51 after a successful start and registration of the three functions; -1 for an API
// version outside 50..255 (nothing is started then), when the platform's services could not
// start, or when the functions could not be registered.
std::int16_t Do_PluginInit(std::int16_t version);
void Do_PluginIdle(unsigned char idleLevel);
void SafeIdle();
void SemiSafeIdle(unsigned char idleLevel);
void UnsafeIdle();
void Do_PluginShutdown();
std::int32_t Do_PluginGetString(std::uint32_t id, std::uint32_t language, std::int32_t size, std::uint16_t* buffer);
// Records the application type and the version text (zero-terminated UTF-16 at the address).
void Do_PluginGetFMApplicationInfo(unsigned char appType, std::uintptr_t versionText);
// Starts the platform's services, then creates the globals; 1 on success, else 0.
std::int16_t Startup();
// Stops the platform's services, then frees the globals.
void Shutdown();

// The plug-in id the functions are registered under.
inline const fmx::QuadChar kPluginID('K', 'S', 'T', 'M');
// Registration flags; application types 3 and 4 get the low bit as well.
inline constexpr std::uint32_t kRegistrationFlags = 0xFF00;

// 1 when all three functions are registered; else 0 and none stays registered.
std::int16_t RegisterExternalFunctions();
fmx::errcode RegisterExternalFunction(std::uint16_t functionId, std::int16_t minArgs, std::int16_t maxArgs,
                                      std::uint32_t flags, fmx::ExtPluginType callback);
void UnRegisterExternalFunction(std::uint16_t functionId);
void UnRegisterExternalFunctions();
