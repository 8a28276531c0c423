#include "linux/FontConfigurationStamp.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

constexpr const char* kTag = "stamp ";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The line of a path as it stands now.
std::string stampLine(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return kTag + std::string("- - ") + path;
    const long long modified = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    return kTag + std::to_string(modified) + " " + std::to_string(status.st_size) + " " + path;
}

// The path a line stamps; empty when it is no stamp line.
std::string pathOf(const std::string& line) {
    if (line.rfind(kTag, 0) != 0)
        return {};
    const std::size_t sizeStart = line.find(' ', 6);
    const std::size_t pathStart = sizeStart == std::string::npos ? sizeStart : line.find(' ', sizeStart + 1);
    return pathStart == std::string::npos ? std::string() : line.substr(pathStart + 1);
}

void addAll(FcStrList* list, std::set<std::string>& paths) {
    if (list == nullptr)
        return;
    for (FcChar8* path = FcStrListNext(list); path != nullptr; path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

// The user's own configuration and fonts, which fontconfig reads only when they exist: stamped
// too, so that creating them changes the stamp.
void addUserLocations(std::set<std::string>& paths) {
    const std::string home = environmentValue("HOME");
    std::string config = environmentValue("XDG_CONFIG_HOME");
    std::string data = environmentValue("XDG_DATA_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    if (data.empty() && !home.empty())
        data = home + "/.local/share";
    if (!config.empty()) {
        paths.insert(config + "/fontconfig");
        paths.insert(config + "/fontconfig/fonts.conf");
        paths.insert(config + "/fontconfig/conf.d");
    }
    if (!data.empty())
        paths.insert(data + "/fonts");
    if (!home.empty()) {
        paths.insert(home + "/.fonts.conf");
        paths.insert(home + "/.fonts");
    }
}

// Every file and folder the configuration depends on.
std::set<std::string> configurationPaths(FcConfig* config) {
    std::set<std::string> files;
    addAll(FcConfigGetConfigFiles(config), files);
    std::set<std::string> paths = files;
    for (const std::string& file : files) {
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        paths.insert(folder.string());
        if (std::filesystem::path(file).filename() == "fonts.conf")
            paths.insert((folder / "conf.d").string());   // its rules are links in there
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
            stamp.mLines.push_back(stampLine(path));
    return stamp;
}

bool FontConfigurationStamp::addLine(const std::string& line) {
    if (pathOf(line).empty())
        return false;
    mLines.push_back(line);
    return true;
}

bool FontConfigurationStamp::holds() const {
    return std::all_of(mLines.begin(), mLines.end(),
                       [](const std::string& line) { return stampLine(pathOf(line)) == line; });
}
