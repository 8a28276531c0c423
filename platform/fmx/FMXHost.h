#pragma once

#include "fmx/FMXCall.h"
#include "fmx/FMXTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The host's side of the stand-in: what a host program (and a test) sees of the function
// registry, the container entries it can refuse, and the text conversions it needs to
// read scripts from files and print answers.
namespace fmx::host {

struct RegisteredFunction {
    QuadChar pluginId;
    std::int16_t functionId = 0;
    std::u16string name;
    std::u16string prototype;
    std::int16_t minArgs = 0;
    std::int16_t maxArgs = 0;
    std::uint32_t flags = 0;
    ExtPluginType callback = nullptr;
};

// The plug-in API version and the application type a host of this stand-in reports.
inline constexpr std::uint16_t kHostApiVersion = 57;
inline constexpr std::uint8_t kHostAppType = 1;
// The init answer of a plug-in that accepts to run.
inline constexpr std::intptr_t kPluginAccepted = 51;

// Starts a plug-in as a host does: the init call with the host's version text; the plug-in's
// answer (kPluginAccepted when it runs).
std::intptr_t StartPlugin(ExternCallProc entry, const std::u16string& hostVersion,
                          std::uint16_t apiVersion = kHostApiVersion, std::uint8_t appType = kHostAppType);
// The shut-down call.
void StopPlugin(ExternCallProc entry);
// The idle call a host sends again and again while its user works and no request runs.
void IdlePlugin(ExternCallProc entry);

// Registered functions in the order of registration.
std::vector<RegisteredFunction> RegisteredFunctions();
// The registered function, or none.
const RegisteredFunction* FindFunction(const QuadChar& pluginId, std::int16_t functionId);

// Test hooks: the registration of the function id answers code; adding a container entry
// of the type answers code. Reset() withdraws every hook and empties the registry.
void RefuseRegistration(std::int16_t functionId, errcode code);
void RefuseEntry(const QuadChar& type, errcode code);
errcode RefusalOfEntry(const QuadChar& type);   // kNoErr when the type is accepted
void Reset();

// The values of a size entry as AddSIZEData writes them; false for another length.
bool ReadSizeEntry(const std::vector<std::uint8_t>& bytes, std::int16_t& width, std::int16_t& height);

// How FromUtf8 hands line ends on: as they are, or as the host's text fields keep them,
// each CR LF, LF or lone CR one CR.
enum class LineEnds { kKept, kCarriageReturns };
// UTF-8 to UTF-16 in one pass, into one buffer taken at the bytes' count (plain ASCII runs
// copied as they are); a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view text, LineEnds lineEnds = LineEnds::kKept);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const std::u16string& text);

// Unicode scalar values to UTF-16 and back, as texts cross between wide and host form.
void AppendCodePoint(std::u16string& units, char32_t point);
void AppendUtf8(std::string& bytes, char32_t point);

} // namespace fmx::host
