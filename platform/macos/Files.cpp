#include "macos/Files.h"

#include "macos/HFSPaths.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

bool exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

bool hasOverlongPart(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end - start > 255)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
    const std::string hfs(reinterpret_cast<const char*>(fileName + 1), fileName[0]);
    // No name: the default folder itself.
    const std::string path = hfs.empty() ? std::string(1, '.') : HFSPathToPOSIX(hfs);
    if (hasOverlongPart(path))
        return bdNamErr;
    if (spec != nullptr) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::size_t length = std::min<std::size_t>(name.size(), 63);
        spec->vRefNum = vRefNum;
        spec->parID = dirID;
        spec->name[0] = static_cast<unsigned char>(length);
        std::memcpy(spec->name + 1, name.data(), length);
    }
    if (exists(path))
        return noErr;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    return exists(folder) ? fnfErr : dirNFErr;
}
