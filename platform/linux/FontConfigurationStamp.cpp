#include "linux/FontConfigurationStamp.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view kTag = "stamp ";
constexpr std::string_view kRescanTag = "rescan ";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The path's state as it stands now; none where nothing is there.
FontConfigurationStamp::State stateOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {};
    return {true, static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_size)};
}

// A whole number of the line's, as it writes them; nothing for anything else.
std::optional<std::int64_t> numberOf(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() ? std::optional<std::int64_t>(value) : std::nullopt;
}

void addAll(FcStrList* list, std::set<std::string>& paths) {
    if (list == nullptr)
        return;
    for (FcChar8* path = FcStrListNext(list); path != nullptr; path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

// The user's own configuration and fonts, which fontconfig reads only when they exist: stamped
// too, so that creating them changes the stamp. Each is a file fontconfig reads, a folder it reads
// as a folder of configuration files, or a font folder; never the folder a file merely sits in
// (the home folder, which every program writes into).
void addUserLocations(std::set<std::string>& paths) {
    const std::string home = environmentValue("HOME");
    std::string config = environmentValue("XDG_CONFIG_HOME");
    std::string data = environmentValue("XDG_DATA_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    if (data.empty() && !home.empty())
        data = home + "/.local/share";
    if (!config.empty()) {
        paths.insert(config + "/fontconfig/fonts.conf");
        paths.insert(config + "/fontconfig/conf.d");
    }
    if (!data.empty())
        paths.insert(data + "/fonts");
    if (!home.empty()) {
        paths.insert(home + "/.fonts.conf");
        paths.insert(home + "/.fonts.conf.d");
        paths.insert(home + "/.fonts");
    }
}

// Every file and folder the configuration depends on: its configuration files themselves (a file
// edited, created or removed), the folders it read as folders of configuration files (conf.d:
// fontconfig lists them among its files, and a rule added there changes the folder), and its font
// folders (a font installed or removed). A folder that merely holds a configuration file is not
// stamped: a file written beside the configuration changes nothing fontconfig reads.
std::set<std::string> configurationPaths(FcConfig* config) {
    std::set<std::string> paths;
    addAll(FcConfigGetConfigFiles(config), paths);
    addAll(FcConfigGetConfigDirs(config), paths);
    for (const std::string& file : std::set<std::string>(paths)) {
        const std::filesystem::path path(file);
        if (path.filename() == "fonts.conf")
            paths.insert((path.parent_path() / "conf.d").string()); // read as a folder once it is there
    }
    addAll(FcConfigGetFontDirs(config), paths);
    addUserLocations(paths);
    return paths;
}

bool fitsOnALine(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

} // namespace

FontConfigurationStamp FontConfigurationStamp::of(FcConfig* config) {
    FontConfigurationStamp stamp;
    if (config == nullptr)
        return stamp;
    for (const std::string& path : configurationPaths(config))
        if (fitsOnALine(path))
            stamp.mPaths.push_back({path, stateOf(path)});
    stamp.mRescanSeconds = FcConfigGetRescanInterval(config);
    return stamp;
}

bool FontConfigurationStamp::addLine(const std::string& line) {
    if (line.rfind(kRescanTag, 0) == 0) {
        const std::optional<std::int64_t> seconds = numberOf(line.substr(kRescanTag.size()));
        if (!seconds || *seconds < 0 || *seconds > std::numeric_limits<int>::max())
            return false;
        mRescanSeconds = static_cast<int>(*seconds);
        return true;
    }
    // "stamp <modified> <size> <path>", or "stamp - - <path>".
    if (line.rfind(kTag, 0) != 0)
        return false;
    const std::size_t sizeStart = line.find(' ', kTag.size());
    const std::size_t pathStart = sizeStart == std::string::npos ? sizeStart : line.find(' ', sizeStart + 1);
    if (pathStart == std::string::npos || pathStart + 1 == line.size())
        return false;
    const std::string modified = line.substr(kTag.size(), sizeStart - kTag.size());
    const std::string size = line.substr(sizeStart + 1, pathStart - sizeStart - 1);
    Path stamped{line.substr(pathStart + 1), {}};
    if (modified != "-" || size != "-") {
        const std::optional<std::int64_t> time = numberOf(modified);
        const std::optional<std::int64_t> bytes = numberOf(size);
        if (!time || !bytes)
            return false;
        stamped.state = {true, *time, *bytes};
    }
    mPaths.push_back(std::move(stamped));
    return true;
}

bool FontConfigurationStamp::holds() const {
    return std::all_of(mPaths.begin(), mPaths.end(),
                       [](const Path& stamped) { return stateOf(stamped.path) == stamped.state; });
}

std::vector<std::string> FontConfigurationStamp::lines() const {
    std::vector<std::string> lines;
    for (const Path& stamped : mPaths)
        lines.push_back(std::string(kTag) +
                        (stamped.state.exists
                             ? std::to_string(stamped.state.modified) + " " + std::to_string(stamped.state.size)
                             : std::string("- -")) +
                        " " + stamped.path);
    if (mRescanSeconds.has_value())
        lines.push_back(std::string(kRescanTag) + std::to_string(*mRescanSeconds));
    return lines;
}
