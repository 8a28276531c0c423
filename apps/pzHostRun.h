#pragma once

#include "pzHostOptions.h"

#include "fmx/FMXTypes.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

inline constexpr int kExitPicture = 0;
inline constexpr int kExitScriptError = 1;
inline constexpr int kExitUsage = 2;

// Loads the plug-in, starts it, runs the script through its draw function, writes the
// answer (pictures and manifest, or the error text on err) and shuts the plug-in down.
// Answers the exit code.
int pzRunHost(const pzHostOptions& options, std::u16string scriptText, std::ostream& err);
// The same with the script's bytes, turned into the host's text first.
int pzRunHost(const pzHostOptions& options, std::string_view scriptUtf8, std::ostream& err);

// Writes every picture entry of the container to a file named after the FNAM entry (or
// "picture") with its type's usual extension, and manifest.txt with one line per entry.
int pzWriteContainer(const fmx::BinaryData& container, const std::string& outFolder, std::ostream& err);

// The script as the host's text fields hold it: CR line ends, no byte-order mark.
std::u16string pzHostScriptText(std::string_view utf8);

// The same text made piece by piece as the script's bytes come: each piece but the last ends
// at the cut pzHostScriptTextCut finds in the bytes at hand, and the rest goes before the next
// bytes. The cut is the length of the longest beginning of the bytes that turns into text alone
// as it does whatever follows: never inside a character's sequence nor between the CR and LF of
// one line end. Six bytes or more always have a cut above 0.
std::size_t pzHostScriptTextCut(std::string_view utf8);
void pzAppendHostScriptText(std::u16string& text, std::string_view piece, bool scriptStart);
