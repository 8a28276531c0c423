#include "linux/FontConfigurationStamp.h"

#include <dirent.h>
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
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kStateTag = "stamp ";
constexpr std::string_view kNamesTag = "names ";
constexpr std::string_view kRescanTag = "rescan ";
// The ending of the names fontconfig's configuration files bear (a folder of rules reads only those).
constexpr std::string_view kConfigurationEnding = ".conf";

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

// The configuration files' names in the folder, as a hash of them in order and their count; none
// where no folder reads. A look reads the folder's names, never what the entries are.
FontConfigurationStamp::State configurationNamesIn(const std::string& folder) {
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr)
        return {};
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name(entry->d_name);
        if (name.size() > kConfigurationEnding.size() && name.ends_with(kConfigurationEnding))
            names.emplace_back(name);
    }
    closedir(entries);
    std::sort(names.begin(), names.end());
    // FNV-1a over the names, each ended by a character no name holds.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string& name : names)
        for (const char c : name + '/') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
    return {true, static_cast<std::int64_t>(hash), static_cast<std::int64_t>(names.size())};
}

FontConfigurationStamp::State lookAt(const std::string& path, FontConfigurationStamp::Look look) {
    return look == FontConfigurationStamp::Look::kState ? stateOf(path) : configurationNamesIn(path);
}

// A whole number of the line's, as it writes them; nothing for anything else.
std::optional<std::int64_t> numberOf(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() ? std::optional<std::int64_t>(value) : std::nullopt;
}

std::set<std::string> listed(FcStrList* list) {
    std::set<std::string> paths;
    if (list == nullptr)
        return paths;
    for (FcChar8* path = FcStrListNext(list); path != nullptr; path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
    return paths;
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

// Every file and folder the configuration depends on, and how each is looked at: its configuration
// files themselves (a file edited, created or removed), the folders it read as folders of
// configuration files (conf.d: fontconfig lists them among its files, and a rule added there changes
// the folder), its font folders (a font installed or removed), and the folders its other
// configuration files sit in, by the configuration files' names in them: an include fontconfig
// looked for there and did not find (a local.conf) appears among those names once it is made, while
// any other file written beside a configuration file changes nothing fontconfig reads.
std::vector<std::pair<std::string, FontConfigurationStamp::Look>> configurationPaths(FcConfig* config) {
    using Look = FontConfigurationStamp::Look;
    const std::set<std::string> files = listed(FcConfigGetConfigFiles(config));
    const std::set<std::string> folders = listed(FcConfigGetConfigDirs(config));
    std::set<std::string> paths = files;
    paths.insert(folders.begin(), folders.end());
    std::set<std::string> named;
    for (const std::string& file : files) {
        const std::filesystem::path path(file);
        if (path.filename() == "fonts.conf")
            paths.insert((path.parent_path() / "conf.d").string()); // read as a folder once it is there
        if (!folders.contains(path.parent_path().string()))
            named.insert(path.parent_path().string()); // a folder of rules is stamped whole already
    }
    const std::set<std::string> fontFolders = listed(FcConfigGetFontDirs(config));
    paths.insert(fontFolders.begin(), fontFolders.end());
    addUserLocations(paths);
    std::vector<std::pair<std::string, Look>> looks;
    for (const std::string& path : paths)
        looks.emplace_back(path, Look::kState);
    for (const std::string& folder : named)
        looks.emplace_back(folder, Look::kConfigurationNames);
    return looks;
}

bool fitsOnALine(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

} // namespace

FontConfigurationStamp FontConfigurationStamp::of(FcConfig* config) {
    FontConfigurationStamp stamp;
    if (config == nullptr)
        return stamp;
    for (const auto& [path, look] : configurationPaths(config))
        if (fitsOnALine(path))
            stamp.mPaths.push_back({path, look, lookAt(path, look)});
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
    // "<tag><first> <second> <path>", or "<tag>- - <path>".
    const bool names = line.rfind(kNamesTag, 0) == 0;
    if (!names && line.rfind(kStateTag, 0) != 0)
        return false;
    const std::size_t firstStart = names ? kNamesTag.size() : kStateTag.size();
    const std::size_t secondStart = line.find(' ', firstStart);
    const std::size_t pathStart = secondStart == std::string::npos ? secondStart : line.find(' ', secondStart + 1);
    if (pathStart == std::string::npos || pathStart + 1 == line.size())
        return false;
    const std::string first = line.substr(firstStart, secondStart - firstStart);
    const std::string second = line.substr(secondStart + 1, pathStart - secondStart - 1);
    Path stamped{line.substr(pathStart + 1), names ? Look::kConfigurationNames : Look::kState, {}};
    if (first != "-" || second != "-") {
        const std::optional<std::int64_t> a = numberOf(first);
        const std::optional<std::int64_t> b = numberOf(second);
        if (!a || !b)
            return false;
        stamped.state = {true, *a, *b};
    }
    mPaths.push_back(std::move(stamped));
    return true;
}

bool FontConfigurationStamp::holds() const {
    return std::all_of(mPaths.begin(), mPaths.end(),
                       [](const Path& stamped) { return lookAt(stamped.path, stamped.look) == stamped.state; });
}

std::vector<std::string> FontConfigurationStamp::lines() const {
    std::vector<std::string> lines;
    for (const Path& stamped : mPaths)
        lines.push_back(std::string(stamped.look == Look::kState ? kStateTag : kNamesTag) +
                        (stamped.state.exists
                             ? std::to_string(stamped.state.modified) + " " + std::to_string(stamped.state.size)
                             : std::string("- -")) +
                        " " + stamped.path);
    if (mRescanSeconds.has_value())
        lines.push_back(std::string(kRescanTag) + std::to_string(*mRescanSeconds));
    return lines;
}
