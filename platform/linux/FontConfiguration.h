#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

// Loading the system's font configuration reads and parses dozens of files and every font
// folder's cache: several milliseconds, most of a small request's own work. A library that
// will need fonts starts the loading early on a thread of its own; every use of fontconfig
// then waits for that loading through FontConfiguration() instead of loading it again.

// Starts loading the configuration in the background; nothing when it is loaded or loading
// already. Without a thread to spare it is loaded on first use instead.
void StartLoadingFontConfiguration();

// Starts loading, in the background, the answers fontconfig gave earlier processes (see
// FontAnswers), and the configuration itself only when they are out of date: a library whose
// font questions go through RecalledFontAnswer starts this way instead.
void StartRecallingFontAnswers();

// The current configuration, once a loading started above has ended (loaded here when none
// was started).
FcConfig* FontConfiguration();

// Waits for a loading started above to end; nothing when none runs. A library stops its
// background work this way before it is unloaded.
void FinishLoadingFontConfiguration();

// What fontconfig answered to the question before, under the same configuration; nothing
// when it was not asked, or the process added fonts of its own.
std::optional<std::string> RecalledFontAnswer(const std::string& question);
// Keeps fontconfig's answer for the processes after this one.
void RememberFontAnswer(const std::string& question, const std::string& answer);
// The process added fonts of its own: from now on its answers are only its own.
void ForgetFontAnswers();
// Writes the answers remembered since loading; a library does so before it is unloaded.
void SaveFontAnswers();
