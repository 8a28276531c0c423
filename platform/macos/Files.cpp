#include "macos/Files.h"

#include "macos/CFString.h"
#include "macos/HFSPaths.h"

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

// The name is checked exactly as it will be written: a zero byte would cut the path where
// the system reads it, and bytes that are no UTF-8 name no file here.
bool isWellFormedName(const std::string& name) {
    if (name.find('\0') != std::string::npos)
        return false;
    CFStringRef text = CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(name.data()),
                                               static_cast<CFIndex>(name.size()), kCFStringEncodingUTF8, false);
    if (text == nullptr)
        return false;
    CFRelease(text);
    return true;
}

// The first bytes of a UTF-8 text, at most `limit`, never cutting a character in two.
std::size_t utf8Prefix(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u)
        --length;
    return length;
}

} // namespace

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
    const std::string hfs(reinterpret_cast<const char*>(fileName + 1), fileName[0]);
    if (!isWellFormedName(hfs))
        return bdNamErr;
    // No name: the default folder itself.
    const std::string path = hfs.empty() ? std::string(1, '.') : HFSPathToPOSIX(hfs);
    if (hasOverlongPart(path))
        return bdNamErr;
    if (spec != nullptr) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::size_t length = utf8Prefix(name, 63);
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
