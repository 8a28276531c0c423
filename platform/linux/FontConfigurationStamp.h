#pragma once

#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;   // NOLINT(bugprone-reserved-identifier): as fontconfig declares it

// The state of every file and folder a font configuration depends on: its configuration files and
// their folders, its font folders, and the user's own configuration and font locations, which
// fontconfig reads only once they exist. One line a path, "stamp <modified ns> <size> <path>", or
// "stamp - - <path>" for a path that does not exist: a font installed or removed changes its
// folder's line, a configuration file written its own.
class FontConfigurationStamp {
public:
    FontConfigurationStamp() = default;

    // The configuration's paths as they stand now.
    static FontConfigurationStamp of(FcConfig* config);

    // Adds a line as a file holds it; false when it is no stamp line.
    bool addLine(const std::string& line);

    // Whether every path is still as stamped (a look at each); an empty stamp holds.
    bool holds() const;

    bool empty() const { return mLines.empty(); }
    const std::vector<std::string>& lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
};
