#pragma once

// The plug-in's font configuration, and what fontconfig answered under it. The configuration is
// the plug-in's own, never the one fontconfig keeps current for the process, which a host that
// draws with fontconfig itself may hold: it is loaded at its first use and replaced only by
// UpdateFontConfiguration, which frees the one before. Nobody keeps it past the call it was taken
// for. One request runs at a time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

typedef struct _FcConfig FcConfig;   // NOLINT(bugprone-reserved-identifier): as fontconfig declares it

// The configuration as it stands, loaded at its first use (dozens of files and every font
// folder's cache: several milliseconds, which the answers below spare most requests); null when
// fontconfig cannot make one. Valid until the next UpdateFontConfiguration.
FcConfig* FontConfiguration();

// When UpdateFontConfiguration looks at the fonts.
enum class FontLook {
    // At the first font lookup after a pause in them of kFontLookupPause (a request that starts
    // sees the fonts installed or removed since the last), and once the configuration's rescan
    // interval has passed since the last look (a long request sees them too).
    kWhenDue,
    // Now: a font file an answer was taken from has changed, and the font list may have with it.
    kNow,
};
// A pause in font lookups this long is taken as the start of another request: a font installed or
// removed between requests is seen by the next request's first text, unless it starts within the
// pause. Within a request texts follow each other closer than this, and their lookups look at
// nothing (a look is a system call for each configuration file and font folder).
inline constexpr std::chrono::milliseconds kFontLookupPause{1};

// Looks, when due, whether the font folders and configuration files the configuration was loaded
// from (or the answers recalled from the last process were taken under) have changed: a font
// installed, removed or replaced by another name, a configuration edited. When they have, the
// configuration is let go, to be loaded anew at its next use with the fonts the process added, the
// answers kept are forgotten, and the generation goes up. Answers the generation: what was asked
// of fontconfig under another generation is to be asked again.
std::uint64_t UpdateFontConfiguration(FontLook when = FontLook::kWhenDue);

// Makes the font file known to the configuration for this process alone (tests load a font by
// file), and to every configuration loaded after it; from then on the process's answers are its
// own, never kept for the next process. False when fontconfig refuses the file.
bool AddFontFileToConfiguration(const std::string& path);

// What fontconfig answered to the question before, under the same configuration; nothing when it
// was not asked, or the process added fonts of its own.
std::optional<std::string> RecalledFontAnswer(const std::string& question);
// Keeps fontconfig's answer for the processes after this one.
void RememberFontAnswer(const std::string& question, const std::string& answer);
// Forgets every answer kept that is exactly this one: fontconfig no longer gives it.
void ForgetFontAnswersGiving(const std::string& answer);
// Writes the answers remembered since loading, with the stamp of the configuration they were taken
// under; a library does so before it is unloaded.
void SaveFontAnswers();
