#include "linux/FontAnswers.h"

#include "linux/ReplacingFile.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// Moved whenever what an answer holds changes, so that a file of the answers as they were is asked
// again: 3 holds answers that may name faces of bitmaps, and the matches of faces of bitmaps only
// without the scale from strike to question.
constexpr std::string_view kHeader = "font-answers 3";
constexpr std::string_view kAnswerTag = "answer ";
constexpr std::size_t kLargestFile = std::size_t{4} << 20;
// What fontconfig reads from the environment: where its configuration lies, whose home it
// looks in, the languages it prefers and the program name its rules may test.
const char* const kEnvironment[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
                                    "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "FC_LANG",
                                    "LC_ALL", "LC_CTYPE", "LANG"};

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// One line per variable and one for the program name, in a fixed order.
std::vector<std::string> environmentLines() {
    std::vector<std::string> lines;
    for (const char* name : kEnvironment)
        lines.push_back(std::string("env ") + name + "=" + environmentValue(name));
    lines.push_back(std::string("env program=") + program_invocation_short_name);
    return lines;
}

bool fitsOnALine(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

// The answers of the file's lines and its stamp; false when a line is not one the file may hold.
bool readAnswers(std::istream& in, RecentlyUsedMap<std::string, std::string>& answers,
                 FontConfigurationStamp& stamp) {
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    if (!std::getline(in, line) || line != std::string("fontconfig ") + std::to_string(FcGetVersion()))
        return false;
    for (const std::string& expected : environmentLines())
        if (!std::getline(in, line) || line != expected)
            return false;
    while (std::getline(in, line)) {
        if (line.rfind(kAnswerTag, 0) == 0) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos)
                return false;
            // The file lists the least recently used answer first.
            answers.put(line.substr(kAnswerTag.size(), tab - kAnswerTag.size()), line.substr(tab + 1));
        } else if (!stamp.addLine(line)) {
            return false;
        }
    }
    return true;
}

std::size_t answerLineLength(const std::string& question, const std::string& answer) {
    return kAnswerTag.size() + question.size() + 1 + answer.size() + 1;
}

// The most recent answers whose lines fit in room, least recent first, as loading reads them.
void writeAnswers(std::ostream& out, const RecentlyUsedMap<std::string, std::string>& answers, std::size_t room) {
    auto first = answers.end();
    for (std::size_t used = 0; first != answers.begin();) {
        const auto& [question, answer] = *std::prev(first);
        used += answerLineLength(question, answer);
        if (used > room)
            break;
        --first;
    }
    for (auto next = first; next != answers.end(); ++next)
        out << kAnswerTag << next->first << '\t' << next->second << '\n';
}

// Written whole beside path and renamed over it, so that a reader finds the old file or the new
// one, never a part of either; a failed write (a full disk, a size limit) leaves the old file
// and nothing else. A folder that cannot be made or written in is left as it is.
bool replaceFile(const std::string& path, const std::string& text) {
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
    return !failed && WriteWholeFile(path, text.data(), text.size(), true) == 0;
}

} // namespace

FontAnswers FontAnswers::load(const std::string& path) {
    FontAnswers loaded;
    if (path.empty())
        return loaded;
    try {
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(path, failed);   // fails for all but files
        if (failed || size > kLargestFile)
            return loaded;
        std::ifstream file(path, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        if (!file.read(text.data(), static_cast<std::streamsize>(text.size())))
            return loaded;
        std::istringstream lines(text);
        if (!readAnswers(lines, loaded.mAnswers, loaded.mStamp) || !loaded.mStamp.holds()) {
            loaded.mAnswers.clear();
            loaded.mStamp = FontConfigurationStamp();
        }
    } catch (...) {
        loaded.mAnswers.clear();   // out of memory: as if there were no file
    }
    return loaded;
}

const std::string* FontAnswers::find(const std::string& question) {
    return mAnswers.find(question);
}

bool FontAnswers::remember(const std::string& question, const std::string& answer) {
    if (!fitsOnALine(question) || !fitsOnALine(answer) || question.size() > kLongestFontQuestionKept)
        return false;
    mAnswers.put(question, answer);
    mChanged = true;
    return true;
}

void FontAnswers::forgetAnswersGiving(const std::string& answer) {
    if (mAnswers.eraseIf([&answer](const std::string&, const std::string& given) { return given == answer; }) > 0)
        mChanged = true;
}

bool FontAnswers::save(const std::string& path, const FontConfigurationStamp& stamp) const {
    if (path.empty() || stamp.empty())
        return false;
    try {
        std::ostringstream text;
        text << kHeader << "\nfontconfig " << FcGetVersion() << "\n";
        for (const std::string& line : environmentLines())
            text << line << "\n";
        for (const std::string& line : stamp.lines())
            text << line << "\n";
        const auto written = static_cast<std::size_t>(text.tellp());
        writeAnswers(text, mAnswers, written < kLargestFile ? kLargestFile - written : 0);
        return replaceFile(path, text.str());
    } catch (...) {
        return false;   // out of memory: the answers are asked for again next time
    }
}

std::string FontAnswers::defaultPath() {
    // A relative cache folder is no folder at all, as the XDG base folders are to be ignored
    // unless absolute: taken as it is, the answers would land under whatever folder each host
    // was started in.
    std::string folder = environmentValue("XDG_CACHE_HOME");
    if (folder.empty() || folder.front() != '/') {
        // A home that is not there (a service account's "/nonexistent") is not made: only the
        // cache folder inside an existing one is.
        const std::string home = environmentValue("HOME");
        std::error_code unknown;
        if (home.empty() || !std::filesystem::is_directory(home, unknown))
            return std::string();
        folder = home + "/.cache";
    }
    return folder + "/kestrum/font-answers";
}
