#pragma once

// Reading back what a chart wrote to the debug log: each test points the log at its own
// folder, runs with debugging on and looks the lines up by their labels.

#include "base/pzLogFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pzbartest {

// Sends the debug log into a folder of the test's own for as long as it lives.
class LogFolder {
public:
    explicit LogFolder(const std::filesystem::path& folder) : mFolder(folder) {
        setenv("XDG_STATE_HOME", mFolder.c_str(), 1);
    }
    ~LogFolder() {
        pzLogFile::initDebugging(false);
        unsetenv("XDG_STATE_HOME");
    }
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;

    // The log's lines, leading blanks dropped.
    std::vector<std::string> lines() const {
        std::ifstream in(mFolder / pzLogFile::kFileName);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        return all;
    }

private:
    std::filesystem::path mFolder;
};

// The index of the first line that starts with the label; the number of lines when none does.
inline std::size_t lineIndex(const std::vector<std::string>& lines, const std::string& label) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(label, 0) == 0)
            return k;
    return lines.size();
}

// How many lines start with the label.
inline std::size_t lineCount(const std::vector<std::string>& lines, const std::string& label) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; }));
}

// The number after the first line that starts with the label; -1 when no line does.
inline double loggedValue(const std::vector<std::string>& lines, const std::string& label) {
    const std::size_t at = lineIndex(lines, label);
    return at == lines.size() ? -1.0 : std::stod(lines[at].substr(label.size()));
}

// True when a line starts with each label, in the given order.
inline bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& labels,
                    std::string* missing) {
    std::size_t from = 0;
    for (const std::string& label : labels) {
        std::size_t at = from;
        while (at < lines.size() && lines[at].rfind(label, 0) != 0)
            ++at;
        if (at == lines.size()) {
            *missing = label;
            return false;
        }
        from = at + 1;
    }
    return true;
}

} // namespace pzbartest
