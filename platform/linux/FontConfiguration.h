#pragma once

// The plug-in's font configuration, and what fontconfig answered under it. The configuration is
// the plug-in's own, never the one fontconfig keeps current for the process, which a host that
// draws with fontconfig itself may hold: it is loaded at its first use and replaced only by
// UpdateFontConfiguration, which frees the one before (or, where it was loaded with descriptors
// short and may lack some of its files, at the next request). Nobody keeps it past the call it was
// taken for. One request runs at a time.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

typedef struct _FcConfig FcConfig;   // NOLINT(bugprone-reserved-identifier): as fontconfig declares it
typedef struct _FcFontSet FcFontSet; // NOLINT(bugprone-reserved-identifier): as fontconfig declares it

// The configuration as it stands, loaded at its first use (dozens of files and every font
// folder's cache: several milliseconds, which the answers below spare most requests), for a
// question to fontconfig. Throws std::bad_alloc where memory runs out before it is loaded, or
// where too little is left for the question (fontconfig ends the process where some of its
// allocations fail), never answering null: fontconfig's routines given none load a configuration
// of their own. Valid until the next UpdateFontConfiguration.
FcConfig* FontConfiguration();

struct FontListDeleter {
    void operator()(FcFontSet* fonts) const;
};
using FontList = std::unique_ptr<FcFontSet, FontListDeleter>;

// The installed fonts of the family (every font where it is empty), each with the values of the
// objects named (FC_FAMILY ...), as fontconfig lists them under FontConfiguration. Where memory
// runs out on the way fontconfig answers no list at all, never an empty one: that throws
// std::bad_alloc, the request noted out of memory, so that it is never taken for fonts the machine
// lacks.
FontList ListInstalledFonts(const std::string& family, std::initializer_list<const char*> objects);

// When UpdateFontConfiguration looks at the fonts. A look is a system call for each configuration
// file and font folder, of which a machine may have thousands: it is made at most once a request,
// however many fonts the request looks up, so that following the fonts costs the same on any
// machine.
enum class FontLook {
    // Once the configuration's rescan interval has passed since the last look, as fontconfig's own
    // programs look: a font installed or removed is seen by the first request after it.
    kWhenDue,
    // Now: a font file an answer was taken from has changed, and the font list may have with it.
    kNow,
};

// Looks, when due and not yet done in this request, whether the font folders and configuration
// files the configuration was loaded from (or the answers recalled from the last process were
// taken under) have changed: a font installed, removed or replaced by another name, a
// configuration edited. When they have, the configuration is let go, to be loaded anew at its next
// use with the fonts the process added, the answers kept are forgotten, and the generation goes
// up. Answers the generation: what was asked of fontconfig under another generation is to be asked
// again.
std::uint64_t UpdateFontConfiguration(FontLook when = FontLook::kWhenDue);

// UpdateFontConfiguration for what draws with the machine's fonts outside the plug-in's own text
// (the PDF helper, a process of the plug-in's that it starts anew once the generation moves): a
// request that drew no text of its own has stamped no font list, so there is none to follow; the
// list is stamped first, from the answers recalled from the last process, else from the
// configuration loaded.
std::uint64_t FollowFontConfiguration();

// The generation that names (which family a name stands for) are resolved under in the request
// running: the configuration's as the request's first lookup found it, or as the process's own
// fonts left it. A font list found changed later in the request (a kept answer's file changed)
// reaches the names at the next request, so that every name a request resolved stands for the same
// family throughout it; the faces are asked again at once.
std::uint64_t FontNamesGeneration();

// For what is kept of the font list (answers, listings): brings the font configuration up to date
// as a lookup does (UpdateFontConfiguration), and answers whether the names' generation has moved
// from `keptFor`, which then moves with it: what was kept under the old one is to be let go.
bool FontNamesMoved(std::uint64_t& keptFor);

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
