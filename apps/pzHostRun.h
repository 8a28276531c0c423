#pragma once

#include "pzHostOptions.h"

#include "fmx/FMXTypes.h"

#include <iosfwd>
#include <string>
#include <string_view>

inline constexpr int kExitPicture = 0;
inline constexpr int kExitScriptError = 1;
inline constexpr int kExitUsage = 2;

// Loads the plug-in, starts it, runs the script through its draw function, writes the
// answer (pictures and manifest, or the error text on err) and shuts the plug-in down.
// Answers the exit code.
int pzRunHost(const pzHostOptions& options, std::string_view scriptUtf8, std::ostream& err);

// Writes every picture entry of the container to a file named after the FNAM entry (or
// "picture") with its type's usual extension, and manifest.txt with one line per entry.
int pzWriteContainer(const fmx::BinaryData& container, const std::string& outFolder, std::ostream& err);

// The script as the host's text fields hold it: CR line ends, no byte-order mark.
std::u16string pzHostScriptText(std::string_view utf8);
