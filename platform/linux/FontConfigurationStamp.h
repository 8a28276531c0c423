#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;   // NOLINT(bugprone-reserved-identifier): as fontconfig declares it

// The state of every file and folder a font configuration depends on: its configuration files, the
// folders it reads as folders of configuration files, its font folders, and the user's own
// configuration and font locations, which fontconfig reads only once they exist; not the folders
// the files merely sit in. One line a path, "stamp <modified ns> <size> <path>", or "stamp - -
// <path>" for a path that does not exist: a font installed or removed changes its folder's line, a
// configuration file written its own. fontconfig reads some files only where they exist (an
// include that may be missing, such as a local.conf beside fonts.conf) and names none it did not
// find, so the folders its configuration files sit in are stamped by the names of the
// configuration files in them, "names <hash> <count> <folder>": a configuration file created or
// removed beside them changes the line, any other file written there (the home folder beside
// ~/.fonts.conf, which every program writes into) does not. The stamp keeps the configuration's
// rescan interval as well, "rescan <seconds>", so that answers recalled without the configuration
// are looked at as often as the configuration asks. The stamp is kept as numbers, so that a look at
// the paths (at most once a request) builds no text.
class FontConfigurationStamp {
public:
    FontConfigurationStamp() = default;

    // The configuration's paths as they stand now, and its rescan interval.
    static FontConfigurationStamp of(FcConfig* config);

    // Adds a line as a file holds it; false when it is no stamp line.
    bool addLine(const std::string& line);

    // Whether every path is still as stamped (a look at each); an empty stamp holds.
    bool holds() const;

    bool empty() const { return mPaths.empty(); }
    // The lines, as a file holds them.
    std::vector<std::string> lines() const;

    // The configuration's rescan interval in seconds (0: never), where the stamp knows it.
    std::optional<int> rescanSeconds() const { return mRescanSeconds; }

    // One path's state: its modification time in nanoseconds and its size, or none; for a folder
    // stamped by its configuration files' names, a hash of the names and their count.
    struct State {
        bool exists = false;
        std::int64_t modified = 0;
        std::int64_t size = 0;
        bool operator==(const State&) const = default;
    };

    // How a path is looked at: its own state, or the configuration files' names in it.
    enum class Look { kState, kConfigurationNames };

private:
    struct Path {
        std::string path;
        Look look = Look::kState;
        State state;
    };
    std::vector<Path> mPaths;
    std::optional<int> mRescanSeconds;
};
