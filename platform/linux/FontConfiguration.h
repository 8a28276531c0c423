#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

// The system's font configuration, loaded at its first use (dozens of files and every font
// folder's cache: several milliseconds, which the answers below spare most requests).
FcConfig* FontConfiguration();

// What fontconfig answered to the question before, under the same configuration; nothing
// when it was not asked, or the process added fonts of its own.
std::optional<std::string> RecalledFontAnswer(const std::string& question);
// Keeps fontconfig's answer for the processes after this one.
void RememberFontAnswer(const std::string& question, const std::string& answer);
// Forgets every answer kept that is exactly this one: fontconfig no longer gives it.
void ForgetFontAnswersGiving(const std::string& answer);
// The process added fonts of its own: from now on its answers are only its own.
void ForgetFontAnswers();
// Writes the answers remembered since loading; a library does so before it is unloaded.
void SaveFontAnswers();
