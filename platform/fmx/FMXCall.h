#pragma once

#include <cstdint>

// The record the host hands to the plug-in's entry point on every call. The original
// layout packs addresses into 32-bit fields; here every field that carries an address is
// pointer-sized. Field meanings are the host's.
namespace fmx {

struct CallBlock {
    std::uint16_t apiVersion = 0;   // the host's plug-in API version (init)
    std::uint8_t message = 0;       // which call: kInit, kIdle, kShutdown, kGetString, ...
    std::uint8_t param1 = 0;        // application type (init); string id (get string)
    std::uintptr_t param2 = 0;      // address of the host's version text, zero-terminated UTF-16 (init)
    std::uintptr_t param3 = 0;      // capacity of the host's text buffer in UTF-16 units (get string)
    void* bundle = nullptr;         // the plug-in as the host opened it
    std::intptr_t result = 0;       // the init answer; address of the host's UTF-16 buffer (get string)
};

inline constexpr std::uint8_t kMessageInit = 0;
inline constexpr std::uint8_t kMessageIdle = 1;
inline constexpr std::uint8_t kMessageShutdown = 4;
inline constexpr std::uint8_t kMessagePreferences = 5;
inline constexpr std::uint8_t kMessageGetString = 7;

// The entry point's type, and the name the host looks it up by.
using ExternCallProc = void (*)(CallBlock* call);
inline constexpr const char* kEntryPointName = "FMExternCallProc";

} // namespace fmx
