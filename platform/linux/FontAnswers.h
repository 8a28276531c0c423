#pragma once

#include "linux/FontConfigurationStamp.h"
#include "linux/RecentlyUsedMap.h"

#include <cstddef>
#include <string>

// Font names come from scripts, and a process lives for weeks: at most this many answers are
// kept, in memory and in the file, the least recently used leaving first. An answer that left
// is asked of fontconfig again, which answers as before.
inline constexpr std::size_t kMostFontAnswersKept = 4096;
// A longer question is asked of fontconfig each time rather than kept, so that the answers'
// memory is bounded as well as their number; no installed family's name comes near it.
inline constexpr std::size_t kLongestFontQuestionKept = 512;

// What fontconfig answered to font questions (which family a name stands for, which face a
// request matches), kept in a file between processes. Loading fontconfig's configuration
// costs a short request most of its time; a process whose questions were all asked before,
// under the same configuration, needs no configuration at all.
//
// The file records what the answers depend on: fontconfig's version, the environment it
// reads, and the stamp of the configuration they were taken under (a font installed or removed
// changes its folder's), with the configuration's rescan interval, which a process that recalls
// them without loading the configuration follows. Answers are only used while all of that is
// unchanged. Questions and answers are single lines without tabs.
// The file never passes the size that loading accepts: were the answers to pass it, the least
// recently used are left out.
class FontAnswers {
public:
    // The answers kept at path; none when the file is missing, damaged or out of date.
    static FontAnswers load(const std::string& path);

    // The answer to a question asked before, or null; finding it counts as using it.
    const std::string* find(const std::string& question);
    // False for a question or answer that a line cannot hold and for a question longer than
    // kLongestFontQuestionKept; it is then not kept.
    bool remember(const std::string& question, const std::string& answer);
    // Forgets every question that was answered so, as fontconfig no longer answers it.
    void forgetAnswersGiving(const std::string& answer);
    bool empty() const { return mAnswers.empty(); }
    std::size_t size() const { return mAnswers.size(); }
    // Something was remembered since loading.
    bool changed() const { return mChanged; }

    // The stamp the file's answers were taken under; empty for answers not loaded from a file.
    const FontConfigurationStamp& stamp() const { return mStamp; }

    // Writes the answers with the stamp of the configuration they were taken under, replacing
    // the file at once (other processes read either the old file or the new one); false on
    // failure, and for an empty stamp.
    bool save(const std::string& path, const FontConfigurationStamp& stamp) const;

    // The file in the user's cache folder ($XDG_CACHE_HOME when it is an absolute path, else
    // ~/.cache where the home folder is there); empty without one.
    static std::string defaultPath();

private:
    RecentlyUsedMap<std::string, std::string> mAnswers{kMostFontAnswersKept};
    bool mChanged = false;
    FontConfigurationStamp mStamp;
};
