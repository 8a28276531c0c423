#pragma once

#include "fmx/FMXTypes.h"

#include <string>

// Host texts and host calculations as the plug-in's functions use them.

// The host text as wide text: a surrogate pair becomes one character and a lone
// surrogate U+FFFD, so a script from the host reads like the same script from a file.
// The encoding is not used (callers pass 0).
std::wstring pzTextAutoPtrToWString(const fmx::TextAutoPtr& text, fmx::Text::Encoding encoding);
std::wstring pzTextToWString(const fmx::Text& text);

// Evaluates the text as a host calculation; on success the text becomes the answer.
// Answers the host's code (0: success); on failure the text stays.
fmx::errcode pzEvaluateFMFunction(std::wstring& text, const fmx::ExprEnv& environment);

// Stores the text as the function's result: host text, the result's own locale, text type.
void pzSetResultText(fmx::Data& result, const std::wstring& text);

// The host calculations the plug-in asks. Each names one value the host knows.
namespace pzHostCalculation {
inline const std::wstring kFilePath = L"Get(FilePath)";                 // the database file, "file:/folder/name"
inline const std::wstring kSystemLanguage = L"Get(SystemLanguage)";     // e.g. "English", "Japanese"
inline const std::wstring kApplicationVersion = L"Get(ApplicationVersion)";   // "Name 9.0v1"
inline const std::wstring kSystemPlatform = L"Get(SystemPlatform)";     // version selector -2
inline const std::wstring kSystemVersion = L"Get(SystemVersion)";       // version selector -3
inline const std::wstring kHostName = L"Get(HostApplicationName)";      // version selector -4
inline const std::wstring kStatusAreaVisible = L"Get(StatusAreaVisible)";   // "1": wide offset
inline const std::wstring kStatusAreaCompact = L"Get(StatusAreaCompact)";   // "1": narrow offset
inline const std::wstring kTextRulerVisible = L"Get(TextRulerVisible)";
inline const std::wstring kWindowZoomLevel = L"Get(WindowZoomLevel)";   // zoom percent first
inline const std::wstring kWindowHeight = L"Get(WindowHeight)";         // the front window, in pixels
inline const std::wstring kWindowContentHeight = L"Get(WindowContentHeight)";   // its content area
} // namespace pzHostCalculation
